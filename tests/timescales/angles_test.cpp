// The angle and time helpers, with their edge cases and their terminating
// behaviour for non-finite and huge inputs.
#include "timescales/angles.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "timescales/constants.hpp"

namespace velmorand {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

TEST(NormalizeDegrees, WholeTurnsComeOffIntoZeroUpTo360) {
  EXPECT_EQ(normalize_degrees(360), 0);
  EXPECT_EQ(normalize_degrees(-90), 270);
  EXPECT_EQ(normalize_degrees(725.5), 5.5);
  EXPECT_EQ(normalize_degrees(-720), 0);
  EXPECT_EQ(normalize_degrees(0), 0);
}

TEST(NormalizeDegrees, TinyNegativeGivesExactly360) {
  // x + 360 is not representable below 360 for |x| below about 3e-14.
  EXPECT_EQ(normalize_degrees(-1e-15), 360);
  EXPECT_LT(normalize_degrees(-1e-10), 360);
  EXPECT_GT(normalize_degrees(-1e-10), 359.9999);
}

TEST(NormalizeDegrees, StaysInRangeForLargeValues) {
  for (double x : {1e6 + 0.25, -1e6 - 0.25, 1e12 + 0.5, -1e12 - 0.5, 1e20, -1e20}) {
    const double r = normalize_degrees(x);
    EXPECT_GE(r, 0) << x;
    EXPECT_LE(r, 360) << x;
  }
  EXPECT_NEAR(normalize_degrees(1e6 + 0.25), 280.25, 1e-9);  // 1e6 = 2777 x 360 + 280
}

TEST(NormalizeHours, WholeDaysComeOffAndExactly24Stays) {
  EXPECT_EQ(normalize_hours(-1), 23);
  EXPECT_EQ(normalize_hours(24), 24);  // exactly 24 stays 24
  EXPECT_EQ(normalize_hours(24.5), 0.5);
  EXPECT_EQ(normalize_hours(49), 1);
  EXPECT_EQ(normalize_hours(0), 0);
}

TEST(NormalizeRadians, WholeTurnsComeOffAndExactlyTwoPiStays) {
  const double turn = 2 * pi;
  EXPECT_EQ(normalize_radians(-0.5), turn - 0.5);
  EXPECT_EQ(normalize_radians(7), 7 - turn);
  EXPECT_EQ(normalize_radians(turn), turn);  // exactly 2 pi stays 2 pi
  EXPECT_EQ(normalize_radians(0), 0);
}

// Every input terminates; non-finite values pass through and
// values far beyond 10^6 turns are reduced with fmod.
TEST(NormalizeSteppedLoops, NonFiniteAndHugeInputsTerminate) {
  EXPECT_EQ(normalize_hours(inf), inf);
  EXPECT_EQ(normalize_hours(-inf), -inf);
  EXPECT_TRUE(std::isnan(normalize_hours(nan)));
  EXPECT_EQ(normalize_radians(inf), inf);
  EXPECT_EQ(normalize_radians(-inf), -inf);
  EXPECT_TRUE(std::isnan(normalize_radians(nan)));
  for (double x : {1e300, -1e300, 1e30, -1e30, 1e9, -1e9, std::numeric_limits<double>::max(),
                   -std::numeric_limits<double>::max()}) {
    const double h = normalize_hours(x);
    EXPECT_GE(h, 0) << x;
    EXPECT_LE(h, 24) << x;
    const double r = normalize_radians(x);
    EXPECT_GE(r, 0) << x;
    EXPECT_LE(r, 2 * pi) << x;
  }
  // Within 10^6 turns the loop runs as written: 999999 turns and a bit.
  EXPECT_NEAR(normalize_hours(24.0 * 999999 + 3.5), 3.5, 1e-8);
  EXPECT_NEAR(normalize_hours(-24.0 * 999999 - 3.5), 20.5, 1e-8);
}

TEST(FractionalPart, IsTheValueLessItsFloor) {
  EXPECT_EQ(fractional_part(2.75), 0.75);
  EXPECT_EQ(fractional_part(-2.25), 0.75);
  EXPECT_EQ(fractional_part(3), 0);
  EXPECT_EQ(fractional_part(-0.25), 0.75);
}

TEST(SinDegrees, ShortenedFactor) {
  // 3.4e-14 below 0.5 because the factor is cut after 15 significant digits.
  EXPECT_EQ(sin_degrees(30), 0.4999999999999664);
  EXPECT_EQ(sin_degrees(90), 1);
  EXPECT_EQ(sin_degrees(0), 0);
}

TEST(InverseSineAndCosine, KnownAnglesAndTheLimitStaysFinite) {
  EXPECT_DOUBLE_EQ(arcsine(0.5), pi / 6);
  EXPECT_DOUBLE_EQ(arcsine(-0.5), -pi / 6);
  EXPECT_EQ(arcsine(0), 0);
  EXPECT_DOUBLE_EQ(arccosine(0.5), pi / 3);
  EXPECT_EQ(arccosine(0), pi / 2);
  EXPECT_DOUBLE_EQ(arccosine(-0.5), 2 * pi / 3);
  // The callers' limit keeps the quotient finite.
  EXPECT_TRUE(std::isfinite(arcsine(inverse_trig_limit)));
  EXPECT_TRUE(std::isfinite(arccosine(-inverse_trig_limit)));
  EXPECT_NEAR(arcsine(inverse_trig_limit), pi / 2, 2e-6);
}

TEST(FullCircleArctangent, NineCases) {
  struct Case {
    double y, x, expected;
  };
  const Case cases[] = {
      {1, 1, pi / 4}, {1, -1, 3 * pi / 4}, {-1, -1, 5 * pi / 4}, {-1, 1, 7 * pi / 4}, {0, -1, pi},
      {0, 1, 0},      {1, 0, pi / 2},      {-1, 0, 3 * pi / 2},  {0, 0, 0},
  };
  for (const Case& c : cases) {
    const double a = full_circle_arctangent(c.y, c.x);
    EXPECT_NEAR(a, c.expected, 1e-15) << "y=" << c.y << " x=" << c.x;
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 2 * pi);
  }
  // Exact forms where only one operation is involved.
  EXPECT_EQ(full_circle_arctangent(0, -1), pi);
  EXPECT_EQ(full_circle_arctangent(1, 0), pi / 2);
  EXPECT_EQ(full_circle_arctangent(-1, 0), 3 * pi / 2);
}

TEST(FullCircleArctangent, TinyNegativeYGivesTwoPi) {
  EXPECT_EQ(full_circle_arctangent(-1e-17, 1), 2 * pi);
}

TEST(FullCircleArctangent, NaNCoordinateGivesNaN) {
  EXPECT_TRUE(std::isnan(full_circle_arctangent(nan, 1)));
  EXPECT_TRUE(std::isnan(full_circle_arctangent(1, nan)));
  EXPECT_TRUE(std::isnan(full_circle_arctangent(nan, 0)));
  EXPECT_TRUE(std::isnan(full_circle_arctangent(0, nan)));
}

}  // namespace
}  // namespace velmorand
