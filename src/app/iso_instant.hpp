#pragma once
// Instants as ISO 8601 text (the extended format of RFC 3339): the zone time
// with the zone's offset, 2026-12-25T07:20:13-05:00, and UT,
// 2026-12-25T12:20:13Z.
//
// Notes:
//  1. Whole seconds, rounded as the screens round a time's seconds: to the
//     nearest second, a half second up to the next one (half away from zero on
//     the seconds of the day, which are never negative). The date, the month
//     and the year carry with the rounding (23:59:59.5 is 00:00:00 of the next
//     day).
//  2. The calendar is the proleptic Gregorian calendar of ISO 8601, for every
//     year: a date before 1582 October 15 is not the Julian-calendar date
//     that the program's screens and tables show for the same day.
//  3. Years 0 to 9999 have four digits; a year before 0 (astronomical
//     numbering: 0 is 1 BC) has a '-' and at least four digits (-0044), as
//     --date takes and the tables write it; a year after 9999 has a '+' and
//     its digits (+12345), ISO 8601's expanded form, which needs the sign.
//  4. The offset is a whole number of minutes (zone_offset_minutes in
//     app/instant.hpp rounds a zone to it), written +hh:mm or -hh:mm; a zone
//     of 0 is +00:00. The zone time is the instant plus that offset, so that
//     both texts of one instant name the same instant to the second.
//  5. An instant outside earliest_instant to latest_instant (app/instant.hpp),
//     which neither the system clock nor instant_of_julian_day gives, has the
//     text of the nearer of the two.

#include <chrono>
#include <string>

#include "app/instant.hpp"

namespace velmorand {

// "YYYY-MM-DDThh:mm:ssZ": the instant on UT.
std::string iso_utc(Instant t);

// "YYYY-MM-DDThh:mm:ss+hh:mm": the instant in the zone time of `offset`
// (minutes east of Greenwich, -1439 to 1439).
std::string iso_zone_time(Instant t, std::chrono::minutes offset);

// "hh:mm:ss": the zone time of day alone, rounded as the ISO texts round it.
std::string zone_clock_text(Instant t, std::chrono::minutes offset);

}  // namespace velmorand
