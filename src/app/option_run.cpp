#include "app/option_run.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "app/chart_file.hpp"
#include "app/dialog.hpp"
#include "app/driver.hpp"
#include "report/chart.hpp"
#include "report/reports.hpp"
#include "text/screen.hpp"
#include "text/sexagesimal.hpp"

namespace velmorand {

namespace {

// The offset of the system's time zone (hours east) at the instant of the
// observation's date and clock taken as UTC; false when that instant is
// outside what the C library can convert.
bool local_offset_hours(const Observation& obs, double& hours) {
  const double jd = julian_day({obs.obs_year, obs.obs_month, obs.obs_day}, 0).jd;
  const double seconds =
      (jd - 2440587.5) * 86400 + obs.entry_hour * 3600 + obs.entry_minute * 60 + obs.entry_second;
  if (!(std::fabs(seconds) < 1e15)) return false;
  const std::time_t t = static_cast<std::time_t>(std::floor(seconds));
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return false;
  hours = static_cast<double>(local.tm_gmtoff) / 3600;
  return true;
}

// A table goes out in pieces of about this many bytes as its days come, so
// that a century's table is never held whole.
constexpr std::size_t table_piece_bytes = 1 << 16;

}  // namespace

void next_day(Observation& obs) {
  obs.obs_day += 1;
  if (obs.obs_day > month_length(obs.obs_year, obs.obs_month)) {
    obs.obs_day = 1;
    obs.obs_month += 1;
    if (obs.obs_month > 12) {
      obs.obs_month = 1;
      obs.obs_year += 1;
    }
  }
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
    double hours = 0;
    if (!local_offset_hours(o, hours)) {
      first.refusal = "velmorand: --zone=local: the time zone has no offset for that date";
      return first;
    }
    const std::string message = zone_check(hours);
    if (!message.empty()) {
      first.refusal = "velmorand: --zone=local: the offset " + std::to_string(hours) + ": ";
      for (char c : message) first.refusal += static_cast<char>(std::tolower(c));
      return first;
    }
    o.zone_entry = hours;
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
                 r.chart_file.c_str());
    return 2;
  }
  const FirstObservation first = first_observation(r, now, today);
  if (!first.ok) {
    std::fprintf(err, "%s\n", first.refusal.c_str());
    return 2;
  }
  Observation obs = first.observation;
  const double given_zone = obs.zone_entry;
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

  // The chart's file is made ready before the table is computed, so that a
  // path that cannot be written is refused before anything goes out.
  const bool chart_wanted = !r.chart_file.empty();
  const bool chart_to_output = r.chart_file == "-";
  ChartFile chart_file;
  if (chart_wanted && !chart_to_output) {
    const std::string failure = chart_file.open(r.chart_file);
    if (!failure.empty()) {
      std::fprintf(err, "velmorand: --chart=%s: %s\n", r.chart_file.c_str(), failure.c_str());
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
      std::fprintf(err, "velmorand: --chart=%s: %s\n", r.chart_file.c_str(),
                   chart_file.failure().c_str());
    return sent;
  };

  // A run that fails (the table or the chart cannot be written) ends here,
  // and leaves the chart's FILE as it was.
  for (int k = 0; k < r.days; ++k) {
    if (k > 0) next_day(obs);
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
        if (k == 0) text = table_heading(result.observation, method);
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
    if (r.format == OutputFormat::json) text += days_json_tail();
    if (write_output(text, out, err) != 0) return 1;
  }
  if (!chart) return 0;
  chart_text += chart->finish();
  if (!send_chart(true)) return 1;
  if (chart_to_output) return 0;
  const std::string failure = chart_file.commit();
  if (!failure.empty()) {
    std::fprintf(err, "velmorand: --chart=%s: %s\n", r.chart_file.c_str(), failure.c_str());
    return 1;
  }
  return 0;
}

}  // namespace velmorand
