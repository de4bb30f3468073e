#include "timescales/julian_day.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

namespace velmorand {

namespace {

// The first day of the Gregorian calendar, 1582 October 15 (the day after
// Julian October 4).
constexpr CalendarDate gregorian_reform{1582, 10, 15};

// Meeus' constant -1524.5 plus the 365.25 x 4716 days of the 4716 years he
// adds to the year before its term floor(365.25 (y + 4716)), so that the term
// here is floor(365.25 y): days.
constexpr double julian_day_offset = 1720994.5;

}  // namespace

JulianDay julian_day(const CalendarDate& date, double day_fraction) {
  const double year = date.year;
  const double month = date.month;
  const double day = date.day;
  // January and February count as months 13 and 14 of the year before.
  double y = year;
  double m = month;
  if (month <= 2) {
    m = month + 12;
    y = year - 1;
  }
  // The calendar comes from the date as given: Julian up to 1582 October 14
  // (the ten dropped days included), Gregorian from 1582 October 15 on.
  const CalendarDate& g = gregorian_reform;
  bool gregorian = !(year <= g.year);
  if (year == g.year && month == g.month && day >= g.day) gregorian = true;
  if (year == g.year && month > g.month) gregorian = true;

  double b = 0;
  if (gregorian) {
    const double a = std::floor(y / 100);
    b = 2 - a + std::floor(a / 4);
  }
  // Days of the years; for negative y the truncated form equals floor(365.25 y).
  const double c = y < 0 ? std::trunc(365.25 * y - 0.75) : std::floor(365.25 * y);
  // Days of the months; 30.6001 rather than 30.6 keeps whole results from
  // rounding down.
  const double d = std::floor(30.6001 * (m + 1));
  const double jd = b + c + d + day + julian_day_offset + day_fraction;
  return {jd, gregorian ? Calendar::gregorian : Calendar::julian};
}

CalendarDate calendar_date_of_julian_day(double jd) {
  // The first Julian day number of the Gregorian calendar (1582 October 15)
  // and Meeus' constants for the centuries it drops.
  constexpr double first_gregorian_day = 2299161;
  const double z = std::floor(jd + 0.5);
  const double f = jd + 0.5 - z;
  double a = z;
  if (z >= first_gregorian_day) {
    const double alpha = std::floor((z - 1867216.25) / 36524.25);
    a = z + 1 + alpha - std::floor(alpha / 4);
  }
  const double b = a + 1524;
  const double c = std::floor((b - 122.1) / 365.25);
  const double d = std::floor(365.25 * c);
  const double e = std::floor((b - d) / 30.6001);
  const double day = b - d - std::floor(30.6001 * e) + f;
  const double month = e < 14 ? e - 1 : e - 13;
  const double year = month > 2 ? c - 4716 : c - 4715;
  return {year, month, day};
}

double weekday_index(double jd) {
  if (!std::isfinite(jd)) return std::numeric_limits<double>::quiet_NaN();
  const double n = std::nearbyint(jd + 1.5);  // halves go to the even number
  if (std::fabs(n) <= std::numeric_limits<std::int32_t>::max()) {
    const std::int32_t whole = static_cast<std::int32_t>(n);
    return static_cast<double>(((whole % 7) + 7) % 7);
  }
  // Beyond 32 bits: the floored remainder in double precision, exact for whole n.
  double r = std::fmod(n, 7);
  if (r < 0) r = r + 7;
  return r;
}

}  // namespace velmorand
