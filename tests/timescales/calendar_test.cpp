// The Gregorian leap-year rule, the month lengths and the day after a date,
// against the proleptic Gregorian calendar of the C++ standard library
// (std::chrono's year, year_month_day_last and sys_days), which the program
// does not use.
#include "timescales/calendar.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace velmorand {
namespace {

namespace chrono = std::chrono;

// The standard library's date as a CalendarDate.
CalendarDate from_chrono(const chrono::year_month_day& d) {
  return {static_cast<double>(static_cast<int>(d.year())),
          static_cast<double>(static_cast<unsigned>(d.month())),
          static_cast<double>(static_cast<unsigned>(d.day()))};
}

// Every year from -3000 to 3000 and a few beyond: the flag is 1 exactly for
// std::chrono's leap years, and February has 29 days exactly then; every
// month's length is the standard library's last day of that month.
TEST(Calendar, LeapYearsAndMonthLengthsAsTheStandardLibraryCountsThem) {
  for (int y = -3000; y <= 3000; ++y) {
    const chrono::year year{y};
    EXPECT_EQ(gregorian_leap_year_flag(y), year.is_leap() ? 1 : 0) << y;
    for (unsigned m = 1; m <= 12; ++m) {
      const chrono::year_month_day_last last{year / chrono::month{m} / chrono::last};
      EXPECT_EQ(month_length(y, m), static_cast<int>(static_cast<unsigned>(last.day())))
          << y << "-" << m;
    }
  }
  for (int y : {-32767, -30000, -10000, 9999, 10000, 30000, 32000, 32767})
    EXPECT_EQ(gregorian_leap_year_flag(y), chrono::year{y}.is_leap() ? 1 : 0) << y;
}

// The century rules by name, and years the dialog can be given that are no
// whole numbers (the date check refuses them afterwards): a fraction, NaN and
// the infinities count as no leap year.
TEST(Calendar, CenturyRulesAndYearsThatAreNoWholeNumbers) {
  const struct {
    double year;
    double flag;
  } cases[] = {
      {2004, 1},
      {2001, 0},
      {1900, 0},
      {2000, 1},
      {1600, 1},
      {1700, 0},
      {2100, 0},
      {0, 1},
      {-4, 1},
      {-1, 0},
      {-100, 0},
      {-400, 1},
      {1500, 0},    // Gregorian before 1582
      {2004.5, 0},  // a fraction
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {std::numeric_limits<double>::infinity(), 0},
      {-std::numeric_limits<double>::infinity(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(gregorian_leap_year_flag(c.year), c.flag) << c.year;
  EXPECT_EQ(month_length(1900, 2), 28);
  EXPECT_EQ(month_length(2000, 2), 29);
  EXPECT_EQ(month_length(2000, 13), 31);  // any other month number
}

// Each day from -3000 January 1 to 3000 December 31 is followed by the
// standard library's next day (sys_days + 1): month ends, year ends and the
// Februaries of leap and common years and of the centuries.
TEST(Calendar, NextDayWalksTheCalendarDayByDay) {
  chrono::sys_days day = chrono::year{-3000} / 1 / 1;
  const chrono::sys_days end = chrono::year{3000} / 12 / 31;
  CalendarDate date = from_chrono(day);
  int wrong = 0;
  while (day < end && wrong < 10) {
    day += chrono::days{1};
    date = next_day(date);
    const CalendarDate want = from_chrono(day);
    if (date.year != want.year || date.month != want.month || date.day != want.day) {
      ADD_FAILURE() << "after " << want.year << "-" << want.month << "-" << want.day - 1 << " came "
                    << date.year << "-" << date.month << "-" << date.day;
      date = want;
      ++wrong;
    }
  }
}

// Named turns, and the days the walk does not reach: day 0 (the dialog's last
// day of the month before) is followed by day 1, and a fraction of a day stays
// within the month and is dropped at its turn.
TEST(Calendar, NextDayAtTheTurnsAndForDayZeroAndFractions) {
  const struct {
    CalendarDate date, next;
  } cases[] = {
      {{2004, 2, 28}, {2004, 2, 29}},   {{2004, 2, 29}, {2004, 3, 1}},
      {{2003, 2, 28}, {2003, 3, 1}},    {{1900, 2, 28}, {1900, 3, 1}},
      {{2000, 2, 28}, {2000, 2, 29}},   {{2026, 4, 30}, {2026, 5, 1}},
      {{2026, 1, 31}, {2026, 2, 1}},    {{2026, 12, 31}, {2027, 1, 1}},
      {{-1, 12, 31}, {0, 1, 1}},        {{2026, 3, 0}, {2026, 3, 1}},
      {{2026, 1, 3.5}, {2026, 1, 4.5}}, {{2026, 1, 30.5}, {2026, 2, 1}},
  };
  for (const auto& c : cases) {
    const CalendarDate got = next_day(c.date);
    EXPECT_EQ(got.year, c.next.year) << c.date.year << "-" << c.date.month << "-" << c.date.day;
    EXPECT_EQ(got.month, c.next.month) << c.date.year << "-" << c.date.month << "-" << c.date.day;
    EXPECT_EQ(got.day, c.next.day) << c.date.year << "-" << c.date.month << "-" << c.date.day;
  }
}

}  // namespace
}  // namespace velmorand

namespace velmorand {
namespace {

// The day before, walked back from 3000 to -3000 against the standard
// library's proleptic Gregorian calendar; day 0 (the last day of the month
// before) goes back to the day before that.
TEST(Calendar, PreviousDayWalksTheCalendarBackDayByDay) {
  chrono::sys_days day = chrono::year{3000} / 12 / 31;
  const chrono::sys_days end = chrono::year{-3000} / 1 / 1;
  CalendarDate date = from_chrono(day);
  int wrong = 0;
  while (day > end && wrong < 10) {
    day -= chrono::days{1};
    date = previous_day(date);
    const CalendarDate want = from_chrono(day);
    if (date.year != want.year || date.month != want.month || date.day != want.day) {
      ADD_FAILURE() << "before " << want.year << "-" << want.month << "-" << want.day + 1
                    << " came " << date.year << "-" << date.month << "-" << date.day;
      date = want;
      ++wrong;
    }
  }
  const CalendarDate before_day_zero = previous_day({2024, 3, 0});
  EXPECT_EQ(before_day_zero.month, 2);
  EXPECT_EQ(before_day_zero.day, 28);  // day 0 of March 2024 is February 29
}

}  // namespace
}  // namespace velmorand
