#include <cstdio>

#include "report/fields.hpp"
#include "report/reports.hpp"
#include "screens/names.hpp"
#include "screens/screens.hpp"
#include "text/number_format.hpp"
#include "text/screen.hpp"
#include "text/sexagesimal.hpp"

namespace velmorand {

namespace {

// A screen's text without the clearing that begins it.
std::string screen_lines(void (*writer)(Screen&, const PassResult&), const PassResult& pass) {
  Screen s;
  writer(s, pass);
  std::string text = s.take();
  if (!text.empty() && text.front() == '\f') text.erase(0, 1);
  return text;
}

// `text` right-aligned in `width` columns.
std::string right(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The mark of a time's day, as screen 3 writes it: "f" following, "p"
// previous, a blank for the date itself.
std::string day_mark_text(EventDay day) {
  return day == EventDay::following ? "f" : day == EventDay::previous ? "p" : " ";
}

// The width of one event's cell: a day mark or blank, hh:mm, a blank, the azimuth.
constexpr std::size_t event_cell = 10;

}  // namespace

std::string screens_text(const PassResult& pass, const ScreenChoice& screens) {
  static constexpr void (*writers[3])(Screen&, const PassResult&) = {write_screen1, write_screen2,
                                                                     write_screen3};
  std::string out;
  for (std::size_t i = 0; i < 3; ++i) {
    if (!screens[i]) continue;
    if (!out.empty()) out += '\n';
    out += screen_lines(writers[i], pass);
    // With the sight, its screen follows screen 2 as in the dialog's pass.
    if (i == 1 && pass.sextant_sight) out += '\n' + screen_lines(write_sight_screen, pass);
  }
  return out;
}

std::string table_heading(const PassResult& first, EventMethod method) {
  const PassInput& in = first.input;
  const bool dst = in.zone.daylight_saving;
  Screen s;
  s.write(" SUN RISE, SET AND TWILIGHT   LAT ");
  write_dm(s, in.latitude_deg, 2, 1);
  s.write(latitude_letter(in.latitude_deg));
  s.write("   LON ");
  write_dm(s, in.longitude_deg, 3, 1);
  s.write(longitude_letter(in.longitude_deg));
  s.write("   ZONE UT");
  write_number_with_mask(s, "###.#", in.zone.standard_hours);
  s.write(dst ? "   DAYLIGHT SAVING +1 H" : "   NO DAYLIGHT SAVING");
  s.write("   EVENTS AT ");
  s.write(method == EventMethod::observer ? "THE OBSERVER" : "GREENWICH");
  s.end_line();
  s.write(" TIMES ARE ZONE TIMES");
  if (dst) s.write(" WITH DAYLIGHT SAVING");
  s.write(", HH:MM; AZIMUTHS IN DEGREES");
  s.end_line();
  s.end_line();
  // Column heads over the cells of table_row.
  std::string heads = " DATE       DAY  TRAN     ";
  for (const EventKindRow& row : event_kinds) {
    std::string cell = "  " + std::string(row.head);
    cell.resize(event_cell + 1, ' ');
    heads += cell;
  }
  heads += "   DUR";
  s.write(heads);
  s.end_line();
  return s.take();
}

std::string table_row(const PassResult& pass) {
  const EventsResult& ev = pass.events;
  std::string line = " " + date_text(pass.input.date);
  if (line.size() < 12) line.resize(12, ' ');
  const std::string_view weekday = weekday_name(pass.weekday_index);
  line += " " + std::string(weekday.substr(0, 3)) + " ";
  const MeridianPassage& p = ev.passage;
  // A transit of a neighbouring day (events at the observer, a date without
  // one) lies in 0..24 on that day: its mark stands before the time, as an
  // event's does.
  line += p.transit_day == EventDay::same
              ? right(minute_text(p.meridian_transit_hours, true), 6)
              : day_mark_text(p.transit_day) + minute_text(p.meridian_transit_hours);
  line += p.transit_side == Hemisphere::south ? " s" : " n";
  line += masked_number("##", p.computed_altitude_deg);
  // The column after an unsettled event's cell holds its mark, '*'.
  char after_cell = ' ';
  for (const EventResult& e : ev.search.events) {
    std::string cell;
    if (has_time(e.status)) {
      cell = day_mark_text(e.event_day);
      cell += minute_text(e.event_time_hours) + " " + masked_number("###", e.true_azimuth_deg);
    } else {
      cell = e.status == EventStatus::always_above  ? " ^^^^^"
             : e.status == EventStatus::not_on_date ? " ....."
                                                    : " -----";
    }
    cell.resize(event_cell, ' ');
    line += after_cell + cell;
    after_cell = e.status == EventStatus::unsettled ? '*' : ' ';
  }
  line += after_cell + right(minute_text(ev.search.daylight_duration_hours, true), 6);
  line += '\n';
  return line;
}

std::string table_legend(EventMethod method) {
  std::string legend =
      "\n"
      " f: THE FOLLOWING DAY, p: THE PREVIOUS DAY (ZONE TIME)\n"
      " ^^^^^: ALWAYS ABOVE, -----: ALWAYS BELOW (THE SUN STAYS ABOVE OR BELOW\n"
      "        THAT EVENT'S ALTITUDE ALL DAY)\n";
  if (method == EventMethod::observer)
    legend += " .....: NOT THIS DAY (THE SUN CROSSES THAT EVENT'S ALTITUDE ONLY THE OTHER WAY)\n";
  legend += " *: UNSETTLED (THE SEARCH STOPPED AT ITS LAST STEP; THE TIME IS THE ONE IT REACHED)\n";
  legend += " TRAN: MERIDIAN TRANSIT, s OR n OF THE ZENITH AND THE ALTITUDE; DUR: RISE TO SET\n";
  return legend;
}

std::string table_zone_change(const PassResult& day) {
  Screen s;
  s.write(" ZONE UT");
  write_number_with_mask(s, "###.#", day.input.zone.standard_hours);
  s.write(" FROM " + date_text(day.input.date));
  s.end_line();
  return s.take();
}

std::string table_zone_legend() {
  return " ZONE UT ... FROM: THE ZONE OF THE DAYS FROM THAT DATE ON; EACH DAY TAKES THE LOCAL\n"
         "        ZONE (TZ) AT ITS NOON, DAYLIGHT SAVING INCLUDED\n";
}

}  // namespace velmorand

namespace velmorand {

namespace {

// One pass: the screens asked for.
class TextScreens final : public ReportWriter {
 public:
  explicit TextScreens(const ReportChoice& choice) : choice_(choice) {}
  std::string head(const PassResult&) override { return ""; }
  std::string pass(const PassResult& pass) override { return screens_text(pass, choice_.screens); }
  std::string tail() override { return ""; }

 private:
  ReportChoice choice_;
};

// A table of days: the heading, a row a day with a line before each day
// whose zone differs from the day before's, the legend.
class TextTable final : public ReportWriter {
 public:
  explicit TextTable(const ReportChoice& choice) : choice_(choice) {}
  std::string head(const PassResult& first) override {
    return table_heading(first, choice_.method);
  }
  std::string pass(const PassResult& pass) override {
    std::string text;
    if (rows_ > 0 && pass.zone_hours != row_zone_) text = table_zone_change(pass);
    row_zone_ = pass.zone_hours;
    ++rows_;
    return text + table_row(pass);
  }
  std::string tail() override {
    std::string text = table_legend(choice_.method);
    if (choice_.zone_local) text += table_zone_legend();
    return text;
  }

 private:
  ReportChoice choice_;
  std::size_t rows_ = 0;
  double row_zone_ = 0;  // the zone in force of the last row
};

}  // namespace

std::unique_ptr<ReportWriter> text_screens_writer(const ReportChoice& choice) {
  return std::make_unique<TextScreens>(choice);
}

std::unique_ptr<ReportWriter> text_table_writer(const ReportChoice& choice) {
  return std::make_unique<TextTable>(choice);
}

}  // namespace velmorand
