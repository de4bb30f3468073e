// Greenwich mean and apparent and local apparent sidereal time.
#include "earth/sidereal_time.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "earth/nutation.hpp"
#include "timescales/angles.hpp"
#include "timescales/time_arguments.hpp"

namespace velmorand {
namespace {

// Hours, minutes and seconds of time as degrees.
double hms_deg(double h, double m, double s) {
  return (h + m / 60 + s / 3600) * 15;
}

// Half a thousandth of a second of time, in degrees.
constexpr double half_ms_deg = 0.0005 / 240;

SiderealTime at(double jd_ut1, double jde, double longitude_deg) {
  const double days_ut1 = jd_ut1 - 2451545.0;
  const Nutation n = compute_nutation((jde - 2451545.0) / 36525);
  return compute_sidereal_time({days_ut1, days_ut1 / 36525, n.nutation_longitude_arcsec,
                                n.true_obliquity_deg, longitude_deg});
}

// ERFA at J2000.0 (JD 2451545.0 on UT1 and TT): eraGmst82 280.460618375
// degrees, 18 h 41 min 50.548 s; eraEqeq94 -0.851490 s (this program's 63-term
// nutation gives 0.00014 s less); eraGst94 18 h 41 min 49.697 s. The decimals
// beyond those are this program's own.
TEST(SiderealTime, AtJ2000) {
  const SiderealTime s = at(2451545.0, 2451545.0, 0);
  EXPECT_EQ(s.gmst_deg, 280.46061837);
  EXPECT_EQ(s.gmst_hours, 280.46061837 / 15);
  EXPECT_NEAR(s.gmst_deg, hms_deg(18, 41, 50.548), half_ms_deg);
  EXPECT_NEAR(s.equation_of_equinoxes_sec, -0.851627, 5e-7);
  EXPECT_NEAR(s.equation_of_equinoxes_deg * 240, s.equation_of_equinoxes_sec, 1e-12);
  EXPECT_NEAR(s.gast_deg, 280.457069926, 5e-10);
  EXPECT_NEAR(s.gast_deg, hms_deg(18, 41, 49.697), half_ms_deg);
  EXPECT_EQ(s.last_deg, s.gast_deg);
}

// Meeus, Astronomical Algorithms (2nd ed.), Example 12.a, 1987 April 10 at
// 0 h UT: mean sidereal time 13 h 10 min 46.3668 s, apparent 13 h 10 min
// 46.1351 s. ERFA: eraGmst82 197.693195113 degrees, eraEqeq94 -0.231645 s.
TEST(SiderealTime, At1987April10) {
  const SiderealTime s = at(2446895.5, 2446895.5, 0);
  EXPECT_NEAR(s.gmst_deg, 197.693195092, 5e-10);
  EXPECT_NEAR(s.gmst_deg, hms_deg(13, 10, 46.367), half_ms_deg);
  EXPECT_NEAR(s.equation_of_equinoxes_sec, -0.231683, 5e-7);
  EXPECT_NEAR(s.gast_deg, hms_deg(13, 10, 46.135), half_ms_deg);
}

// Meeus, Example 12.b, 1987 April 10 at 19 h 21 min 00 s UT: mean sidereal
// time 8 h 34 min 57.0896 s. At 75 degrees west ERFA's eraGst94 less 5 h is
// 3 h 34 min 56.853 s.
TEST(SiderealTime, At1987April10_19h21mAt75West) {
  const SiderealTime s = at(2446896.30625, 2446896.30625, -75);
  EXPECT_NEAR(s.gmst_deg, hms_deg(8, 34, 57.090), half_ms_deg);
  EXPECT_NEAR(s.last_deg, 53.736887678, 5e-10);
  EXPECT_NEAR(s.last_deg, hms_deg(3, 34, 56.853), half_ms_deg);
}

// 2004 September 30 at 12 h UT1, TT 64.57 s later: ERFA's eraGmst82 gives
// 12 h 38 min 17.557 s, with eraEqeq94 at TT (-0.60517 s) 12 h 38 min
// 16.951 s; this program's equation of the equinoxes is -0.60523 s.
TEST(SiderealTime, At2004September30WithDeltaT) {
  const ConvertedClocks c = convert_clocks(TimeScale::ut1, 64.57, {12, 0, 0});
  const TimeArguments t = compute_time_arguments({2004, 9, 30}, TimeScale::ut1, c);
  EXPECT_EQ(t.jd_ut1, 2453279.0);
  const Nutation n = compute_nutation(t.centuries_tdt);
  const SiderealTime s = compute_sidereal_time(
      {t.days_ut1, t.centuries_ut1, n.nutation_longitude_arcsec, n.true_obliquity_deg, 0});
  EXPECT_NEAR(s.gmst_deg, hms_deg(12, 38, 17.557), half_ms_deg);
  EXPECT_NEAR(s.gast_deg, hms_deg(12, 38, 16.951), half_ms_deg);
  EXPECT_NEAR(s.equation_of_equinoxes_sec, -0.60523, 5e-6);
}

TEST(SiderealTime, LocalTimeBroughtIntoOneTurn) {
  // GAST 280.457 plus 100 degrees east is above 360.
  const SiderealTime east = at(2451545.0, 2451545.0, 100);
  EXPECT_NEAR(east.last_deg, east.gast_deg + 100 - 360, 1e-9);
  // GAST 197.69 plus 200 degrees west is below 0.
  const SiderealTime west = at(2446895.5, 2446895.5, -200);
  EXPECT_NEAR(west.last_deg, west.gast_deg - 200 + 360, 1e-9);
  for (double lon = -180; lon <= 180; lon += 7.5) {
    const SiderealTime s = at(2453279.0, 2453279.0, lon);
    EXPECT_GE(s.last_deg, 0);
    EXPECT_LT(s.last_deg, 360);
  }
}

TEST(SiderealTime, ApparentTimeBroughtIntoOneTurn) {
  // GMST 0.0001 degrees with a negative equation of the equinoxes of about
  // -0.0036 degrees: GAST is just below 360.
  const SiderealTime t =
      compute_sidereal_time({(360.0001 - 280.46061837) / 360.98564736629, 0, -13.9, 23.44, 0});
  EXPECT_NEAR(t.gmst_deg, 0.0001, 1e-9);
  EXPECT_LT(t.equation_of_equinoxes_deg, 0);
  EXPECT_GT(t.gast_deg, 359.99);
  EXPECT_LT(t.gast_deg, 360);
}

TEST(SiderealTime, NoCubicTerm) {
  // Ten centuries out, the quadratic term alone: 0.000388 x 100 degrees.
  const double days = 365250;
  const SiderealTime s = compute_sidereal_time({days, 10, 0, 23.44, 0});
  double expected = std::fmod(360.98564736629 * days + 280.46061837 + 0.0388, 360);
  EXPECT_NEAR(s.gmst_deg, expected, 1e-7);
}

// The one mean sidereal time against the two sums it replaced, bit for bit:
// (360.98564736629 d + 280.46061837) + 0.000388 T^2 of the observation's
// sidereal time and 280.46061837 + 360.98564736629 d + 0.000388 T^2 of the
// event searches, for days of UT1 of either sign with magnitudes spread
// evenly on a log scale from 0.001 to 2.5 million (about the years -4000 to
// 8800), so that near J2000.0 the constant and the linear term both count
// (there a change of the order of the additions shows in about one case of
// twelve); and the reduced value that compute_sidereal_time keeps
// (tests/sun/event_sidereal_time_test.cpp checks the event searches').
TEST(MeanSiderealTime, EqualsBothFormsItReplaced) {
  std::mt19937_64 random(31);
  std::uniform_real_distribution<double> log_days(-3, std::log10(2.5e6)), sign(-1, 1);
  for (int i = 0; i < 200000; ++i) {
    const double d = std::copysign(std::pow(10.0, log_days(random)), sign(random));
    const double t = d / 36525;
    const double instant_form = (360.98564736629 * d + 280.46061837) + 0.000388 * (t * t);
    const double event_form = 280.46061837 + 360.98564736629 * d + 0.000388 * (t * t);
    const double got = mean_sidereal_time_deg(d, t);
    ASSERT_EQ(got, instant_form) << d;
    ASSERT_EQ(got, event_form) << d;
    if (i % 100 == 0) {
      ASSERT_EQ(compute_sidereal_time({d, t, 0, 23.44, 0}).gmst_deg,
                normalize_degrees(instant_form))
          << d;
    }
  }
}

}  // namespace
}  // namespace velmorand
