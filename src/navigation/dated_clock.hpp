#pragma once
// The calendar date and clock of an instant given as hours from 0 h of a
// date: the UT1 clock of a transit found at 25.2 hours of a date, or its zone
// time in a zone east of Greenwich.

#include "timescales/calendar.hpp"
#include "timescales/time_arguments.hpp"

namespace velmorand {

struct DatedClock {
  CalendarDate date;  // the calendar date of the clock
  ClockTime clock;    // 0 <= hour < 24
};

// The date and clock of `hours` (any value, not reduced) after 0 h of `date`
// on a clock `offset_hours` ahead of it (0 for the same scale, the zone in
// force for zone time from UT1).
// Method: add_seconds_to_hms of (hours + offset_hours) x 3600 from 0 h, its
// whole days carried into the date one day at a time (next_day,
// previous_day), so that a transit of 0 h 30 of the next day is dated so.
DatedClock dated_clock(const CalendarDate& date, double hours, double offset_hours);

}  // namespace velmorand
