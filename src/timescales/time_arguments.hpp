#pragma once
// Clock arithmetic, the UT1/TDT clock conversion and the time arguments of the
// observation's instant.

#include "timescales/julian_day.hpp"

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

// time plus delta_seconds (any sign and size), normalised by floor-based
// carries: the whole minutes out of the seconds, the whole hours out of the
// minutes, the whole days out of the hours. Fractions stay in the seconds; an
// unnormalised time is normalised too.
HmsSum add_seconds_to_hms(ClockTime time, double delta_seconds);

// The scale of a clock time: UT1 (the Earth's rotation) or TDT (the uniform
// scale of the ephemerides, TDT = UT1 + Delta T).
enum class TimeScale { ut1, tdt };

struct ConvertedClocks {
  ClockTime ut1;
  ClockTime tdt;
  double clock_day_carry;  // whole days by which the converted scale passed midnight
};

// The clocks of both scales from the clock typed on one of them.
// Given: the typed scale, Delta T (seconds, TDT - UT1) and the typed clock.
// Returned: the typed clock as given on its own scale; the other scale's
// clock moved by Delta T (UT1 = TDT - Delta T, TDT = UT1 + Delta T) and
// normalised into one day by add_seconds_to_hms, with its day carry.
ConvertedClocks convert_clocks(TimeScale typed, double delta_t_seconds, ClockTime clock);

struct TimeArguments {
  double ut1_day_fraction = 0;              // UT1 clock as a fraction of a day, 0..1
  double tdt_day_fraction = 0;              // TDT clock as a fraction of a day, 0..1
  double jd_ut1 = 0;                        // Julian day of the instant on UT1
  double jde = 0;                           // Julian ephemeris day (TDT)
  Calendar calendar = Calendar::gregorian;  // the calendar of the date (of the UT1 call)
  double days_ut1 = 0;                      // jd_ut1 - 2451545.0, days of UT1 since J2000.0
  double centuries_ut1 = 0;                 // days_ut1 / 36525, Julian centuries
  double days_tdt = 0;                      // jde - 2451545.0, days of TDT since J2000.0
  double centuries_tdt = 0;                 // days_tdt / 36525, Julian centuries
};

// The Julian days of the instant on both scales and the days and Julian
// centuries since J2000.0 (JD 2451545.0) on each.
// Given: the entered calendar date (astronomical year numbering), the typed
// scale, and the two clocks with their day carry as convert_clocks returns them. The day
// fraction of each clock is (minute / 60 + hour + second / 3600) / 24; the day
// carry enters only the Julian day of the converted scale, so that a
// conversion across midnight moves that scale into the neighbouring day.
// Method: julian_day (Julian calendar up to 1582 October 14, Gregorian from
// October 15).
TimeArguments compute_time_arguments(const CalendarDate& date, TimeScale typed,
                                     const ConvertedClocks& clocks);

}  // namespace velmorand
