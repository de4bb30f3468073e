// Apparent sidereal time for event searches, with its own four-term
// nutation and cubic mean obliquity.
#include "sun/event_sidereal_time.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "timescales/angles.hpp"

namespace velmorand {
namespace {

// The nutation here is the four-term series of Meeus (ch. 22, accurate to
// 0.5" in delta psi and 0.1" in delta epsilon), so its values are its own:
// at J2000.0 ERFA's eraNut80 gives -13.923385" and -5.773808", 0.11" and
// 0.012" from the four terms, and eraEqeq94 -0.851 s against -0.858 s. GMST is
// eraGmst82's (280.460618375 degrees), the mean obliquity eraObl80's
// (84381.448"), and eraGst94 gives 280.457070499 degrees, 0.1" from the GAST
// here.
TEST(EventSiderealTime, AtJ2000) {
  const EventSiderealTime e = event_sidereal_time_terms(2451545.0, 2451545.0);
  EXPECT_NEAR(e.gmst_deg, 280.4606184, 5e-8);
  EXPECT_EQ(e.node_deg, 125.04452);
  EXPECT_EQ(e.sun_mean_longitude_deg, 280.4664567);
  EXPECT_EQ(e.moon_mean_longitude_deg, 218.3165);
  EXPECT_NEAR(e.mean_obliquity_deg, 23.4392911, 5e-8);
  EXPECT_EQ(e.mean_obliquity_deg, 84381.448 / 3600);
  EXPECT_NEAR(e.nutation_longitude_arcsec, -14.0313587, 5e-8);
  EXPECT_NEAR(e.nutation_obliquity_arcsec, -5.7613680, 5e-8);
  EXPECT_EQ(e.true_obliquity_deg, e.mean_obliquity_deg + e.nutation_obliquity_arcsec / 3600);
  EXPECT_NEAR(e.equation_of_equinoxes_deg, -0.0035760, 5e-8);
  EXPECT_NEAR(e.equation_of_equinoxes_deg * 240, -0.858, 5e-4);  // seconds of time
  EXPECT_NEAR(e.gast_deg, 280.4570423, 5e-8);
  EXPECT_NEAR(e.gast_deg / 15, 18.6971362, 5e-8);
  EXPECT_EQ(apparent_sidereal_time_at(2451545.0, 2451545.0), e.gast_deg);
}

// 1987 April 10, 0 h UT (Meeus, Example 12.a: GMST 13 h 10 min 46.3668 s;
// his GAST, 46.1351 s, has his delta psi of -3.788": the four terms give
// -3.8628", and GAST 46.13 s).
TEST(EventSiderealTime, At1987April10) {
  const EventSiderealTime e = event_sidereal_time_terms(2446895.5, 2446895.5006388889);
  EXPECT_NEAR(e.gmst_deg, 197.6931951, 5e-8);
  EXPECT_NEAR(e.gmst_deg / 15 * 3600 - 13 * 3600 - 10 * 60, 46.367, 5e-4);
  EXPECT_NEAR(e.nutation_longitude_arcsec, -3.8628227, 5e-8);
  EXPECT_NEAR(e.gast_deg, 197.6922107, 5e-8);
  EXPECT_NEAR(e.gast_deg / 15 * 3600 - 13 * 3600 - 10 * 60, 46.13, 5e-3);
  EXPECT_EQ(apparent_sidereal_time_at(2446895.5, 2446895.5006388889), e.gast_deg);
}

TEST(EventSiderealTime, UsesUt1ForGmstAndTdtForTheRest) {
  // Moving jde alone changes only the nutation side, moving jd_ut1 alone only GMST.
  const EventSiderealTime a = event_sidereal_time_terms(2451545.0, 2451545.0);
  const EventSiderealTime b = event_sidereal_time_terms(2451545.0, 2451545.0 + 36525);
  const EventSiderealTime c = event_sidereal_time_terms(2451545.5, 2451545.0);
  EXPECT_EQ(b.gmst_deg, a.gmst_deg);
  EXPECT_NE(b.node_deg, a.node_deg);
  EXPECT_EQ(c.node_deg, a.node_deg);
  EXPECT_EQ(c.nutation_longitude_arcsec, a.nutation_longitude_arcsec);
  EXPECT_NE(c.gmst_deg, a.gmst_deg);
}

TEST(EventSiderealTime, CubicSolarLongitudeTermDividesBy49931) {
  // At T = 10 centuries: 280.4664567 + 360007.6983 + 0.03032028 + 1000 / 49931.
  const double jde = 2451545.0 + 365250;
  const EventSiderealTime e = event_sidereal_time_terms(jde, jde);
  const double expected = std::fmod(280.4664567 + 360007.6983 + 0.03032028 + 1000 / 49931.0, 360);
  EXPECT_NEAR(e.sun_mean_longitude_deg, expected, 1e-8);
  // The cubic mean obliquity there.
  EXPECT_NEAR(e.mean_obliquity_deg, (84381.448 - 468.15 - 0.059 + 1.813) / 3600, 1e-12);
}

// GMST a few thousandths of a degree above 0 and a negative equation of the
// equinoxes: the sum just below 0 comes out just below 360, never negative.
TEST(EventSiderealTime, JustBelowZeroWrapsToJustBelow360) {
  // Du with 280.46061837 + 360.98564736629 x Du = 360.002 (the Tu^2 term adds
  // about 1.4e-11 degrees).
  const double du = (360.002 - 280.46061837) / 360.98564736629;
  const double jd = 2451545.0 + du;
  const EventSiderealTime e = event_sidereal_time_terms(jd, jd);
  EXPECT_GT(e.gmst_deg, 0);
  EXPECT_LT(e.gmst_deg, 0.005);
  EXPECT_LT(e.equation_of_equinoxes_deg, -e.gmst_deg);  // the sum is below 0
  EXPECT_NEAR(e.gast_deg, 360 + e.gmst_deg + e.equation_of_equinoxes_deg, 1e-9);
  EXPECT_GT(e.gast_deg, 359.99);
  EXPECT_LT(e.gast_deg, 360);
  EXPECT_EQ(apparent_sidereal_time_at(jd, jd), e.gast_deg);
}

TEST(EventSiderealTime, AlwaysInOneTurn) {
  for (double jd = 2415020.5; jd < 2488069.5; jd += 13.37) {
    const double g = apparent_sidereal_time_at(jd, jd + 0.0008);
    EXPECT_GE(g, 0);
    EXPECT_LT(g, 360);
  }
}

// GMST as the searches formed it before the mean sidereal time was one
// function (earth/sidereal_time.hpp), bit for bit, at instants of either side
// of J2000.0 up to 2.5 million days away, spread evenly on a log scale.
TEST(EventSiderealTime, GmstAsTheSearchesFormedIt) {
  std::mt19937_64 random(31);
  std::uniform_real_distribution<double> log_days(-3, std::log10(2.5e6)), sign(-1, 1);
  for (int i = 0; i < 20000; ++i) {
    const double jd_ut1 = 2451545.0 + std::copysign(std::pow(10.0, log_days(random)), sign(random));
    const double du = jd_ut1 - 2451545.0;
    const double tu = du / 36525;
    ASSERT_EQ(event_sidereal_time_terms(jd_ut1, jd_ut1 + 0.0008).gmst_deg,
              normalize_degrees(280.46061837 + 360.98564736629 * du + 0.000388 * (tu * tu)))
        << jd_ut1;
  }
}

}  // namespace
}  // namespace velmorand
