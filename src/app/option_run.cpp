#include "app/option_run.hpp"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/chart_file.hpp"
#include "app/dialog.hpp"
#include "app/driver.hpp"
#include "app/local_zone.hpp"
#include "report/chart_report.hpp"
#include "report/fields.hpp"
#include "report/formats.hpp"
#include "text/shown_value.hpp"
#include "timescales/calendar.hpp"

namespace velmorand {

namespace {

// The refusal of --zone=local's offset `hours` when it fails the zone's check
// (a local mean time of the 19th century may lie beyond 14 h); empty when it
// passes.
std::string local_zone_check(double hours) {
  const std::string message = zone_check(hours);
  if (message.empty()) return "";
  std::string refusal = "velmorand: --zone=local: the offset " + std::to_string(hours) + ": ";
  for (char c : message) refusal += static_cast<char>(std::tolower(c));
  return refusal;
}

// The zone of a table's day under --zone=local: TZ's offset at the local noon
// of `day`'s date (local_noon_offset_hours), in `hours`; the refusal line when
// it has none or fails the zone's check, else empty.
std::string noon_zone(const DialogAnswers& day, double& hours) {
  const CalendarDate date{day.obs_year, day.obs_month, day.obs_day};
  const std::optional<double> offset = local_noon_offset_hours(date);
  if (!offset) return "velmorand: --zone=local: the time zone has no offset for " + date_text(date);
  hours = *offset;
  return local_zone_check(hours);
}

// A table goes out in pieces of about this many bytes as its days come, so
// that a century's table is never held whole.
constexpr std::size_t table_piece_bytes = 1 << 16;

// One output of a table: its writer, where its text goes (false when the text
// could not go, the message written), and what is ready and not yet sent.
struct TableOutput {
  std::unique_ptr<ReportWriter> writer;
  std::function<bool(const std::string&)> send;
  std::string text;

