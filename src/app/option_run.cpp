#include "app/option_run.hpp"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/chart_file.hpp"
#include "app/dialog.hpp"
#include "app/driver.hpp"
#include "app/local_zone.hpp"
#include "report/chart.hpp"
#include "report/fields.hpp"
#include "report/reports.hpp"
#include "text/screen.hpp"
#include "text/sexagesimal.hpp"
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
std::string noon_zone(const Observation& day, double& hours) {
  const std::optional<double> offset =
      local_noon_offset_hours({day.obs_year, day.obs_month, day.obs_day});
  if (!offset) return "velmorand: --zone=local: the time zone has no offset for " + date_text(day);
  hours = *offset;
  return local_zone_check(hours);
}

// A table goes out in pieces of about this many bytes as its days come, so
// that a century's table is never held whole.
constexpr std::size_t table_piece_bytes = 1 << 16;

}  // namespace

void next_day(Observation& obs) {
  const CalendarDate next = next_day(CalendarDate{obs.obs_year, obs.obs_month, obs.obs_day});
  obs.obs_year = next.year;
  obs.obs_month = next.month;
  obs.obs_day = next.day;
}

FirstObservation first_observation(const OptionRequest& r, std::time_t now,
                                   const CalendarDate& today) {
  FirstObservation first;
  Observation& o = first.observation;
  o = initial_state(today).observation;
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
  o.latitude_deg = signed_angle(r.latitude.degrees, r.latitude.minutes, r.latitude.letter == "S");
  o.lon_degrees_entry = r.longitude.degrees;
  o.lon_minutes_entry = r.longitude.minutes;
  o.lon_hemisphere = r.longitude.letter;
  o.longitude_deg =
      signed_angle(r.longitude.degrees, r.longitude.minutes, r.longitude.letter == "W");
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
  o.sight_entry = sextant_sight_entry(r.sight);
  first.ok = true;
  return first;
}

// The place as the chart's title gives it: latitude and longitude in degrees
// and minutes, as screen 2 writes them, with their letters.
namespace {
std::string place_text(const Observation& o) {
  Screen s;
  write_dm(s, std::fabs(o.latitude_deg), 2, 1);  // the letters give the sides
  s.write(o.lat_hemisphere + " ");
  write_dm(s, std::fabs(o.longitude_deg), 3, 1);
  s.write(o.lon_hemisphere);
  std::string text = s.take();
  text.erase(0, text.find_first_not_of(' '));
  return text;
}
}  // namespace

int run_from_options(const OptionRequest& r, const PassSettings& settings, std::time_t now,
                     const CalendarDate& today, std::FILE* out, std::FILE* err) {
  // The chart over the table's own file would leave neither whole.
  if (!r.chart_file.empty() && r.chart_file != "-" && same_file_as(r.chart_file, fileno(out))) {
    std::fprintf(err, "velmorand: --chart=%s: the same file as standard output\n",
                 shown_value(r.chart_file).c_str());
    return 2;
  }
  const FirstObservation first = first_observation(r, now, today);
  if (!first.ok) {
    std::fprintf(err, "%s\n", first.refusal.c_str());
    return 2;
  }
  Observation obs = first.observation;
  double given_zone = obs.zone_entry;  // a table's --zone=local: each day's own (zone_changes)
  const bool zone_given = r.zone_local || r.zone_entry.has_value();
  DialogMemory memory;
  PassCarry carry;

  // One pass as the dialog would end it with these answers: the defaults of
  // Delta T and zone by the dialog's rules, then the answers given.
  auto pass = [&]() {
    obs.ut1 = obs.tdt = ClockTime{obs.entry_hour, obs.entry_minute, obs.entry_second};
    offer_delta_t(obs, memory);
    if (r.delta_t_seconds) obs.delta_t_seconds = *r.delta_t_seconds;
    offer_zone(obs, memory);
    if (zone_given) obs.zone_entry = given_zone;
    complete_observation(obs);
    PassOutcome outcome = compute_pass(obs, carry, settings);
    carry = outcome.carry;
    return std::move(outcome.result);
  };

  const EventMethod method = settings.event_method;
  std::string text;
  if (r.days == 0) {
    const PassResult result = pass();
    switch (r.format) {
      case OutputFormat::text:
        text = screens_text(result, r.screens);
        break;
      case OutputFormat::json:
        text = pass_json(result, r.screens, method);
        break;
      case OutputFormat::csv:
        text = csv_header(settings.sight) + csv_row(result, method);
        break;
    }
    return write_output(text, out, err);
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
    Observation day = obs;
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
  std::optional<ChartWriter> chart;
  std::string chart_text;
  // Sends what is ready of the chart; false when it could not go (the
  // message written).
  auto send_chart = [&](bool whole) {
    if (!whole && chart_text.size() < table_piece_bytes) return true;
    if (chart_to_output) {
      const bool sent = write_output(chart_text, out, err) == 0;
      chart_text.clear();
      return sent;
    }
    const bool sent = chart_file.write(chart_text);
    chart_text.clear();
    if (!sent)
      std::fprintf(err, "velmorand: --chart=%s: %s\n", shown_value(r.chart_file).c_str(),
                   chart_file.failure().c_str());
    return sent;
  };

  double row_zone = 0;  // the zone in force of the text table's last row
  // A run that fails (the table or the chart cannot be written) ends here,
  // and leaves the chart's FILE as it was.
  for (int k = 0; k < r.days; ++k) {
    if (k > 0) next_day(obs);
    if (next_zone_change < zone_changes.size() && zone_changes[next_zone_change].day == k)
      given_zone = zone_changes[next_zone_change++].hours;
    const PassResult result = pass();
    if (chart_wanted) {
      if (k == 0) {
        const Observation& o = result.observation;
        chart.emplace(ChartHeading{place_text(o), o.zone_entry, o.dst_flag,
                                   method == EventMethod::observer ? "observer" : "greenwich"},
                      static_cast<std::size_t>(r.days));
      }
      chart_text += chart->add(chart_day(result, method));
      if (!send_chart(false)) return 1;
    }
    if (chart_to_output) continue;  // the chart in place of the table
    switch (r.format) {
      case OutputFormat::text:
        if (k == 0)
          text = table_heading(result.observation, method);
        else if (result.observation.zone_hours != row_zone)
          text += table_zone_change(result.observation);
        row_zone = result.observation.zone_hours;
        text += table_row(result);
        break;
      case OutputFormat::json:
        if (k == 0) text = days_json_head(result, method);
        text += days_json_day(result, method, k == 0);
        break;
      case OutputFormat::csv:
        if (k == 0) text = csv_header(settings.sight);
        text += csv_row(result, method);
        break;
    }
    if (text.size() >= table_piece_bytes) {
      if (write_output(text, out, err) != 0) return 1;
      text.clear();
    }
  }
  if (!chart_to_output) {
    if (r.format == OutputFormat::text) text += table_legend(method);
    if (r.format == OutputFormat::text && r.zone_local) text += table_zone_legend();
    if (r.format == OutputFormat::json) text += days_json_tail();
    if (write_output(text, out, err) != 0) return 1;
  }
  if (!chart) return 0;
  chart_text += chart->finish();
  if (!send_chart(true)) return 1;
  if (chart_to_output) return 0;
  const std::string failure = chart_file.commit();
  if (!failure.empty()) {
    std::fprintf(err, "velmorand: --chart=%s: %s\n", shown_value(r.chart_file).c_str(),
                 failure.c_str());
    return 1;
  }
  return 0;
}

}  // namespace velmorand
