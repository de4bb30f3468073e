#include "sun/solar_elements.hpp"

#include <gtest/gtest.h>

namespace velmorand {
namespace {

SolarElements at_jde(double jde) {
  const double days = jde - 2451545.0;
  return compute_solar_elements(days);
}

// The epoch itself, days_tdt = 0 and T = 0: the mean anomaly and the
// eccentricity are the constants of Meeus's eqs. 25.3 and 25.4 (357.52911
// degrees, cut to four decimals here, and 0.016708634). ERFA's geometric
// distance of the Sun then (eraEpv00) is 0.98332767 AU, 1.9e-5 AU from the
// elliptic orbit's R; the further digits are this program's own.
TEST(SolarElements, AtTheEpoch) {
  const SolarElements e = compute_solar_elements(0);
  EXPECT_DOUBLE_EQ(e.sun_mean_anomaly_deg, 357.5291);
  EXPECT_DOUBLE_EQ(e.earth_orbit_eccentricity, 0.016708634);
  EXPECT_NEAR(e.sun_equation_of_centre_deg, -0.0843019, 5e-8);
  EXPECT_NEAR(e.sun_true_anomaly_deg, 357.4447981, 5e-8);
  EXPECT_NEAR(e.sun_distance_au, 0.9833084, 5e-8);
}

// JDE 2448908.5 (1992 October 13.0 TD), where the raw mean anomaly is
// negative: Meeus, Astronomical Algorithms (2nd ed.), Example 25.a, gives
// M = 278.99397 and C = -1.89732 degrees and R = 0.99766 AU; the mean
// anomaly here, from days rather than centuries, is 1.4e-5 degree from his.
// The digits beyond his are this program's own.
TEST(SolarElements, At2448908_5) {
  const SolarElements e = at_jde(2448908.5);
  EXPECT_NEAR(e.sun_mean_anomaly_deg, 278.9939557, 5e-8);
  EXPECT_NEAR(e.sun_equation_of_centre_deg, -1.8973210, 5e-8);
  EXPECT_NEAR(e.sun_true_anomaly_deg, 277.0966347, 5e-8);
  EXPECT_NEAR(e.sun_distance_au, 0.9976620, 5e-8);
  // The unrounded R that the Sun's distance of tests/sun/sun_place_test.cpp comes from.
  EXPECT_NEAR(e.sun_distance_au, 0.99766195228660, 5e-14);
}

// M and the true anomaly are reduced into 0..360; e is near 0.0167.
TEST(SolarElements, RangesOverTwoCenturies) {
  double r_min = 2, r_max = 0;
  for (double jde = 2415020.5; jde < 2488069.5; jde += 3.7) {
    const SolarElements e = at_jde(jde);
    ASSERT_GE(e.sun_mean_anomaly_deg, 0);
    ASSERT_LT(e.sun_mean_anomaly_deg, 360);
    ASSERT_GE(e.sun_true_anomaly_deg, 0);
    ASSERT_LT(e.sun_true_anomaly_deg, 360);
    ASSERT_NEAR(e.earth_orbit_eccentricity, 0.0167, 0.0001);
    ASSERT_LE(std::abs(e.sun_equation_of_centre_deg), 1.92);
    r_min = std::min(r_min, e.sun_distance_au);
    r_max = std::max(r_max, e.sun_distance_au);
  }
  // Perihelion about 0.9833 AU, aphelion about 1.0167 AU.
  EXPECT_NEAR(r_min, 0.9833, 0.0003);
  EXPECT_NEAR(r_max, 1.0167, 0.0003);
}

}  // namespace
}  // namespace velmorand
