#pragma once
// Julian day of a calendar date and the day of the week.

#include "timescales/calendar.hpp"

namespace velmorand {

// The calendar a date is counted in.
enum class Calendar { julian, gregorian };

struct JulianDay {
  double jd;          // Julian day, days
  Calendar calendar;  // Julian up to 1582 October 14, Gregorian from October 15
};

// Julian day of a calendar date.
//
// Given:
//   date              the date (CalendarDate)
//   day_fraction      a fraction of a day added at the end (the time of day)
// Returned:
//   jd                the Julian day, days from noon of -4712 January 1
//                     (Julian calendar); a date at 0 h gives a value ending in .5.
//                     It counts on the time scale of the time of day given
//                     (UT1 or TDT): the formula itself has none.
//   calendar          julian for dates up to 1582 October 14 (the ten dropped
//                     days 5..14 included, as Julian dates), gregorian from 1582
//                     October 15 on, decided from the date as given, before the
//                     January and February shift
//
// Method: Meeus, ch. 7, with floor(365.25 y) (by truncation for negative y) and
// floor(30.6001 (m + 1)). Months beyond 1..12 and days beyond the month are not
// rejected: they count on from the formula. Non-finite inputs give a
// non-finite jd.
JulianDay julian_day(const CalendarDate& date, double day_fraction);

// The calendar date of a Julian day, in the calendar julian_day counts in:
// the Julian calendar before JD 2299160.5 (1582 October 15, Gregorian), the
// Gregorian from it; so julian_day(calendar_date_of_julian_day(jd), 0).jd is
// jd again (to its last bits for jd below 2^31).
// Given: jd, any finite Julian day.
// Returned: the year (astronomical numbering), the month 1..12 and the day
// 1..31, with the fraction of the day after 0 h (0 for a jd ending in .5).
// Method: Meeus, ch. 7 (the calendar date from the JD), with floor in place of
// the integer part so that it holds for negative days too.
CalendarDate calendar_date_of_julian_day(double jd);

// Day of the week of the Julian day jd of 0 h: round(jd + 1.5) mod 7 with halves
// to the even number, 0 = Sunday ... 6 = Saturday, a floored remainder so that
// dates before the epoch count too; NaN when jd is not finite.
double weekday_index(double jd);

}  // namespace velmorand
