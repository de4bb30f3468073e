#include "sun/solar_series.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velmorand {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

// The epoch 1900 January 0.5: N = 0, T = 0. ERFA's apparent Sun then
// (tests/reference/erfa_sun.hpp) has the apparent longitude 279.6433786
// degrees (0.85" from the series) and the true obliquity (eraObl80 and
// eraNut80) 23.4516571 (0.57"); the digits here are the series' own, as in
// the two tests that follow.
TEST(SolarSeries, AtTheEpoch1900) {
  const SolarSeriesTerms s = solar_series_terms(2415020.0);
  EXPECT_EQ(s.n_days, 0);
  EXPECT_EQ(s.t_centuries, 0);
  EXPECT_DOUBLE_EQ(s.mean_anomaly_deg, 358.475844);
  EXPECT_DOUBLE_EQ(s.node_deg, 259.183275);
  EXPECT_NEAR(s.result.true_longitude_deg, 279.6446154, 5e-8);
  EXPECT_NEAR(s.result.apparent_longitude_deg, 279.6436138, 5e-8);
  EXPECT_NEAR(s.result.obliquity_deg, 23.4518144, 5e-8);
}

// J2000.0: T = 1. ERFA: apparent longitude 280.3681643 degrees (0.45" from
// the series), true obliquity 23.4376873 (0.46").
TEST(SolarSeries, AtJ2000) {
  const SolarSeries s = solar_position_series(2451545.0);
  EXPECT_NEAR(s.true_longitude_deg, 280.3776442, 5e-8);
  EXPECT_NEAR(s.apparent_longitude_deg, 280.3680380, 5e-8);
  EXPECT_NEAR(s.obliquity_deg, 23.4378142, 5e-8);
}

// JDE 2448908.5 with the six group contributions. ERFA: apparent longitude
// 199.9059914 degrees (1.0" from the series' own apparent longitude), true
// obliquity 23.4401442 (0.58"). No source states the groups' terms: they are
// the series' own.
TEST(SolarSeries, At2448908_5WithGroups) {
  const SolarSeriesTerms s = solar_series_terms(2448908.5);
  EXPECT_NEAR(s.result.true_longitude_deg, 199.9072057, 5e-8);
  EXPECT_NEAR(s.result.apparent_longitude_deg, 199.9062683, 5e-8);
  EXPECT_NEAR(s.result.obliquity_deg, 23.4399827, 5e-8);
  EXPECT_NEAR(s.venus_arcsec, -7.548, 5e-4);
  EXPECT_NEAR(s.mars_arcsec, 2.729, 5e-4);
  EXPECT_NEAR(s.jupiter_arcsec, 4.888, 5e-4);
  EXPECT_NEAR(s.saturn_arcsec, -0.073, 5e-4);
  EXPECT_NEAR(s.moon_arcsec, -1.553, 5e-4);
  EXPECT_NEAR(s.long_period_arcsec, -6.384, 5e-4);
  // Om below 0 here: it is not reduced again.
  EXPECT_LT(s.node_deg, 0);
  EXPECT_GT(s.node_deg, -100.82);
}

// Every mean anomaly of step 5 and the mean longitude of step 2 end within
// one turn.
TEST(SolarSeries, ReducedArgumentsStayWithinOneTurn) {
  for (double jde : {2415020.0, 2433282.5, 2448908.5, 2451545.0, 2469807.25}) {
    const SolarSeriesTerms s = solar_series_terms(jde);
    for (double a : {s.mean_anomaly_deg, s.venus_deg, s.mars_deg, s.jupiter_deg, s.saturn_deg,
                     s.moon_elongation_deg, s.moon_anomaly_deg}) {
      EXPECT_GE(a, 0) << jde;
      EXPECT_LT(a, 360) << jde;
    }
    EXPECT_GE(s.mean_longitude_arcsec, 0) << jde;
    EXPECT_LT(s.mean_longitude_arcsec, 1296000) << jde;
  }
}

// A published example: the June solstice of 1962 at JDE 2437837.39245
// (1962 June 21, 21 h 25 min 08 s TD; Meeus, Astronomical Algorithms, 2nd
// ed., Example 27.a), when the apparent longitude is 90 degrees. Its sum of
// the series is 0.27" from it; ERFA's Sun gives 1.0".
TEST(SolarSeries, JuneSolstice1962) {
  EXPECT_NEAR(solar_position_series(2437837.39245).apparent_longitude_deg, 90, 2.0 / 3600);
}

// The Sun's daily motion in longitude follows Kepler's second law: about
// 61' 10" (1.0194 degrees) a day near perihelion in early January and 57' 12"
// (0.9533 degree) near aphelion in early July. The equation of centre and the
// mean motion both show here. ERFA's apparent Sun over the same year moves
// 1.0197 degrees at most (from January 5) and 0.9534 at least (from July 10).
TEST(SolarSeries, DailyMotionFastestAtPerihelionSlowestAtAphelion) {
  const double jd_2000_january_0 = 2451543.5;
  double fastest = 0, slowest = 360, fastest_day = 0, slowest_day = 0;
  for (int day = 0; day < 366; ++day) {
    const double a = solar_position_series(jd_2000_january_0 + day).true_longitude_deg;
    double motion = solar_position_series(jd_2000_january_0 + day + 1).true_longitude_deg - a;
    if (motion < 0) motion += 360;
    if (motion > fastest) fastest = motion, fastest_day = day;
    if (motion < slowest) slowest = motion, slowest_day = day;
  }
  EXPECT_NEAR(fastest, 1.0194, 0.0005) << fastest;
  EXPECT_NEAR(slowest, 0.9533, 0.0005) << slowest;
  // The perihelion of 2000 fell on January 3 and the aphelion on July 4 (day
  // 186); the Moon's pull on the Earth moves the extremes of the daily motion
  // by up to about a week.
  EXPECT_LE(std::fabs(fastest_day - 3), 8) << fastest_day;
  EXPECT_LE(std::fabs(slowest_day - 186), 8) << slowest_day;
}