  // Sends the text when a piece is ready, or all of it when `whole`.
  bool send_ready(bool whole) {
    if (!whole && text.size() < table_piece_bytes) return true;
    const bool sent = send(text);
    text.clear();
    return sent;
  }
};

}  // namespace

void next_day(DialogAnswers& answers) {
  const CalendarDate next =
      next_day(CalendarDate{answers.obs_year, answers.obs_month, answers.obs_day});
  answers.obs_year = next.year;
  answers.obs_month = next.month;
  answers.obs_day = next.day;
}

FirstAnswers first_answers(const OptionRequest& r, std::time_t now, const CalendarDate& today) {
  FirstAnswers first;
  DialogAnswers& o = first.answers;
  o = initial_state(today).answers;
  if (r.now) {
    std::tm utc{};
    gmtime_r(&now, &utc);
    o.obs_year = utc.tm_year + 1900.0;
    o.obs_month = utc.tm_mon + 1;
    o.obs_day = utc.tm_mday;
    o.entry_hour = utc.tm_hour;
    o.entry_minute = utc.tm_min;
    o.entry_second = utc.tm_sec > 59 ? 59 : utc.tm_sec;  // a leap second kept within the minute
  } else {
    const CalendarDate date = r.date.value_or(today);
    o.obs_year = date.year;
    o.obs_month = date.month;
    o.obs_day = date.day;
    const ClockTime time = r.time.value_or(ClockTime{12, 0, 0});
    o.entry_hour = time.hour;
    o.entry_minute = time.minute;
    o.entry_second = time.second;
  }
  o.time_scale = r.tdt ? "T" : "U";
  o.lat_degrees_entry = r.latitude.degrees;
  o.lat_minutes_entry = r.latitude.minutes;
  o.lat_hemisphere = r.latitude.letter;
  o.lon_degrees_entry = r.longitude.degrees;
  o.lon_minutes_entry = r.longitude.minutes;
  o.lon_hemisphere = r.longitude.letter;
  if (r.zone_local) {
    const std::string unknown = time_zone_refusal(std::getenv("TZ"), std::getenv("TZDIR"));
    if (!unknown.empty()) {
      first.refusal = "velmorand: --zone=local: " + unknown;
      return first;
    }
    const std::optional<double> hours =
        local_offset_hours({o.obs_year, o.obs_month, o.obs_day},
                           o.entry_hour * 3600 + o.entry_minute * 60 + o.entry_second);
    if (!hours) {
      first.refusal = "velmorand: --zone=local: the time zone has no offset for that date";
      return first;
    }
    first.refusal = local_zone_check(*hours);
    if (!first.refusal.empty()) return first;
    o.zone_entry = *hours;
  } else if (r.zone_entry) {
    o.zone_entry = *r.zone_entry;
  }
  o.dst_answer = r.dst ? "Y" : "N";
  o.sight_answers = r.sight;  // checked by the parser, as the dialog checks its group
  first.ok = true;
  return first;
}

int run_from_options(const OptionRequest& r, const RunSettings& settings, std::time_t now,
                     const CalendarDate& today, std::FILE* out, std::FILE* err) {
  // The chart over the table's own file would leave neither whole.
  if (!r.chart_file.empty() && r.chart_file != "-" && same_file_as(r.chart_file, fileno(out))) {
    std::fprintf(err, "velmorand: --chart=%s: the same file as standard output\n",
                 shown_value(r.chart_file).c_str());
    return 2;
  }
  const FirstAnswers first = first_answers(r, now, today);
  if (!first.ok) {
    std::fprintf(err, "%s\n", first.refusal.c_str());
    return 2;
  }
  DialogAnswers obs = first.answers;
  double given_zone = obs.zone_entry;  // a table's --zone=local: each day's own (zone_changes)
  const bool zone_given = r.zone_local || r.zone_entry.has_value();
  DialogMemory memory;
  PassCarry carry;

  // One pass as the dialog would end it with these answers: the defaults of
  // Delta T and zone by the dialog's rules, then the answers given.
  auto pass = [&]() {
    offer_delta_t(obs, memory);
    if (r.delta_t_seconds) obs.delta_t_seconds = *r.delta_t_seconds;
    offer_zone(obs, memory);
    if (zone_given) obs.zone_entry = given_zone;
    PassOutcome outcome =
        compute_pass(pass_input(obs, settings.sextant_sight), carry, settings.pass);
    carry = outcome.carry;
    return std::move(outcome.result);
  };

  const ReportChoice choice{.screens = r.screens,
                            .method = settings.pass.event_method,
                            .sextant = settings.sextant_sight,
                            .zone_local = r.zone_local};
  const FormatRow& format = format_row(r.format);
  if (r.days == 0) {
    const PassResult result = pass();
    const std::unique_ptr<ReportWriter> writer = format.one_pass(choice);
    return write_output(writer->head(result) + writer->pass(result) + writer->tail(), out, err);
  }

  // --zone=local in a table: every day's zone, found and checked before
  // anything is written, kept as the days where it changes (the first day's,
  // then about two a year).
  struct ZoneChange {
    int day;
    double hours;
  };
  std::vector<ZoneChange> zone_changes;
  if (r.zone_local) {
    DialogAnswers day = obs;
    double hours = 0;
    for (int k = 0; k < r.days; ++k) {
      if (k > 0) next_day(day);
      const std::string refusal = noon_zone(day, hours);
      if (!refusal.empty()) {
        std::fprintf(err, "%s\n", refusal.c_str());
        return 2;
      }
      if (zone_changes.empty() || hours != zone_changes.back().hours)
        zone_changes.push_back({k, hours});
    }
  }
  std::size_t next_zone_change = 0;

  // The chart's file is made ready before the table is computed, so that a
  // path that cannot be written is refused before anything goes out.
  const bool chart_wanted = !r.chart_file.empty();
  const bool chart_to_output = r.chart_file == "-";
  ChartFile chart_file;
  if (chart_wanted && !chart_to_output) {
    const std::string failure = chart_file.open(r.chart_file);
    if (!failure.empty()) {
      std::fprintf(err, "velmorand: --chart=%s: %s\n", shown_value(r.chart_file).c_str(),
                   failure.c_str());
      return 1;
    }
  }
  using Send = std::function<bool(const std::string&)>;
  const Send to_output = [out, err](const std::string& text) {
    return write_output(text, out, err) == 0;
  };
  const Send to_chart_file = [&](const std::string& text) {
    if (chart_file.write(text)) return true;
    std::fprintf(err, "velmorand: --chart=%s: %s\n", shown_value(r.chart_file).c_str(),
                 chart_file.failure().c_str());
    return false;
  };
  // The table's outputs: the chart (to its file, or to standard output in
  // place of the table) and the table of the format, each day's text handed
  // to them in this order.
  std::vector<TableOutput> outputs;
  const auto days = static_cast<std::size_t>(r.days);
  if (chart_wanted)
    outputs.push_back(
        {chart_writer(choice, days), chart_to_output ? to_output : to_chart_file, ""});
  if (!chart_to_output) outputs.push_back({format.table(choice), to_output, ""});

  // A run that fails (the table or the chart cannot be written) ends here,
  // and leaves the chart's FILE as it was.
  for (int k = 0; k < r.days; ++k) {
    if (k > 0) next_day(obs);
    if (next_zone_change < zone_changes.size() && zone_changes[next_zone_change].day == k)
      given_zone = zone_changes[next_zone_change++].hours;
    const PassResult result = pass();
    for (TableOutput& o : outputs) {
      if (k == 0) o.text = o.writer->head(result);
      o.text += o.writer->pass(result);
      if (!o.send_ready(false)) return 1;
    }
  }
  // The ends: the table's before the chart's.
  for (auto o = outputs.rbegin(); o != outputs.rend(); ++o) {
    o->text += o->writer->tail();
    if (!o->send_ready(true)) return 1;
  }
  if (!chart_wanted || chart_to_output) return 0;
  const std::string failure = chart_file.commit();
  if (!failure.empty()) {
    std::fprintf(err, "velmorand: --chart=%s: %s\n", shown_value(r.chart_file).c_str(),
                 failure.c_str());
    return 1;
  }
  return 0;
}

}  // namespace velmorand
