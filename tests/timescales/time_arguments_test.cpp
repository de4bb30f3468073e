// Clock arithmetic, the UT1/TDT clock conversion and the time
// arguments of the instant.
#include "timescales/time_arguments.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace velmorand {
namespace {

void expect_clock(const ClockTime& t, double h, double m, double s, const char* what) {
  EXPECT_EQ(t.hour, h) << what;
  EXPECT_EQ(t.minute, m) << what;
  EXPECT_NEAR(t.second, s, 1e-12) << what;
}

TEST(AddSecondsToHms, CarriesIntoTheNextAndThePreviousDay) {
  HmsSum a = add_seconds_to_hms({23, 59, 30}, 65);
  expect_clock(a.time, 0, 0, 35, "23:59:30 + 65 s");
  EXPECT_EQ(a.day_carry, 1);

  HmsSum b = add_seconds_to_hms({0, 0, 30}, -65);
  expect_clock(b.time, 23, 59, 25, "00:00:30 - 65 s");
  EXPECT_EQ(b.day_carry, -1);

  HmsSum c = add_seconds_to_hms({12, 0, 0}, 7300);
  expect_clock(c.time, 14, 1, 40, "12:00:00 + 7300 s");
  EXPECT_EQ(c.day_carry, 0);
}

TEST(AddSecondsToHms, OneStepForAnySizeAndFractionsStayInSeconds) {
  HmsSum a = add_seconds_to_hms({10, 20, 30.25}, 0.5);
  expect_clock(a.time, 10, 20, 30.75, "fraction");
  EXPECT_EQ(a.day_carry, 0);
  // Two days and a bit forward and back.
  HmsSum b = add_seconds_to_hms({1, 0, 0}, 2 * 86400 + 3661);
  expect_clock(b.time, 2, 1, 1, "+2 d 1 h 1 min 1 s");
  EXPECT_EQ(b.day_carry, 2);
  HmsSum c = add_seconds_to_hms({1, 0, 0}, -(2 * 86400 + 3661));
  expect_clock(c.time, 23, 58, 59, "-2 d 1 h 1 min 1 s");
  EXPECT_EQ(c.day_carry, -3);
  // An unnormalised typed time is normalised too.
  HmsSum d = add_seconds_to_hms({23, 75, 0}, 0);
  expect_clock(d.time, 0, 15, 0, "23:75");
  EXPECT_EQ(d.day_carry, 1);
}

TEST(AddSecondsToHms, ResultRanges) {
  for (double delta = -200000; delta <= 200000; delta += 997.3) {
    const HmsSum s = add_seconds_to_hms({13, 14, 15.5}, delta);
    EXPECT_GE(s.time.hour, 0);
    EXPECT_LT(s.time.hour, 24);
    EXPECT_GE(s.time.minute, 0);
    EXPECT_LT(s.time.minute, 60);
    EXPECT_GE(s.time.second, 0);
    EXPECT_LT(s.time.second, 60);
    EXPECT_EQ(s.day_carry, std::floor(s.day_carry));
    // Nothing is lost: the day, clock and carry give back the sum.
    const double before = 13 * 3600 + 14 * 60 + 15.5 + delta;
    const double after =
        s.day_carry * 86400 + s.time.hour * 3600 + s.time.minute * 60 + s.time.second;
    EXPECT_NEAR(after, before, 1e-9) << delta;
  }
}

TEST(ConvertClocks, Ut1TypedMovesTheTdtClock) {
  const ConvertedClocks c = convert_clocks(TimeScale::ut1, 65, {23, 59, 30});
  expect_clock(c.ut1, 23, 59, 30, "UT1 as typed");
  expect_clock(c.tdt, 0, 0, 35, "TDT converted");
  EXPECT_EQ(c.clock_day_carry, 1);
}

TEST(ConvertClocks, TdtTypedMovesTheUt1Clock) {
  const ConvertedClocks c = convert_clocks(TimeScale::tdt, 65, {0, 0, 30});
  expect_clock(c.ut1, 23, 59, 25, "UT1 converted");
  expect_clock(c.tdt, 0, 0, 30, "TDT as typed");
  EXPECT_EQ(c.clock_day_carry, -1);
}

// The whole chain of one pass: typed clock on both clocks, conversion, time
// arguments.
TimeArguments pass(double year, double month, double day, TimeScale scale, ClockTime typed,
                   double delta_t) {
  const ConvertedClocks c = convert_clocks(scale, delta_t, typed);
  return compute_time_arguments({year, month, day}, scale, c);
}

// 2004 September 30.0 is Julian day 2453278.5 (ERFA's eraCal2jd); J2000.0 is
// JD 2451545.0, 1734 days before noon of that date; TDT is 64.57 s later.
TEST(TimeArguments, ANoonOfUt1AndTheSameInstantOnTdt) {
  const TimeArguments t = pass(2004, 9, 30, TimeScale::ut1, {12, 0, 0}, 64.57);
  EXPECT_EQ(t.ut1_day_fraction, 0.5);
  EXPECT_EQ(t.jd_ut1, 2453279.0);
  EXPECT_NEAR(t.jde, 2453279.000747338, 5e-10);
  EXPECT_EQ(t.calendar, Calendar::gregorian);
  EXPECT_NEAR(t.tdt_day_fraction, (12 + 1 / 60.0 + 4.57 / 3600) / 24, 1e-15);
  EXPECT_EQ(t.days_ut1, 1734);
  EXPECT_EQ(t.centuries_ut1, 1734 / 36525.0);
  EXPECT_NEAR(t.days_tdt, 1734.000747337963, 5e-10);  // 1734 days and 64.57 s
  EXPECT_NEAR(t.centuries_tdt, 0.047474353109869, 2e-14);

  // The same instant typed on TDT: the UT1 clock is the derived one.
  const TimeArguments u = pass(2004, 9, 30, TimeScale::tdt, {12, 1, 4.57}, 64.57);
  EXPECT_NEAR(u.jd_ut1, 2453279.0, 5e-10);
  EXPECT_NEAR(u.jde, t.jde, 5e-10);
  EXPECT_EQ(u.calendar, Calendar::gregorian);
}

TEST(TimeArguments, CarryEntersOnlyTheConvertedJulianDay) {
  // UT1 23:59:30 + 65 s: the TDT clock is 00:00:35 of the next day.
  const TimeArguments a = pass(2004, 9, 30, TimeScale::ut1, {23, 59, 30}, 65);
  EXPECT_NEAR(a.tdt_day_fraction, 35 / 86400.0, 1e-15);  // the fraction stays in 0..1
  // 2004 September 30.0 is Julian day 2453278.5.
  EXPECT_NEAR(a.jd_ut1, 2453279.499652778, 5e-10);  // + 23:59:30
  EXPECT_NEAR(a.jde, 2453279.500405093, 5e-10);     // October 1 + 00:00:35
  EXPECT_NEAR((a.jde - a.jd_ut1) * 86400, 65, 1e-4);

  // TDT 00:00:30 - 65 s: the UT1 clock is 23:59:25 of the day before.
  const TimeArguments b = pass(2004, 9, 30, TimeScale::tdt, {0, 0, 30}, 65);
  EXPECT_NEAR(b.ut1_day_fraction, (23 * 3600 + 59 * 60 + 25) / 86400.0, 1e-15);
  EXPECT_NEAR(b.jd_ut1, 2453278.499594907, 5e-10);  // September 29 + 23:59:25
  EXPECT_NEAR(b.jde, 2453278.500347222, 5e-10);     // + 00:00:30
  EXPECT_NEAR((b.jde - b.jd_ut1) * 86400, 65, 1e-4);
}

// jde - jd_ut1 = Delta T / 86400 to within rounding, for every typed time, near
// midnight too, and for a Delta T of several hours.
TEST(TimeArguments, JulianDaysDifferByDeltaT) {
  const ClockTime times[] = {{0, 0, 0},  {0, 0, 30},     {0, 0, 59.9},   {0, 1, 4.57},
                             {12, 0, 0}, {23, 59, 30},   {23, 59, 59.9}, {23, 0, 0},
                             {1, 30, 0}, {22, 15, 10.5}, {5, 5, 5}};
  const double deltas[] = {0, 64.57, 65, -65, 3600 * 5.5, -3600 * 4.25, 3 * 3600 + 0.5};
  double worst = 0;
  for (const TimeScale scale : {TimeScale::ut1, TimeScale::tdt}) {
    for (const ClockTime& typed : times) {
      for (double delta_t : deltas) {
        const TimeArguments t = pass(1987, 4, 10, scale, typed, delta_t);
        const double error = (t.jde - t.jd_ut1) - delta_t / 86400;
        worst = std::fmax(worst, std::fabs(error));
        EXPECT_NEAR(error, 0, 2e-9)
            << (scale == TimeScale::ut1 ? "UT1 " : "TDT ") << typed.hour << ":" << typed.minute
            << ":" << typed.second << " dT " << delta_t;
        // The typed scale's Julian day is the date (1987 April 10.0, Julian
        // day 2446895.5) plus its clock, unmoved.
        const double typed_jd =
            2446895.5 + (typed.hour * 3600 + typed.minute * 60 + typed.second) / 86400;
        EXPECT_NEAR(scale == TimeScale::ut1 ? t.jd_ut1 : t.jde, typed_jd, 5e-10);
      }
    }
  }
  // The ulp of a Julian day near 2.4e6 is 4.7e-10 days.
  EXPECT_LT(worst, 2e-9);
}

TEST(TimeArguments, CalendarNameOfTheUt1Call) {
  EXPECT_EQ(pass(1582, 10, 4, TimeScale::ut1, {12, 0, 0}, 7200).calendar, Calendar::julian);
  EXPECT_EQ(pass(1582, 10, 15, TimeScale::tdt, {0, 0, 30}, 65).calendar, Calendar::gregorian);
  // 1582 October 4, 23:59:30 UT1 + 65 s: the TDT instant is the next day,
  // 1582 October 15 (Gregorian), one Julian day after October 4.
  const TimeArguments t = pass(1582, 10, 4, TimeScale::ut1, {23, 59, 30}, 65);
  EXPECT_EQ(t.calendar, Calendar::julian);
  EXPECT_NEAR(t.jde, 2299160.5 + 35 / 86400.0, 1e-9);
}

}  // namespace
}  // namespace velmorand