// Step 7: 2592000 added, 1296000 taken off while L is greater, so that exactly
// 360 degrees stays and the true longitude can be 360.000139.
TEST(SolarSeries, StepSevenRange) {
  EXPECT_EQ(bring_series_longitude_into_range(0), 1296000);
  EXPECT_EQ(bring_series_longitude_into_range(1296000), 1296000);
  EXPECT_EQ(bring_series_longitude_into_range(-1296000), 1296000);
  EXPECT_EQ(bring_series_longitude_into_range(1296001), 1);
  EXPECT_EQ(bring_series_longitude_into_range(-1), 1295999);
  EXPECT_EQ(bring_series_longitude_into_range(719712.25), 719712.25);
  EXPECT_NEAR((bring_series_longitude_into_range(0) + 0.5) / 3600, 360.000139, 5e-7);
  EXPECT_LE((bring_series_longitude_into_range(0) + 0.5) / 3600, 360.000139);
}

// Beyond 10^6 turns: fmod, a remainder of 0 counting as 1296000; a value not
// above 1296000 after the addition left as it is; non-finite passing through.
TEST(SolarSeries, StepSevenFarOutside) {
  EXPECT_EQ(bring_series_longitude_into_range(1296000.0 * 1e7), 1296000);
  EXPECT_EQ(bring_series_longitude_into_range(1296000.0 * 1e7 + 1024), 1024);
  EXPECT_EQ(bring_series_longitude_into_range(1e300),
            std::fmod(1e300, 1296000.0) == 0 ? 1296000 : std::fmod(1e300, 1296000.0));
  const double big = bring_series_longitude_into_range(3.5e19);
  EXPECT_GT(big, 0);
  EXPECT_LE(big, 1296000);
  // Just inside the stepping range: the loop as written.
  EXPECT_EQ(bring_series_longitude_into_range(1296000.0 * 1e6 - 2592000 + 5), 5);
  // Below the range after the addition: left as it is.
  EXPECT_EQ(bring_series_longitude_into_range(-2592000), 0);
  EXPECT_EQ(bring_series_longitude_into_range(-1e20), -1e20 + 2592000);
  EXPECT_EQ(bring_series_longitude_into_range(inf), inf);
  EXPECT_EQ(bring_series_longitude_into_range(-inf), -inf);
  EXPECT_TRUE(std::isnan(bring_series_longitude_into_range(std::nan(""))));
}

// Absurd instants finish (the equation of centre grows with T^2, so L lands far
// outside one turn); a non-finite jde gives non-finite results.
TEST(SolarSeries, HugeAndNonFiniteInstantsTerminate) {
  for (double jde : {1e12, -1e12, 1e15, -1e15, 1e20, -1e20, 1e300, -1e300}) {
    const SolarSeriesTerms s = solar_series_terms(jde);
    if (std::isfinite(s.result.true_longitude_deg) && s.result.true_longitude_deg > 0) {
      EXPECT_LE(s.result.true_longitude_deg, 360.000139) << jde;
    }
  }
  for (double jde : {inf, -inf, std::nan("")}) {
    const SolarSeries s = solar_position_series(jde);
    EXPECT_FALSE(std::isfinite(s.true_longitude_deg)) << jde;
    EXPECT_FALSE(std::isfinite(s.apparent_longitude_deg)) << jde;
  }
}

// Over two centuries: 0.000138 < true longitude <= 360.000139, and the apparent
// longitude no lower than about -0.0104 degrees.
TEST(SolarSeries, LongitudeRangeOverTwoCenturies) {
  for (double jde = 2415020.5; jde < 2488069.5; jde += 0.73) {
    const SolarSeries s = solar_position_series(jde);
    ASSERT_GT(s.true_longitude_deg, 0.000138) << jde;
    ASSERT_LE(s.true_longitude_deg, 360.000139) << jde;
    ASSERT_GT(s.apparent_longitude_deg, -0.0105) << jde;
    ASSERT_NEAR(s.obliquity_deg, 23.44, 0.02) << jde;
  }
}

// Just after the vernal equinox of 2000 the apparent longitude is slightly
// negative; it is not reduced.
TEST(SolarSeries, ApparentLongitudeNegativeAfterEquinox) {
  bool seen = false;
  for (double jde = 2451623.5; jde < 2451624.5; jde += 0.0005) {
    const SolarSeries s = solar_position_series(jde);
    if (s.true_longitude_deg < 0.005) {
      EXPECT_LT(s.apparent_longitude_deg, 0) << jde;
      EXPECT_GT(s.apparent_longitude_deg, -0.0104) << jde;
      seen = true;
    }
  }
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace velmorand
