/*
 * Fits the chart to the head, pass and tail calls of a run. The ChartWriter is built from the
 * first day's input, takes each day as chart_day makes it for the chosen method, and ends the
 * document in tail.
 */
#include "report/chart_report.hpp"

#include <cmath>
#include <optional>

#include "report/chart.hpp"
#include "report/fields.hpp"
#include "screens/names.hpp"
#include "text/screen.hpp"
#include "text/sexagesimal.hpp"

namespace velmorand {

namespace {

class ChartReport final : public ReportWriter {
 public:
  ChartReport(const ReportChoice& choice, std::size_t day_count)
      : method_(choice.method), day_count_(day_count) {}
  std::string head(const PassResult& first) override {
    const PassInput& in = first.input;
    // Built here rather than in the constructor because the heading needs the first day's place
    // and zone. pass and tail dereference chart_, so head must run before either.
    chart_.emplace(ChartHeading{chart_place_text(in), in.zone.standard_hours,
                                in.zone.daylight_saving, std::string(method_key(method_))},
                   day_count_);
    return "";
  }
  std::string pass(const PassResult& pass) override {
    return chart_->add(chart_day(pass, method_));
  }
  std::string tail() override { return chart_->finish(); }

 private:
  EventMethod method_;
  std::size_t day_count_;
  std::optional<ChartWriter> chart_;
};

}  // namespace

std::string chart_place_text(const PassInput& in) {
  Screen s;
  write_dm(s, std::fabs(in.latitude_deg), 2, 1);  // the letters give the sides
  s.write(latitude_letter(in.latitude_deg));
  s.write(" ");
  write_dm(s, std::fabs(in.longitude_deg), 3, 1);
  s.write(longitude_letter(in.longitude_deg));
  std::string text = s.take();
  // Only blanks at the front go; one ahead of the longitude's degrees stays.
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

std::unique_ptr<ReportWriter> chart_writer(const ReportChoice& choice, std::size_t day_count) {
  return std::make_unique<ChartReport>(choice, day_count);
}

}  // namespace velmorand
