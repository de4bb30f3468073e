#include "navigation/altitude_corrections.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace velmorand {
namespace {

constexpr double parallax_8794_deg = 8.794 / 3600;  // mean horizontal parallax 8.794"
constexpr double semidiameter_16_deg = 16.0 / 60;   // 16.0'
constexpr SunDisc mean_sun{.semidiameter_deg = semidiameter_16_deg,
                           .horizontal_parallax_deg = parallax_8794_deg};

// At 30 degrees, computed by hand from the published formulas: the parallax in
// altitude 8.794" cos 30 = 0.12693'; Bennett's mean refraction cot(h + 7.31 /
// (h + 4.4)) = 1.71731' and with his fine correction, - 0.06 sin(14.7 R + 13),
// 1.68017' (Meeus, Astronomical Algorithms, 2nd ed., ch. 16, eq. 16.4 and the
// note after it); the Nautical Almanac's star table gives a correction of
// -1.7' at 30 degrees. The sum is SD 16.0' + PA - R.
TEST(AltitudeCorrections, AtThirtyDegreesByBennettsFormula) {
  const AltitudeCorrections c = compute_altitude_corrections(30, mean_sun);
  EXPECT_NEAR(c.parallax_in_altitude_deg * 60, 0.1269, 5e-5) << "parallax in altitude, minutes";
  EXPECT_NEAR(c.mean_refraction_arcmin, 1.7173, 5e-5);
  EXPECT_NEAR(c.refraction_correction_arcmin, -1.6802, 5e-5);
  EXPECT_NEAR(c.altitude_corrections_sum_arcmin, 14.4468, 5e-5);
  // Standard air: the factor is exactly 1.
  EXPECT_EQ(c.air_pressure_mb, 1010);
  EXPECT_EQ(c.air_temperature_c, 10);
  EXPECT_EQ(c.refraction_pt_factor, 1);
}

// Refraction correction (minutes of arc, the amount to add) over the range of
// altitudes, with the sign change below the horizon and close to the zenith.
// At 0 and 10 degrees Bennett's formula with the fine correction gives
// 34.4568' and 5.3316' by hand (the Nautical Almanac's 34' on the horizon);
// the values beyond the horizon and at the zenith are the formula's own.
TEST(AltitudeCorrections, RefractionAcrossAltitudes) {
  struct Case {
    double hc, correction, tolerance;
  };
  const Case cases[] = {
      {0, -34.4568, 5e-5},        {10, -5.3316, 5e-5},
      {-30, 1.70, 5e-3},           // the formula far below the horizon
      {89.99991897, 0.015, 1e-3},  // Hc at its limit
      {-1.7, -56.8, 0.1},          // near the largest refraction
  };
  for (const Case& c : cases) {
    const AltitudeCorrections r = compute_altitude_corrections(c.hc, mean_sun);
    EXPECT_NEAR(r.refraction_correction_arcmin, c.correction, c.tolerance) << "Hc " << c.hc;
  }
  EXPECT_NEAR(compute_altitude_corrections(-30, SunDisc{}).mean_refraction_arcmin, -1.71, 5e-3);
  const double at_limit =
      compute_altitude_corrections(89.99991897, SunDisc{}).mean_refraction_arcmin;
  EXPECT_LT(at_limit, 0);
  EXPECT_NEAR(at_limit, -0.0014, 1e-4);
  // The parallax in altitude vanishes at the zenith and is the whole
  // horizontal parallax on the horizon.
  EXPECT_NEAR(compute_altitude_corrections(0, {.horizontal_parallax_deg = parallax_8794_deg})
                  .parallax_in_altitude_deg,
              parallax_8794_deg, 1e-12);
}

// At Hc = -4.4 Bennett's divisor vanishes; around it the tangent passes
// through zero again and again. Every value returns, finite or not.
TEST(AltitudeCorrections, SingularAltitudeReturns) {
  for (double hc :
       {-4.4, std::nextafter(-4.4, 0.0), std::nextafter(-4.4, -5.0), -4.4416, -4.3603, -4.40001}) {
    const AltitudeCorrections c = compute_altitude_corrections(hc, mean_sun);
    EXPECT_TRUE(std::isfinite(c.parallax_in_altitude_deg)) << "Hc " << hc;
    EXPECT_EQ(c.refraction_pt_factor, 1) << "Hc " << hc;
  }
}

TEST(ZoneTime, HourShiftedIntoTheDay) {
  struct Case {
    ClockTime ut1;
    double zone;
    ClockTime want;
  };
  const Case cases[] = {
      {{2, 30, 15.5}, -4, {22, 30, 15.5}},  // zone -5 with daylight saving
      {{22, 10, 0}, 3, {1, 10, 0}},        {{12, 0, 59.9}, -5, {7, 0, 59.9}},
      {{12, 20, 0}, 5.5, {17.5, 20, 0}},  // a fractional zone stays in the hour
      {{0, 0, 0}, 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const ClockTime z = compute_zone_time(c.ut1, c.zone);
    EXPECT_EQ(z.hour, c.want.hour) << "UT1 hour " << c.ut1.hour << " zone " << c.zone;
    EXPECT_EQ(z.minute, c.want.minute);
    EXPECT_NEAR(z.second, c.want.second, 1e-9);
  }
}

}  // namespace
}  // namespace velmorand
