#pragma once
// The system's time zone for --zone=local: whether TZ names a zone the C
// library can load, and its offset at an instant or at a date's local noon.

#include <ctime>
#include <optional>
#include <string>

#include "timescales/julian_day.hpp"

namespace velmorand {

// Why the time zone `tz` (the value of TZ, nullptr when it is unset) names no
// zone the C library can load; empty when it does. `tzdir` is the value of
// TZDIR (nullptr or empty: /usr/share/zoneinfo).
//
// Taken, as glibc reads them: TZ unset (the system's /etc/localtime, or UTC
// without one); an empty TZ or a lone ":" (UTC); a name, after one leading
// ':' if there is one, of a zone file that opens and begins with "TZif", the
// name as a path when it begins with '/', else under `tzdir`; or a rule that
// is_time_zone_rule takes (UTC0, EST5EDT,M3.2.0,M11.1.0). Anything else, which
// glibc would read silently as UTC, is refused: the message names the value
// (control bytes and bytes above 0x7e written as \xHH, so it stays one line)
// and the file looked for.
std::string time_zone_refusal(const char* tz, const char* tzdir);

// The offset (hours east of Greenwich, daylight saving included) of the
// system's time zone at the instant `date` plus `seconds_of_day` taken as
// UTC. Nothing when that instant lies beyond what the C library converts.
std::optional<double> local_offset_hours(const CalendarDate& date, double seconds_of_day);

// The offset (hours east of Greenwich, daylight saving included) of the
// system's time zone at the instant `t` of the system clock (seconds from
// 1970-01-01T00:00:00 UTC), by localtime_r's tm_gmtoff. Nothing when the C
// library cannot convert that instant.
std::optional<double> local_offset_hours_at(std::time_t t);

// The offset (hours east, daylight saving included) of the system's time zone
// at 12:00 local time of `date` (a whole date of the program's calendar,
// Julian up to 1582 October 14; the C library counts the same day in the
// proleptic Gregorian calendar): by mktime with tm_isdst = -1, so that the
// zone's own rule decides whether daylight saving is in force, then tm_gmtoff.
// On the day of a change made at night (Europe at 01:00 UTC, the United
// States at 02:00 local time) noon already has the new offset. Nothing when
// the date lies beyond what the C library converts.
std::optional<double> local_noon_offset_hours(const CalendarDate& date);

}  // namespace velmorand
