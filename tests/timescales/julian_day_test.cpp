// The Julian day of a calendar date and the day of the week.
#include "timescales/julian_day.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velmorand {
namespace {

struct JdCase {
  double year, month, day, fraction;
  double jd;
  Calendar calendar;
};

// Meeus, Astronomical Algorithms (2nd ed.), ch. 7: Example 7.a (1957 October
// 4.81, 2436116.31), Example 7.b (333 January 27.5, 1842713.0) and the table
// of Julian days after them (2000 January 1.5 to -4712 January 1.5 below);
// the reform of the calendar, Julian 1582 October 4 followed by Gregorian
// October 15 (2299159.5 and 2299160.5). ERFA's eraCal2jd gives the same
// Julian days for the Gregorian dates (2436115.5 for 1957 October 4.0,
// 2446822.5, 2415020.5, 2305812.5, 2451603.5 for 2000 February 29,
// 2299160.5). Counted from those: -4712 March 1.0 is 59.5 (a leap year of the
// Julian calendar), March 0 is the last day of February, and a dropped day of
// October 1582 counts on as a Julian date (no calendar has it).
TEST(JulianDay, MeeusExamplesAndTheCalendarReform) {
  const JdCase cases[] = {
      {2000, 1, 1, 0.5, 2451545.0, Calendar::gregorian},
      {1957, 10, 4.81, 0, 2436116.31, Calendar::gregorian},
      {1987, 1, 27.0, 0, 2446822.5, Calendar::gregorian},
      {1900, 1, 1.0, 0, 2415020.5, Calendar::gregorian},
      {1600, 12, 31.0, 0, 2305812.5, Calendar::gregorian},
      {1582, 10, 4.0, 0, 2299159.5, Calendar::julian},
      {1582, 10, 15.0, 0, 2299160.5, Calendar::gregorian},
      {1582, 10, 10.0, 0, 2299165.5, Calendar::julian},  // a dropped day, computed as Julian
      {333, 1, 27.5, 0, 1842713.0, Calendar::julian},
      {837, 4, 10.3, 0, 2026871.8, Calendar::julian},
      {2000, 3, 0, 0, 2451603.5, Calendar::gregorian},  // day 0: the last day of February
      {2000, 2, 29, 0, 2451603.5, Calendar::gregorian},
      {-4712, 1, 1.5, 0, 0.0, Calendar::julian},
      {-4712, 3, 1.0, 0, 59.5, Calendar::julian},
      {-1000, 7, 12.5, 0, 1356001.0, Calendar::julian},
      {-123, 12, 31.0, 0, 1676496.5, Calendar::julian},
      {-122, 1, 1.0, 0, 1676497.5, Calendar::julian},
  };
  for (const JdCase& c : cases) {
    const JulianDay r = julian_day({c.year, c.month, c.day}, c.fraction);
    // Decimal days like 4.81 carry their binary rounding into the sum.
    EXPECT_NEAR(r.jd, c.jd, 1e-9) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(r.calendar, c.calendar) << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(JulianDay, WholeAndHalfDaysAreExact) {
  EXPECT_EQ(julian_day({2000, 1, 1}, 0.5).jd, 2451545.0);
  EXPECT_EQ(julian_day({1582, 10, 15}, 0).jd, 2299160.5);
  EXPECT_EQ(julian_day({-4712, 1, 1.5}, 0).jd, 0.0);
  EXPECT_EQ(julian_day({-122, 1, 1}, 0).jd, 1676497.5);
}

TEST(JulianDay, CalendarChosenFromTheUnadjustedDate) {
  EXPECT_EQ(julian_day({1582, 11, 1}, 0).calendar, Calendar::gregorian);
  EXPECT_EQ(julian_day({1582, 12, 1}, 0).calendar, Calendar::gregorian);
  EXPECT_EQ(julian_day({1582, 2, 1}, 0).calendar, Calendar::julian);
  EXPECT_EQ(julian_day({1582, 10, 14}, 0).calendar, Calendar::julian);
  EXPECT_EQ(julian_day({1582, 10, 14.9}, 0).calendar, Calendar::julian);
  // 1583 January: y = 1582 after the month shift, but the date is Gregorian.
  EXPECT_EQ(julian_day({1583, 1, 1}, 0).calendar, Calendar::gregorian);
  EXPECT_EQ(julian_day({1583, 1, 1}, 0).jd, 2299238.5);
  // The day after 1582 October 4 (Julian) is October 15 (Gregorian).
  EXPECT_EQ(julian_day({1582, 10, 15}, 0).jd - julian_day({1582, 10, 4}, 0).jd, 1);
}

TEST(JulianDay, DayFractionAddedLastAndUnchanged) {
  const double base = julian_day({2004, 9, 30}, 0).jd;
  EXPECT_EQ(base, 2453278.5);
  EXPECT_EQ(julian_day({2004, 9, 30}, 0.5).jd, 2453279.0);
  EXPECT_EQ(julian_day({2004, 9, 30}, -1).jd, base - 1);  // a negative carry
  EXPECT_EQ(julian_day({2004, 9, 30}, 1.25).jd, base + 1.25);
}

// Years before 1 AD count astronomically (0 is 1 BC) on the Julian calendar,
// where the truncated form C = trunc(365.25 y - 0.75) of a negative y must
// land on the right day: year 0 is a leap year, so 0 January 1 is 366 days
// before 1 January 1 (Julian day 1721423.5), and year -1 has 365 days.
TEST(JulianDay, NegativeYearUsesTruncatedForm) {
  EXPECT_EQ(julian_day({0, 1, 1}, 0).jd, 1721057.5);
  EXPECT_EQ(julian_day({-1, 12, 31}, 0).jd, 1721056.5);
  EXPECT_EQ(julian_day({-1, 3, 1}, 0).jd, 1720751.5);
  EXPECT_EQ(julian_day({-1, 2, 28}, 0).jd, 1720750.5);
}

// Meeus ch. 7, Example 7.e: 1954 June 30 (JD 2434923.5) was a Wednesday. The
// Gregorian calendar began on Friday 1582 October 15; Julian day 0 began on a
// Monday, -4712 January 1 at noon.
TEST(Weekday, OfDatesWhoseWeekdayIsKnown) {
  EXPECT_EQ(weekday_index(2434923.5), 3);  // 1954 June 30, Wednesday
  EXPECT_EQ(weekday_index(2451544.5), 6);  // 2000 January 1, Saturday
  EXPECT_EQ(weekday_index(2299160.5), 5);  // 1582 October 15, Friday
  EXPECT_EQ(weekday_index(-0.5), 1);       // -4712 January 1, Monday
  EXPECT_EQ(weekday_index(-2.5), 6);       // two days earlier, Saturday
  EXPECT_EQ(weekday_index(2453278.5), 4);  // 2004 September 30, Thursday
}

TEST(Weekday, HalvesRoundToEven) {
  // jd + 1.5 = 1.5 rounds to 2 and 2.5 rounds to 2.
  EXPECT_EQ(weekday_index(0.0), 2);
  EXPECT_EQ(weekday_index(1.0), 2);
  EXPECT_EQ(weekday_index(2.0), 4);  // 3.5 rounds to 4
}

TEST(Weekday, ConsecutiveDaysAroundZero) {
  for (int i = -30; i < 30; ++i) {
    const double jd = -0.5 + i;
    EXPECT_EQ(weekday_index(jd), static_cast<double>(((1 + i) % 7 + 7) % 7)) << jd;
  }
}

// Beyond 32 bits the floored remainder is taken in double precision.
TEST(Weekday, BeyondThirtyTwoBits) {
  // n = jd + 1.5 = 2147483647 = 2^31 - 1 (= 7 x 306783378 + 1) is the last int32.
  EXPECT_EQ(weekday_index(2147483645.5), 1);
  EXPECT_EQ(weekday_index(2147483646.5), 2);  // n = 2^31, the double path
  EXPECT_EQ(weekday_index(2147483647.5), 3);
  EXPECT_EQ(weekday_index(-2147483648.5), 6);  // n = -(2^31 - 1), still int32
  EXPECT_EQ(weekday_index(-2147483649.5), 5);  // n = -2^31, the double path
  EXPECT_EQ(weekday_index(-2147483650.5), 4);
  // 10^10 = 7 x 1428571428 + 4.
  EXPECT_EQ(weekday_index(1e10 + 0.5), 6);   // n = 10^10 + 2
  EXPECT_EQ(weekday_index(-1e10 - 0.5), 4);  // n = -10^10 + 1, floored remainder
  for (double jd : {1e15, -1e15, 1e300, -1e300, std::numeric_limits<double>::max(),
                    -std::numeric_limits<double>::max()}) {
    const double w = weekday_index(jd);
    EXPECT_GE(w, 0) << jd;
    EXPECT_LE(w, 6) << jd;
    EXPECT_EQ(w, std::floor(w)) << jd;
  }
  // 2^60 = 8^20, which leaves 1 when divided by 7; jd + 1.5 rounds back to 2^60.
  EXPECT_EQ(weekday_index(std::ldexp(1.0, 60)), 1);
}

TEST(Weekday, NonFiniteIsNaN) {
  EXPECT_TRUE(std::isnan(weekday_index(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_TRUE(std::isnan(weekday_index(std::numeric_limits<double>::infinity())));
  EXPECT_TRUE(std::isnan(weekday_index(-std::numeric_limits<double>::infinity())));
}

}  // namespace
}  // namespace velmorand

namespace velmorand {
namespace {

// The calendar date of a Julian day: Meeus, Astronomical Algorithms (2nd ed.),
// Example 7.c (2436116.31 is 1957 October 4.81) and the examples after it
// (1842713.0 is 333 January 27.5, 1507900.13 is -584 May 28.63), the reform
// (2299159.5 Julian October 4, 2299160.5 Gregorian October 15), and the
// round trip through julian_day for every day from about -37600 to +33600.
TEST(CalendarDateOfJulianDay, MeeusExamplesTheReformAndTheRoundTrip) {
  const JdCase cases[] = {
      {1957, 10, 4.81, 0, 2436116.31, Calendar::gregorian},
      {333, 1, 27.5, 0, 1842713.0, Calendar::julian},
      {-584, 5, 28.63, 0, 1507900.13, Calendar::julian},
      {1582, 10, 4, 0, 2299159.5, Calendar::julian},
      {1582, 10, 15, 0, 2299160.5, Calendar::gregorian},
      {-4712, 1, 1.5, 0, 0, Calendar::julian},
  };
  for (const JdCase& c : cases) {
    const CalendarDate date = calendar_date_of_julian_day(c.jd);
    EXPECT_EQ(date.year, c.year) << c.jd;
    EXPECT_EQ(date.month, c.month) << c.jd;
    EXPECT_NEAR(date.day, c.day, 1e-6) << c.jd;
  }
  long wrong = 0;
  for (double jd = -12000000.5; jd < 14000000; jd += 1) {
    const CalendarDate date = calendar_date_of_julian_day(jd);
    const bool whole = date.day == std::floor(date.day) && date.day >= 1 &&
                       date.day <= month_length(date.year, date.month) + 1 && date.month >= 1 &&
                       date.month <= 12;
    if (!whole || julian_day(date, 0).jd != jd) {
      if (++wrong <= 5)
        ADD_FAILURE() << "jd " << jd << ": " << date.year << "-" << date.month << "-" << date.day;
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace velmorand
