#include "navigation/parallax_in_altitude.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace velmorand {
namespace {

constexpr double hp_deg = 8.794 / 3600;  // the mean horizontal parallax, 8.794"

// The geocentric level of each event's altitude and its way back: the
// topocentric altitude of that level is the event's altitude, and the level
// lies above it by the parallax there (sin p = sin HP cos h: HP on the
// horizon, 8.794" cos 18 deg = 8.3637" at -18 degrees, 0 at the zenith,
// worked by hand).
TEST(ParallaxInAltitude, GeocentricLevelOfATopocentricAltitudeAndBack) {
  struct Case {
    double topocentric_deg, parallax_arcsec;
  };
  const Case cases[] = {{-50.0 / 60, 8.7931}, {-6, 8.7459}, {-12, 8.6019}, {-18, 8.3637},
                        {0, 8.794},           {45, 6.2181}, {90, 0}};
  for (const Case& c : cases) {
    const double level = geocentric_altitude_for_topocentric_deg(c.topocentric_deg, hp_deg);
    EXPECT_NEAR((level - c.topocentric_deg) * 3600, c.parallax_arcsec, 1e-4) << c.topocentric_deg;
    // Two fixed-point steps leave the level within 1e-7" of the root.
    EXPECT_NEAR(topocentric_altitude_deg(level, hp_deg), c.topocentric_deg, 1e-7 / 3600)
        << c.topocentric_deg;
    EXPECT_NEAR(parallax_in_altitude_deg(level, hp_deg) * 3600, c.parallax_arcsec, 1e-4);
  }
}

}  // namespace
}  // namespace velmorand
