/*
 * Carries an instant from a typed clock to Julian days on both scales. convert_clocks shifts the
 * clock through add_seconds_to_hms and keeps the day carry apart; compute_time_arguments then adds
 * that carry to the converted scale alone. Both calls must therefore get the same typed scale, or
 * the carry lands on the wrong one.
 */
#include "timescales/time_arguments.hpp"

#include <cmath>

#include "timescales/constants.hpp"
#include "timescales/julian_day.hpp"

namespace velmorand {

HmsSum add_seconds_to_hms(ClockTime time, double delta_seconds) {
  double seconds = time.second + delta_seconds;
  // floor, unlike truncation, borrows for negative sums: 0:00:10 less 70 s gives -60 s, then
  // minute -1, then hour -1, ending at 23:59:00 with day_carry -1.
  double c = std::floor(seconds / 60);  // whole minutes out of the seconds
  seconds = seconds - 60 * c;
  double minutes = time.minute + c;
  c = std::floor(minutes / 60);  // whole hours out of the minutes
  minutes = minutes - 60 * c;
  double hours = time.hour + c;
  const double day_carry = std::floor(hours / 24);
  hours = hours - 24 * day_carry;
  return {{hours, minutes, seconds}, day_carry};
}

ConvertedClocks convert_clocks(TimeScale typed, double delta_t_seconds, ClockTime clock) {
  ConvertedClocks out{clock, clock, 0};
  if (typed == TimeScale::tdt) {  // UT1 = TDT - Delta T
    HmsSum sum = add_seconds_to_hms(clock, -delta_t_seconds);
    out.ut1 = sum.time;
    out.clock_day_carry = sum.day_carry;
  } else {  // TDT = UT1 + Delta T
    HmsSum sum = add_seconds_to_hms(clock, +delta_t_seconds);
    out.tdt = sum.time;
    out.clock_day_carry = sum.day_carry;
  }
  return out;
}

TimeArguments compute_time_arguments(const CalendarDate& date, TimeScale typed,
                                     const ConvertedClocks& clocks) {
  const ClockTime& ut1 = clocks.ut1;
  const ClockTime& tdt = clocks.tdt;
  const double clock_day_carry = clocks.clock_day_carry;
  TimeArguments t;
  t.ut1_day_fraction = (ut1.minute / 60 + ut1.hour + ut1.second / 3600) / 24;
  // The day carry of the conversion enters only the converted scale's Julian day.
  const double ut1_fraction =
      typed == TimeScale::tdt ? t.ut1_day_fraction + clock_day_carry : t.ut1_day_fraction;
  const JulianDay ut1_day = julian_day(date, ut1_fraction);
  t.jd_ut1 = ut1_day.jd;
  // julian_day picks the calendar from the date alone, so the TDT call below would give the same
  // one.
  t.calendar = ut1_day.calendar;

  t.tdt_day_fraction = (tdt.minute / 60 + tdt.hour + tdt.second / 3600) / 24;
  // With UT1 typed as 23:59:30 and Delta T 60 s, TDT is 0:00:30 with carry 1: this becomes about
  // 1.000347 while tdt_day_fraction stays 0.000347.
  const double tdt_fraction =
      typed == TimeScale::ut1 ? t.tdt_day_fraction + clock_day_carry : t.tdt_day_fraction;
  t.jde = julian_day(date, tdt_fraction).jd;

  t.days_ut1 = t.jd_ut1 - j2000_jd;
  t.centuries_ut1 = t.days_ut1 / days_per_julian_century;
  t.days_tdt = t.jde - j2000_jd;
  t.centuries_tdt = t.days_tdt / days_per_julian_century;
  return t;
}

}  // namespace velmorand
