#pragma once
// Julian day of a calendar date and the day of the week.

#include <string_view>

namespace velmorand {

struct JulianDay {
  double jd;                       // Julian day, days
  std::string_view calendar_name;  // "GREGORIAN" or "JULIAN"
};

// Julian day of year/month/day (astronomical year numbering; the day may carry a
// fraction) plus day_fraction. Dates up to 1582 October 14 are Julian, from
// 1582 October 15 on Gregorian, decided from the unadjusted date (Meeus, ch. 7).
JulianDay julian_day(double year, double month, double day, double day_fraction);

// Day of the week of the Julian day jd of 0 h: 0 = Sunday ... 6 = Saturday;
// NaN when jd is not finite.
double weekday_index(double jd);

}  // namespace velmorand
