#include "text/number_format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <random>
#include <vector>

namespace velmorand {
namespace {

const double inf = std::numeric_limits<double>::infinity();
const double nan_value = std::numeric_limits<double>::quiet_NaN();

// Masks of digits: rounding at the last kept decimal, leading zeros of a "0"
// mask, the sign's position, and the "%" of a value too wide for its field.
TEST(MaskedNumber, RoundingPaddingSignsAndOverflow) {
  struct Case {
    const char* mask;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {"#.#####", 0.5, "0.50000"},
      {"#.#####", 1.25, "1.25000"},
      {"##### ", 2004, " 2004 "},
      {"0# ", 7, "07 "},
      {"## ", 12, "12 "},
      {"###.#", -5, " -5.0"},
      {"##.#", 59.97, "60.0"},   // the mask rounds, it does not carry
      {"0#.#", 9.97, "0%10.0"},  // two whole digits overflow the "0"-mask
      {"########.######", 2453279.0, " 2453279.000000"},
      {"########.######", 123456789.5, "%123456789.500000"},
      {"#####.##", -2.7, "   -2.70"},
      {"###.#####", -9.895071, " -9.89507"},
      {"0#'", 5, "05'"},
      {"##", -12.4, "%-12"},  // the sign needs a position too
      {"#", 0.3, "0"},
      {"##.#", -0.04, "-0.0"},    // a negative value rounding to zero keeps its sign
      {"#.#", -0.04, "%-0.0"},    // and its sign takes a position
      {"#.#", -0.0, "0.0"},       // a negative zero is not negative
      {"##.##", 0.125, " 0.13"},  // a half rounds away from zero
      {"##.##", -0.125, "-0.13"},
      {"##", 1e20, "%100000000000000000000"},
      {"##.#", 99.96, "%100.0"},
      {"0#.#", inf, "0%INF"},
      {"##\"", -inf, "%-INF\""},
      {"###.#", nan_value, "%NAN"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(masked_number(c.mask, c.value), c.text) << c.mask << " " << c.value;
}

TEST(MaskedNumber, RoundsOnSixteenSignificantDigits) {
  // 0.285 is 0.28499999999999998 in binary; its 16 digits end in ...5000 and round up.
  EXPECT_EQ(masked_number("#.##", 0.285), "0.29");
  EXPECT_EQ(masked_number("#", 2.5), "3");
  EXPECT_EQ(masked_number("#.######", 1e-300), "0.000000");
  // Huge magnitudes show all their whole digits: 16 significant ones, then zeros.
  EXPECT_EQ(masked_number("###", 1e300), "%1" + std::string(300, '0'));
}

TEST(RoundHalfAway, MatchesTheMasks) {
  EXPECT_EQ(round_half_away(59.96, 1), 60.0);
  EXPECT_EQ(round_half_away(9.96, 1), 10.0);
  EXPECT_EQ(round_half_away(-0.25, 1), -0.3);
  EXPECT_EQ(round_half_away(9.5, 0), 10.0);
  EXPECT_TRUE(std::isinf(round_half_away(inf, 1)));
}

TEST(RoundHalfAway, ToWholeUnitsAgreesWithAMaskNearAndFarFromHalves) {
  // Whole-unit rounding takes a shortcut away from halves; on both sides of
  // it the result must be what a mask of no decimals shows. The values near
  // k + 0.5 are the ones whose 16 digits reach the half (59.49999999999999
  // and 0.49999999999999994 become 59.50000000000000 and 0.5000000000000000).
  std::mt19937_64 random(20261224);
  std::uniform_real_distribution<double> any(-2e6, 2e6);
  std::vector<double> values = {59.49999999999999, 0.49999999999999994, -2.5, 999999.5, 1e6 + 0.5};
  for (int k = 0; k < 20000; ++k) {
    const double v = any(random);
    values.push_back(v);
    const double half = std::floor(v) + 0.5;
    for (double step : {1e-15, 1e-13, 1e-11, 1e-9, 2e-9})
      for (double x : {half - step, half + step, std::nextafter(half, 0.0)}) values.push_back(x);
    values.push_back(std::fmod(v, 60));
  }
  for (double v : values)
    ASSERT_EQ(round_half_away(v, 0), std::strtod(masked_number("##########", v).c_str(), nullptr))
        << std::setprecision(17) << v;
}

TEST(PlainNumber, ShortestDecimalForm) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {40, " 40 "},
      {-5, "-5 "},
      {0, " 0 "},
      {-0.0, " 0 "},
      {0.5, " .5 "},
      {64.57, " 64.57 "},
      {87.6, " 87.6 "},
      {1.0 / 3, " .3333333333333333 "},
      {0.1 + 0.2, " .3 "},  // 17 digits needed: rounded to 16
      {2004, " 2004 "},
      {-0.25, "-.25 "},
      {1e-6, " .000001 "},
      {1.5e-7, " 1.5E-07 "},
      {1e16, " 1E+16 "},
      {9999999999999998, " 9999999999999998 "},
      {-1.25e300, "-1.25E+300 "},
      {inf, " INF "},
      {-inf, "-INF "},
      {nan_value, " NAN "},
  };
  for (const Case& c : cases) EXPECT_EQ(plain_number(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace velmorand
