#pragma once
// Calendar dates: the Gregorian leap-year rule, the lengths of the months and
// the day after a date. Pure functions of the date's numbers.

namespace velmorand {

// A calendar date: astronomical year numbering (year 0 is 1 BC, -1 is 2 BC),
// month 1..12, and a day that may carry a fraction.
struct CalendarDate {
  double year = 0;
  double month = 0;
  double day = 0;
};

// 1 when `year` is a leap year by the Gregorian rule, else 0: divisible by 4,
// except the centuries, except those divisible by 400 (1900 no, 2000 yes). The
// rule is applied to every year, those before 1582 and the negative ones
// included. "Divisible" means that the quotient as a double has no fraction,
// so that a year with a fraction gives 0 (1.5), and so do NaN and the
// infinities.
double gregorian_leap_year_flag(double year);

// The days of `month` (1..12) of `year`: 28 or 29 for February by
// gregorian_leap_year_flag, 30 for April, June, September and November, else
// 31 (any other month number included).
int month_length(double year, double month);

// The calendar day after `date`: the day plus one; after the month's last day
// (month_length) day 1 of the next month, and after December month 1 of the
// next year. A day 0 is followed by day 1. A day with a fraction keeps it
// within the month (January 3.5 gives January 4.5) and loses it at the turn
// of the month (January 30.5 gives February 1), since the turn comes when the
// day is beyond the month's length.
CalendarDate next_day(const CalendarDate& date);

// The calendar day before `date`: the day less one; before day 1 (or day 0)
// of a month the day counts back from the previous month's last day
// (month_length), before January the previous year's December. So the day
// before day 1 is the last day of the month before, and the day before day 0
// (the last day of the month before, as julian_day counts it) the one before
// that. previous_day(next_day(d)) is d for every whole date from day 1 up.
CalendarDate previous_day(const CalendarDate& date);

}  // namespace velmorand
