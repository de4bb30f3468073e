/*
 * Gathers what a mode needs before it can compute: start instant, site, Delta T, zone and place
 * text, or one refusal line. The start is settled first because Delta T depends on its year. Other
 * functions here translate between the system clock's instants and the pair the astronomy takes, a
 * Julian day at 0 h and hours after it. The event search goes through that pair and back.
 */
#include "app/sun_times_setup.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "app/dialog.hpp"
#include "app/local_zone.hpp"
#include "report/fields.hpp"
#include "timescales/julian_day.hpp"

namespace velmorand {

namespace {

using std::chrono::microseconds;

// The Julian day of 1970-01-01T00:00:00, the system clock's epoch.
constexpr double epoch_jd = 2440587.5;
// A double, so that dividing a count of microseconds by it keeps the fraction of an hour.
constexpr double microseconds_per_hour = 3600e6;

// "51.4767N": degrees to four decimals (about 10 m) with the letter.
std::string angle_text(double degrees, char positive, char negative) {
  char text[32];
  // to_chars writes no terminating null, so the string is built from the end pointer it returns.
  const auto end =
      std::to_chars(text, text + sizeof text, std::fabs(degrees), std::chars_format::fixed, 4);
  // The sign survives only in the letter: -0.0015 with E and W gives "0.0015W", and zero takes the
  // positive letter.
  return std::string(text, end.ptr) + (degrees < 0 ? negative : positive);
}

// The instant of date_jd's 0 h plus `hours`, to the microsecond.
std::optional<Instant> instant_at(double date_jd, double hours) {
  const std::optional<Instant> midnight = instant_of_julian_day(date_jd);
  if (!midnight) return std::nullopt;
  // The hours may pass 24, which simply carries into later dates: 30.5 gives 06:30 on the next
  // day.
  return *midnight + microseconds{std::llround(hours * microseconds_per_hour)};
}

// The dialog's Delta T for the year of the instant's UT date.
double dialog_delta_t(Instant t) {
  DialogAnswers answers;
  // The year is that of the UT date, which near New Year can differ from the year in the local
  // zone.
  answers.obs_year = calendar_date_of_julian_day(date_and_hours(t).date_jd).year;
  answers.delta_t_seconds = 0;
  DialogMemory memory;
  memory.previous_year = answers.obs_year - 1;  // a year of its own: the table's value
  offer_delta_t(answers, memory);
  return answers.delta_t_seconds;
}

}  // namespace

Instant first_mode_instant() {
  return earliest_instant + std::chrono::days{2};
}

Instant last_mode_instant() {
  return latest_instant - std::chrono::days{371};
}

DateAndHours date_and_hours(Instant t) {
  // Floor, not truncation, keeps the hours from going negative before 1970: 1969-12-31T18:00 gives
  // day -1, Julian day 2440586.5 and 18 hours.
  const auto midnight = std::chrono::floor<std::chrono::days>(t);
  const double date_jd = epoch_jd + static_cast<double>(midnight.time_since_epoch().count());
  return {date_jd, static_cast<double>((t - midnight).count()) / microseconds_per_hour};
}

SetupReading sun_times_setup(const OptionRequest& r, Instant now, const CalendarDate& today) {
  SunTimesSetup s;
  s.start = now;
  // A wait starts from the clock whatever date or time the request holds. For the other modes
  // either one alone is enough, the missing one being filled from today or noon.
  if (r.sun_times.mode != SunTimesMode::wait && (r.date || r.time)) {
    const CalendarDate date = r.date.value_or(today);
    const ClockTime clock = r.time.value_or(ClockTime{12, 0, 0});
    const double hours = clock.hour + clock.minute / 60 + clock.second / 3600;
    const std::optional<Instant> start = instant_at(julian_day(date, 0).jd, hours);
    // Both limits are themselves accepted. The missing instant is tested first, since the
    // comparisons read its value.
    if (!start || *start < first_mode_instant() || *start > last_mode_instant())
      return {std::nullopt, "velmorand: --date=" + date_text(date) +
                                ": the modes take the years -32767 to 32765"};
    s.start = *start;
  } else if (now < first_mode_instant() || now > last_mode_instant()) {
    return {std::nullopt, "velmorand: the system clock reads beyond the years -32767 to 32765"};
  }
  s.site.latitude_deg =
      signed_angle(r.latitude.degrees, r.latitude.minutes, r.latitude.letter == "S");
  s.site.longitude_deg =
      signed_angle(r.longitude.degrees, r.longitude.minutes, r.longitude.letter == "W");
  s.site.delta_t_seconds = r.delta_t_seconds.value_or(dialog_delta_t(s.start));
  // An explicit zone entry decides alone, and TZ is then not examined. Otherwise TZ is checked
  // here, before any offset is looked up with it, and fixed_zone stays empty, which is how zone_at
  // knows to ask the system.
  if (r.zone_entry) {
    // Within -12 to 14 (15 with --dst), which zone_offset_minutes takes.
    s.fixed_zone = zone_offset_minutes(*r.zone_entry + (r.dst ? 1 : 0));
    if (!s.fixed_zone) return {std::nullopt, "velmorand: --zone: beyond 24 hours"};
  } else if (const std::string unknown = time_zone_refusal(std::getenv("TZ"), std::getenv("TZDIR"));
             !unknown.empty()) {
    return {std::nullopt, std::string("velmorand: --zone=local") +
                              (r.zone_local ? "" : " (the modes' default)") + ": " + unknown};
  }
  s.place =
      angle_text(s.site.latitude_deg, 'N', 'S') + " " + angle_text(s.site.longitude_deg, 'E', 'W');
  return {s, ""};
}

std::optional<std::chrono::minutes> zone_at(const SunTimesSetup& setup, Instant t) {
  if (setup.fixed_zone) return setup.fixed_zone;
  // Rounding down to whole seconds keeps an instant just before a change of offset on its own
  // side, also for negative counts before 1970.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(t).time_since_epoch().count();
  const std::optional<double> hours = local_offset_hours_at(static_cast<std::time_t>(seconds));
  if (!hours) return std::nullopt;
  return zone_offset_minutes(*hours);
}

std::optional<Occurrence> next_occurrence(const SunEvent& event, const ObserverSite& site,
                                          Instant after) {
  const DateAndHours from = date_and_hours(after);
  const NextEvent found = find_next_event(event, site, from.date_jd, from.hours);
  if (!found.found) return std::nullopt;
  // The hours found count from 0 h of the search's first date even when the event falls days
  // later, so that same date must be used to convert them back.
  const std::optional<Instant> at = instant_at(from.date_jd, found.ut1_hours);
  // An event whose instant cannot be represented is reported like one that was not found.
  if (!at) return std::nullopt;
  return Occurrence{*at, found.true_azimuth_deg, found.computed_altitude_deg};
}

}  // namespace velmorand
