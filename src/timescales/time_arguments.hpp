#pragma once
// Clock arithmetic, the UT1/TDT clock conversion and the time arguments of the
// observation's instant.

#include <string_view>

namespace velmorand {

// A time of day on one scale: hours, minutes and seconds.
struct ClockTime {
  double hour = 0;
  double minute = 0;
  double second = 0;
};

struct HmsSum {
  ClockTime time;    // 0 <= hours < 24, 0 <= minutes < 60, 0 <= seconds < 60
  double day_carry;  // whole days carried out of the hours (-1, 0, +1 in practice)
};

// time plus delta_seconds, normalised by floor-based carries of minutes, hours
// and days; fractions stay in the seconds.
HmsSum add_seconds_to_hms(ClockTime time, double delta_seconds);

struct ConvertedClocks {
  ClockTime ut1;
  ClockTime tdt;
  double clock_day_carry;  // whole days by which the converted scale passed midnight
};

// Moves the clock of the scale that was not typed by Delta T (seconds,
// TDT - UT1): time_scale "T" converts the UT1 clock, "U" the TDT clock, any
// other letter neither.
ConvertedClocks convert_clocks(std::string_view time_scale, double delta_t_seconds, ClockTime ut1,
                               ClockTime tdt);

struct TimeArguments {
  double ut1_day_fraction = 0;     // UT1 clock as a fraction of a day
  double tdt_day_fraction = 0;     // TDT clock as a fraction of a day
  double jd_ut1 = 0;               // Julian day of the instant on UT1
  double jde = 0;                  // Julian ephemeris day (TDT)
  std::string_view calendar_name;  // calendar of the UT1 call
  double days_ut1 = 0;             // jd_ut1 - 2451545.0
  double centuries_ut1 = 0;        // days_ut1 / 36525
  double days_tdt = 0;             // jde - 2451545.0
  double centuries_tdt = 0;        // days_tdt / 36525
};

// Julian days and the days and centuries since J2000.0 of the entered date
// with the two clocks; the day carry enters only the converted scale's day.
TimeArguments compute_time_arguments(double year, double month, double day,
                                     std::string_view time_scale, ClockTime ut1, ClockTime tdt,
                                     double clock_day_carry);

}  // namespace velmorand
