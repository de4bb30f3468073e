#pragma once
// An instant of UT1 as a logged sight gives it (a date and a clock), the hours
// between two such instants, and the Sun of a pass's own computation at an
// instant.

#include "sun/sun_of_date.hpp"
#include "timescales/julian_day.hpp"
#include "timescales/time_arguments.hpp"

namespace velmorand {

// An instant on UT1.
struct Ut1Instant {
  CalendarDate date;  // the UT1 date, whole day (astronomical year numbering)
  ClockTime clock;    // the UT1 clock of that date, 0 <= hour < 24 as logged
};

// The hours of a clock: hour + minute / 60 + second / 3600.
double hours_of_clock(const ClockTime& clock);

// The UT1 hours from a to b (negative when b is earlier).
// Method: 24 x (JD of b's date at 0 h - JD of a's date at 0 h), a whole
// number of days (julian_day), plus the difference of the clocks'
// hours_of_clock.
double hours_between(const Ut1Instant& a, const Ut1Instant& b);

// The Sun at an instant given by a date and a clock of UT1, as a pass
// computes it for an observation whose clock was typed on UT1.
// Given: instant, the date and UT1 clock; delta_t_seconds, TDT - UT1 (seconds);
// longitude_deg, the observer's longitude (degrees, east positive).
// Method: exactly compute_pass's: convert_clocks(TimeScale::ut1, Delta T,
// clock, clock), compute_time_arguments of the date with the UT1 scale, then
// sun_of_date at the longitude. So a sight worked from it has, bit for bit,
// the Sun of the single observation at that instant and place.
SunOfDate sun_at_instant(const Ut1Instant& instant, double delta_t_seconds, double longitude_deg);

// The Sun at ut1_hours (any value, not reduced) from 0 h UT1 of date, as the
// observer's events compute it: the clock is add_seconds_to_hms of
// ut1_hours x 3600 from 0 h, its whole days added to the day of the date
// (julian_day counts days beyond the month on), then as sun_at_instant.
SunOfDate sun_at_hours(const CalendarDate& date, double ut1_hours, double delta_t_seconds,
                       double longitude_deg);

}  // namespace velmorand
