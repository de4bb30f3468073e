#pragma once
// Instants of the system clock, for the runs that happen near now: the
// clock's reading, the target of a wait, an event that the search found.
// They count UTC as the system clock (CLOCK_REALTIME) counts it: POSIX
// seconds from 1970-01-01T00:00:00, without leap seconds. The program takes
// that scale as UT1, as --now does (the two differ by less than 0.9 s).

#include <chrono>
#include <ctime>
#include <optional>

namespace velmorand {

// Microseconds from 1970-01-01T00:00:00 UTC: finer than any reading the
// program shows, and about 292,000 years of range either way.
using Instant = std::chrono::sys_time<std::chrono::microseconds>;

// The instant of a reading of the system clock (clock_gettime), the
// nanoseconds floored to microseconds.
Instant instant_of(const timespec& reading);

// The reading of the system clock that an instant stands for (whole seconds
// floored, the nanoseconds 0 to 999999000), as timerfd_settime takes it.
timespec timespec_of(Instant t);

// The earliest and latest instants the modes take: years -32767 and 32767 of
// the proleptic Gregorian calendar, the range of std::chrono's calendar, in
// which every instant has an ISO 8601 text (iso_instant.hpp).
extern const Instant earliest_instant;  // -32767-01-01T00:00:00Z
extern const Instant latest_instant;    // +32767-12-31T23:59:59.999999Z

// The instant of a Julian day counted on UT1, taken as UTC (the Julian day of
// 1970-01-01T00:00:00 is 2440587.5), rounded to the nearest microsecond.
// Nothing when jd is not finite or the instant lies outside earliest_instant
// to latest_instant. A Julian day near the present has a resolution of about
// 40 microseconds in a double.
std::optional<Instant> instant_of_julian_day(double jd);

// The Julian day of an instant, counted on UT1 (the instant's UTC taken as
// UT1): days from noon of -4712 January 1 (Julian calendar).
double julian_day_of(Instant t);

// A zone's offset from UT in whole minutes, east positive, from the zone in
// hours as the options give it (5.5, -5, 12.021): rounded to the nearest
// minute, halves away from zero. ISO 8601 writes an offset in hours and
// minutes only, so a zone that is not a whole number of minutes (12.021 h is
// 12 h 01 min 15.6 s) is taken at its nearest minute wherever a wait or an
// ISO text uses it, and the zone time and the UT of one instant stay
// consistent. Nothing when the hours are not finite or round to 24 h or more
// in magnitude (ISO 8601 offsets stop at 23:59).
std::optional<std::chrono::minutes> zone_offset_minutes(double zone_hours);

}  // namespace velmorand
