#pragma once
// The observation dialog: seven groups of bracketed fields, the date, time and
// latitude checks, the signed angles, the Delta T and zone defaults, daylight saving,
// and the Julian day and weekday of the date.

#include "console/console.hpp"
#include "navigation/observation.hpp"

namespace velmorand {

// Working values of the dialog, kept between passes.
struct DialogMemory {
  double leap_year_flag = 0;
  double previous_year = 0;
  double previous_longitude = 0;
};

// 1 for a leap year by the Gregorian rule (also before 1582), else 0.
double gregorian_leap_year_flag(double year);

// The date checks: month 1..12, day 0..31 and within the month; every field finite.
bool date_passes(double year, double month, double day, double leap_year_flag);

// The time checks: hour 0..24, minutes and seconds 0..60, all finite.
bool time_passes(double hour, double minute, double second);

// The latitude check: within 90 degrees of the equator, both poles included;
// NaN fails.
bool latitude_passes(double latitude_deg);

// The zone default: the nearest whole hour of the longitude, halves rounded up.
double zone_default(double longitude_deg);

// Runs one dialog, reading and writing the observation and the dialog's memory.
void run_observation_dialog(Console& console, Observation& obs, DialogMemory& memory);

}  // namespace velmorand
