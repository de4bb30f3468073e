#pragma once
// The values of a pass as the report writers show them: dates, clock times as
// the screens round them, and the names of statuses, days and sides.

#include <cstddef>
#include <string>
#include <string_view>

#include "navigation/almanac.hpp"

namespace velmorand {

// "YYYY-MM-DD" of a date as entered: the year with at least four digits
// and its sign when negative; a year of 1e15 or more in magnitude in the
// plain exponent form (1E+16).
std::string date_text(const CalendarDate& date);

// A field of a date (the year, the month or the day) as date_text writes it:
// "-" when negative, then the magnitude's whole digits, at least `digits` of
// them with zeros in front; a magnitude of 1e15 or more, or one that is not
// finite, in the plain form (plain_number: 1000000000000000, 1E+16, INF,
// NAN). A fraction is cut off. The chart's labels take it with `digits` 1.
std::string date_field_text(double value, std::size_t digits);

// "hh:mm:ss" of a time in hours as screen 3 writes it (write_hms, whole
// seconds), the hours with two digits; a negative value keeps its "-" when
// `is_signed` (write_signed_hms).
std::string clock_text(double hours, bool is_signed = false);

// The same time to the minute, "hh:mm", rounded from the whole seconds that
// clock_text shows (30 seconds and more up).
std::string minute_text(double hours, bool is_signed = false);

// The clock of an observation's field as typed, "hh:mm:ss" with the seconds'
// decimals when there are any.
std::string entry_clock_text(const ClockTime& clock);

// The event's status: found, always_above, always_below, not_on_date, or
// unsettled when the search stopped at its last allowed step.
std::string_view status_key(const EventResult& event);

// previous, same or following.
std::string_view day_key(EventDay day);

// greenwich or observer.
std::string_view method_key(EventMethod method);

// Hours as a decimal from a clock (hour + minute / 60 + second / 3600).
double clock_hours(const ClockTime& clock);

}  // namespace velmorand
