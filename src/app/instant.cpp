/*
 * Converts between readings of the system clock, Julian days and one count of microseconds from
 * 1970, and rounds a zone's hours to minutes. Values that arrive as doubles are checked for being
 * finite and in range, and an empty optional tells the caller that they are not.
 */
#include "app/instant.hpp"

#include <cmath>

namespace velmorand {

namespace {

using std::chrono::microseconds;

// The Julian day of the epoch of the system clock, 1970-01-01T00:00:00.
constexpr double unix_epoch_jd = 2440587.5;
constexpr double microseconds_per_day = 86400.0 * 1e6;

}  // namespace

const Instant earliest_instant{std::chrono::sys_days{std::chrono::year{-32767} / 1 / 1}};
const Instant latest_instant{std::chrono::sys_days{std::chrono::year{32767} / 12 / 31} +
                             std::chrono::days{1} - microseconds{1}};

Instant instant_of(const timespec& reading) {
  // The seconds may be negative, the nanoseconds not: -1 s with 999999999 ns gives -1 microsecond.
  const long long whole_micro = reading.tv_nsec / 1000;  // tv_nsec is 0 to 999999999
  return Instant{microseconds{static_cast<long long>(reading.tv_sec) * 1000000 + whole_micro}};
}

timespec timespec_of(Instant t) {
  const long long us = t.time_since_epoch().count();
  long long seconds = us / 1000000;
  long long rest = us % 1000000;
  // Integer division truncates toward zero, so -1 microsecond gives 0 s and a rest of -1; this
  // step turns that into -1 s and 999999000 ns.
  if (rest < 0) {
    rest += 1000000;
    seconds -= 1;
  }
  timespec ts{};
  ts.tv_sec = static_cast<time_t>(seconds);
  ts.tv_nsec = static_cast<long>(rest * 1000);
  return ts;
}

std::optional<Instant> instant_of_julian_day(double jd) {
  if (!std::isfinite(jd)) return std::nullopt;
  const double us = std::round((jd - unix_epoch_jd) * microseconds_per_day);
  const double earliest = static_cast<double>(earliest_instant.time_since_epoch().count());
  const double latest = static_cast<double>(latest_instant.time_since_epoch().count());
  // Tested before the cast, since a double too large for long long has no defined conversion.
  if (!(us >= earliest && us <= latest)) return std::nullopt;
  return Instant{microseconds{static_cast<long long>(us)}};
}

double julian_day_of(Instant t) {
  // Whole days and the rest apart, so that the sum keeps the microseconds a
  // double can hold at that Julian day.
  const auto days = std::chrono::floor<std::chrono::days>(t);
  const double rest = static_cast<double>((t - days).count()) / microseconds_per_day;
  return unix_epoch_jd + static_cast<double>(days.time_since_epoch().count()) + rest;
}

std::optional<std::chrono::minutes> zone_offset_minutes(double zone_hours) {
  if (!std::isfinite(zone_hours)) return std::nullopt;
  const double minutes = std::round(zone_hours * 60);
  // Tested after the rounding, so 23.995 h, which is 1439.7 minutes and rounds to 1440, is
  // refused.
  if (!(std::fabs(minutes) < 24 * 60)) return std::nullopt;
  return std::chrono::minutes{static_cast<long>(minutes)};
}

}  // namespace velmorand
