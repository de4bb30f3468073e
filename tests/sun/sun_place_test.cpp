#include "sun/sun_place.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace velmorand {
namespace {

// The Sun of 1992 October 13.0 TD (Meeus's Example 25.a instant), from the
// series' true longitude with the unrounded radius vector of the same instant
// (the distance below comes from it, not from R rounded to 0.9976620). ERFA's
// apparent Sun of that instant (tests/reference/erfa_sun.hpp) has the
// apparent longitude 199.9059914 degrees, RA 13 h 13 min 30.750 s and
// declination -7.7838138 degrees: these are 0.26", 0.04 s and 0.7" from it.
// The semi-diameter is 959.63" / R, the horizontal parallax 8.794" / R and the
// distance R times 149597870.61 km, this program's constants; the digits are
// its own.
TEST(SunPlace, SunOf1992October13) {
  const SunPlace p =
      compute_sun_place({199.9072057, 0.99766195228660, 15.908, 23.4402283, 0, 0, 0});
  EXPECT_NEAR(p.sun_apparent_longitude_deg, 199.9059196, 5e-8);
  EXPECT_NEAR(p.sun_ra_hours, 13.2251980, 5e-8);
  // 13 h 13 min 30.71 s
  EXPECT_NEAR((p.sun_ra_hours - 13) * 3600 - 13 * 60, 30.71, 0.005);
  EXPECT_NEAR(p.sun_dec_deg, -7.7840037, 5e-8);
  EXPECT_EQ(p.sun_dec_hemisphere, Hemisphere::south);
  EXPECT_NEAR(p.sun_semidiameter_deg * 3600, 961.88, 0.005);
  EXPECT_NEAR(p.sun_distance_km, 149248103.65, 0.005);
  EXPECT_NEAR(p.sun_horizontal_parallax_deg * 3600, 8.81, 0.005);
}

// With R rounded to 0.9976620 (as Meeus prints it) the formula gives
// 149248110.79 km.
TEST(SunPlace, DistanceWithRoundedR) {
  const SunPlace p = compute_sun_place({199.9072057, 0.9976620, 15.908, 23.4402283, 0, 0, 0});
  EXPECT_NEAR(p.sun_distance_km, 149248110.79, 0.005);
  EXPECT_NEAR(p.sun_apparent_longitude_deg, 199.9059196, 5e-8);
}

// Inputs that put the apparent longitude at exactly 0 (the aberration at R = 1
// cancels the true longitude), so RA = 0, dec = 0 and GHA = GAST exactly.
SunPlace at_origin(double gast_deg, double ut1_day_fraction, double longitude_deg) {
  return compute_sun_place({0.005691611, 1.0, 0, 23.44, gast_deg, ut1_day_fraction, longitude_deg});
}

TEST(SunPlace, DeclinationExactlyZeroIsNorth) {
  const SunPlace p = at_origin(0, 0, 0);
  EXPECT_EQ(p.sun_apparent_longitude_deg, 0);
  EXPECT_EQ(p.sun_ra_hours, 0);
  EXPECT_EQ(p.sun_dec_deg, 0);
  EXPECT_EQ(p.sun_dec_hemisphere, Hemisphere::north);
}

TEST(SunPlace, SmallNegativeDeclinationIsSouth) {
  const SunPlace p = compute_sun_place({0.005691611 - 1e-9, 1.0, 0, 23.44, 0, 0, 0});
  EXPECT_LT(p.sun_dec_deg, 0);
  EXPECT_EQ(p.sun_dec_hemisphere, Hemisphere::south);
  // RA just below 24 h, kept in 0..24.
  EXPECT_GT(p.sun_ra_hours, 23.99);
  EXPECT_LE(p.sun_ra_hours, 24);
}

TEST(SunPlace, EquationOfTimeFolds) {
  EXPECT_EQ(fold_equation_of_time(1454), 14);
  EXPECT_EQ(fold_equation_of_time(1426), -14);
  EXPECT_EQ(fold_equation_of_time(-1426), 14);
  EXPECT_EQ(fold_equation_of_time(20), 20);
  EXPECT_EQ(fold_equation_of_time(-20), -20);
  EXPECT_EQ(fold_equation_of_time(5.5), 5.5);
  // Once each way: 21 - 1440 = -1419 is below -20, so 1440 comes back on.
  EXPECT_EQ(fold_equation_of_time(21), 21);
  EXPECT_EQ(fold_equation_of_time(3000), 3000 - 1440);
  EXPECT_EQ(fold_equation_of_time(-3000), -3000 + 1440);

  // 0 h UT1 with GHA 183.5 gives the raw 1454, folded to +14 minutes;
  // 12 h with GHA 356.5 gives 1426, folded to -14.
  const SunPlace a = at_origin(183.5, 0, 0);
  EXPECT_EQ(a.sun_gha_deg, 183.5);
  EXPECT_EQ(a.equation_of_time_min, 14);
  const SunPlace b = at_origin(356.5, 0.5, 0);
  EXPECT_EQ(b.sun_gha_deg, 356.5);
  EXPECT_EQ(b.equation_of_time_min, -14);
}

TEST(SunPlace, HourAngles) {
  EXPECT_EQ(at_origin(350, 0, 20).sun_lha_deg, 10);
  EXPECT_EQ(at_origin(10, 0, -20).sun_lha_deg, 350);
  EXPECT_EQ(at_origin(10, 0, 20).sun_lha_deg, 30);
  // Exactly 360 stays; 0 stays.
  EXPECT_EQ(at_origin(340, 0, 20).sun_lha_deg, 360);
  EXPECT_EQ(at_origin(20, 0, -20).sun_lha_deg, 0);
  // One fold each way only.
  EXPECT_EQ(at_origin(350, 0, 400).sun_lha_deg, 390);
  EXPECT_EQ(at_origin(10, 0, -400).sun_lha_deg, -30);
  // GHA reduced into 0 <= GHA < 360.
  EXPECT_EQ(at_origin(-90, 0, 0).sun_gha_deg, 270);
  EXPECT_EQ(at_origin(360, 0, 0).sun_gha_deg, 0);
  EXPECT_EQ(at_origin(725.5, 0, 0).sun_gha_deg, 5.5);
}

// Worked by hand from the right ascension above, 13.2251980 h: GHA = GAST - 15 RA,
// in 0..360; the equation of time 4 GHA + 720 - 1440 f minutes, folded.
TEST(SunPlace, GreenwichHourAngleFromRightAscension) {
  // GAST 108 at 6 h UT1: GHA 269.62203, near the mean Sun's 270, so the Sun
  // runs 1.51 minutes behind the clock.
  const SunPlace p =
      compute_sun_place({199.9072057, 0.99766195228660, 15.908, 23.4402283, 108, 0.25, 0});
  EXPECT_NEAR(p.sun_gha_deg, 269.62203, 1e-6);
  EXPECT_NEAR(p.equation_of_time_min, -1.51188, 1e-5);
  // GAST 100: GHA 261.62203 and the raw 1406.48812 minutes; once each way
  // (1406.49 - 1440 = -33.51, below -20, so 1440 comes back on).
  const SunPlace q =
      compute_sun_place({199.9072057, 0.99766195228660, 15.908, 23.4402283, 100, 0.25, 0});
  EXPECT_NEAR(q.sun_gha_deg, 261.62203, 1e-6);
  EXPECT_NEAR(q.equation_of_time_min, 1406.48812, 1e-5);
}

// The annual aberration, 20.49" at 1 au (Meeus ch. 25: -20.4898" / R), varies
// inversely with the distance: 20.84" at perihelion (0.9833 au), 20.15" at
// aphelion (1.0167 au). The semi-diameter at 1 au is 959.63" (the solar
// radius of the Astronomical Almanac).
TEST(SunPlace, AberrationFollowsDistance) {
  const SunPlace near = compute_sun_place({100, 0.9833, 0, 23.44, 0, 0, 0});
  const SunPlace far = compute_sun_place({100, 1.0167, 0, 23.44, 0, 0, 0});
  EXPECT_NEAR((100 - near.sun_apparent_longitude_deg) * 3600, 20.8378, 1e-4);
  EXPECT_NEAR((100 - far.sun_apparent_longitude_deg) * 3600, 20.1532, 1e-4);
  EXPECT_NEAR(compute_sun_place({100, 1, 0, 23.44, 0, 0, 0}).sun_semidiameter_deg * 3600, 959.63,
              1e-9);
}

}  // namespace
}  // namespace velmorand
