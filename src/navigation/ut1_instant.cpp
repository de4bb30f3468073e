/*
 * Gives the hours between two UT1 instants and the Sun at one; the entry by hours first makes a
 * date and clock, then takes the same path as the entry by instant.
 */
#include "navigation/ut1_instant.hpp"

namespace velmorand {

double hours_of_clock(const ClockTime& clock) {
  return clock.hour + clock.minute / 60 + clock.second / 3600;
}

double hours_between(const Ut1Instant& a, const Ut1Instant& b) {
  const double days = julian_day(b.date, 0).jd - julian_day(a.date, 0).jd;
  // From 23 h to 1 h on the next day: 24 x 1 + (1 - 23) = 2 hours.
  return 24 * days + (hours_of_clock(b.clock) - hours_of_clock(a.clock));
}

SunOfDate sun_at_instant(const Ut1Instant& instant, double delta_t_seconds, double longitude_deg) {
  const ConvertedClocks clocks = convert_clocks(TimeScale::ut1, delta_t_seconds, instant.clock);
  const TimeArguments t = compute_time_arguments(instant.date, TimeScale::ut1, clocks);
  return sun_of_date(t, longitude_deg);
}

SunOfDate sun_at_hours(const CalendarDate& date, double ut1_hours, double delta_t_seconds,
                       double longitude_deg) {
  const HmsSum clock = add_seconds_to_hms({0, 0, 0}, ut1_hours * 3600);
  // 25.5 hours carry one day and leave 01:30; on the 31st this passes day 32, with month and year
  // unchanged, so the date's users must accept a day past the month's end.
  return sun_at_instant({{date.year, date.month, date.day + clock.day_carry}, clock.time},
                        delta_t_seconds, longitude_deg);
}

}  // namespace velmorand
