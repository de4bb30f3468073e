// The reduction of a sextant altitude of the Sun: each correction against the
// published tables it follows, the conventions of signs, limbs and horizons,
// and the predicted sextant altitude.
#include "navigation/sextant_sight.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "navigation/refraction.hpp"

namespace velmorand {
namespace {

constexpr double parallax_8794_deg = 8.794 / 3600;  // mean horizontal parallax 8.794"
constexpr double semidiameter_16_deg = 16.0 / 60;
constexpr SunDisc mean_sun{.semidiameter_deg = semidiameter_16_deg,
                           .horizontal_parallax_deg = parallax_8794_deg};

// The dip of the sea horizon for heights of eye from 1 to 30 m, against the
// two published forms of the dip table: the Nautical Almanac's, printed to
// 0.1' from 1.76' sqrt(h) with h in metres (the tabulated tenths below, a
// difference of at most 0.05'), and the American Practical Navigator's table
// "Dip of the sea horizon", 0.97' sqrt(h) with h in feet (within the 0.2%
// by which the two constants differ).
TEST(SextantSight, DipAgainstTheDipTables) {
  const double almanac_tenths[30] = {1.8, 2.5, 3.0, 3.5, 3.9, 4.3, 4.7, 5.0, 5.3, 5.6,
                                     5.8, 6.1, 6.3, 6.6, 6.8, 7.0, 7.3, 7.5, 7.7, 7.9,
                                     8.1, 8.3, 8.4, 8.6, 8.8, 9.0, 9.1, 9.3, 9.5, 9.6};
  constexpr double feet_per_metre = 1 / 0.3048;
  for (int h = 1; h <= 30; ++h) {
    const double dip = sea_horizon_dip_arcmin(h);
    EXPECT_NEAR(dip, almanac_tenths[h - 1], 0.05) << "height of eye " << h << " m";
    const double feet_table = 0.97 * std::sqrt(h * feet_per_metre);
    EXPECT_NEAR(dip, feet_table, 2e-3 * feet_table) << "height of eye " << h << " m";
  }
  EXPECT_EQ(sea_horizon_dip_arcmin(0), 0);
}

// Dip short of the horizon against the American Practical Navigator's
// formula in feet, 0.4156 d + 0.56514 h / d (the metric coefficient 1.856
// is 0.56514 x 3.2808 = 1.8541 made 0.1% larger, so they agree within
// 0.15%), and the sea
// horizon's dip for a shore line at or beyond the sea horizon's 2.08 sqrt(h)
// nautical miles, where the two formulas meet within 0.2%.
TEST(SextantSight, ShoreLineDip) {
  constexpr double feet_per_metre = 1 / 0.3048;
  const struct {
    double height_m, distance_nm;
  } near_shore[] = {{2, 0.1}, {3, 0.5}, {10, 0.5}, {10, 2.0}, {20, 1.0}, {30, 5.0}, {30, 11.0}};
  for (const auto& c : near_shore) {
    const double feet_formula =
        0.4156 * c.distance_nm + 0.56514 * c.height_m * feet_per_metre / c.distance_nm;
    EXPECT_NEAR(shore_line_dip_arcmin(c.height_m, c.distance_nm), feet_formula,
                1.5e-3 * feet_formula)
        << c.height_m << " m, " << c.distance_nm << " nm";
    // Well inside the sea horizon the shore line is dipped more.
    if (c.distance_nm < 0.9 * 2.08 * std::sqrt(c.height_m)) {
      EXPECT_GT(shore_line_dip_arcmin(c.height_m, c.distance_nm),
                sea_horizon_dip_arcmin(c.height_m));
    }
  }
  for (double h : {1.0, 4.0, 12.0, 30.0}) {
    const double horizon_nm = 2.08 * std::sqrt(h);
    const double just_inside = shore_line_dip_arcmin(h, horizon_nm * (1 - 1e-9));
    EXPECT_NEAR(just_inside, sea_horizon_dip_arcmin(h), 2e-3 * sea_horizon_dip_arcmin(h))
        << h << " m";
    EXPECT_EQ(shore_line_dip_arcmin(h, horizon_nm), sea_horizon_dip_arcmin(h));
    EXPECT_EQ(shore_line_dip_arcmin(h, 3 * horizon_nm), sea_horizon_dip_arcmin(h));
  }
  // No height of eye: every shore line lies beyond the horizon, no dip.
  EXPECT_EQ(shore_line_dip_arcmin(0, 0.2), 0);
}

// Mean refraction (minutes of arc, 0.1') in the standard air of 10 C and
// 1010 mb, from the Nautical Almanac's altitude correction table for stars
// and planets (the Pulkovo refraction): the table's rounding (0.05') plus
// Bennett's stated 0.015' for the fine-corrected formula, with 0.005' to
// spare.
TEST(SextantSight, MeanRefractionAgainstTheAlmanac) {
  const struct {
    double altitude_deg, refraction_arcmin;
  } table[] = {{5, 9.9},  {6, 8.5},  {7, 7.4},  {8, 6.6},  {9, 5.9},  {10, 5.3}, {12, 4.5},
               {15, 3.6}, {20, 2.6}, {25, 2.1}, {30, 1.7}, {35, 1.4}, {40, 1.2}, {45, 1.0},
               {50, 0.8}, {60, 0.6}, {70, 0.4}, {80, 0.2}, {90, 0.0}};
  for (const auto& c : table) {
    const Refraction r =
        compute_refraction(c.altitude_deg, {.pressure_mb = 1010, .temperature_c = 10});
    EXPECT_EQ(r.pt_factor, 1);
    EXPECT_NEAR(r.refraction_arcmin, c.refraction_arcmin, 0.07) << "altitude " << c.altitude_deg;
  }
}

// The air's factor at the corners of the usual range. Refractivity goes with
// the density of the air, P / T on the absolute scale (the ideal gas law and
// the Gladstone-Dale relation): the factor is that density relative to the
// standard air's, within the 0.02% that 273 and 283 in place of 273.15 and
// 283.15 make. The refraction at each altitude scales by the same factor.
TEST(SextantSight, PressureAndTemperatureFactor) {
  for (double t : {-10.0, 30.0}) {
    for (double p : {970.0, 1040.0}) {
      const double density_ratio = (p / 1010) * (283.15 / (273.15 + t));
      const Refraction r = compute_refraction(20, {.pressure_mb = p, .temperature_c = t});
      EXPECT_NEAR(r.pt_factor, density_ratio, 2e-4 * density_ratio) << t << " C, " << p << " mb";
      for (double h : {5.0, 20.0, 60.0})
        EXPECT_NEAR(
            compute_refraction(h, {.pressure_mb = p, .temperature_c = t}).refraction_arcmin,
            compute_refraction(h, {.pressure_mb = 1010, .temperature_c = 10}).refraction_arcmin *
                r.pt_factor,
            1e-12);
    }
  }
  // Cold dense air refracts more, warm thin air less: about +11% and -10%.
  EXPECT_NEAR(compute_refraction(10, {.pressure_mb = 1040, .temperature_c = -10}).pt_factor, 1.108,
              1e-3);
  EXPECT_NEAR(compute_refraction(10, {.pressure_mb = 970, .temperature_c = 30}).pt_factor, 0.897,
              1e-3);
}

// The signs and the path of the reduction: the index correction, the limb,
// the artificial horizon and the intercept's direction.
TEST(SextantSight, SignsLimbsAndHorizons) {
  SextantSightEntry e;
  e.hs_deg = 30;
  e.index_error_arcmin = 2;  // on the arc: the sextant reads 2' high
  e.eye_height_m = 9;        // dip 1.76 x 3 = 5.28'
  const SextantSight lower = reduce_sextant_sight(e, mean_sun, {.hc_deg = 30, .zn_deg = 123.4});
  EXPECT_EQ(lower.index_correction_arcmin, -2);
  EXPECT_NEAR(lower.dip_arcmin, 5.28, 1e-12);
  EXPECT_NEAR(lower.apparent_altitude_deg, 30 - 7.28 / 60, 1e-12);
  EXPECT_NEAR(lower.refraction_arcmin, 1.6884, 1e-4);
  EXPECT_NEAR(lower.semidiameter_arcmin, 16, 1e-12);
  EXPECT_NEAR(lower.parallax_in_altitude_arcmin, 0.1271, 1e-4);
  EXPECT_NEAR(lower.observed_altitude_deg,
              lower.apparent_altitude_deg +
                  (-lower.refraction_arcmin + lower.parallax_in_altitude_arcmin + 16) / 60,
              1e-12);
  EXPECT_NEAR(lower.intercept_nm, 7.1587, 1e-4);
  EXPECT_EQ(lower.direction, InterceptDirection::toward);
  EXPECT_EQ(lower.hc_deg, 30);
  EXPECT_EQ(lower.zn_deg, 123.4);

  // The upper limb: the same Ha, the semi-diameter subtracted.
  e.limb = Limb::upper;
  const SextantSight upper = reduce_sextant_sight(e, mean_sun, {.hc_deg = 30, .zn_deg = 123.4});
  EXPECT_EQ(upper.apparent_altitude_deg, lower.apparent_altitude_deg);
  EXPECT_NEAR(upper.semidiameter_arcmin, -16, 1e-12);
  EXPECT_NEAR((lower.observed_altitude_deg - upper.observed_altitude_deg) * 60, 32, 1e-9);
  EXPECT_EQ(upper.direction, InterceptDirection::away);
  EXPECT_LT(upper.intercept_nm, 0);

  // An artificial horizon: no dip whatever the height, half of Hs + IC.
  e.horizon.kind = HorizonKind::artificial;
  e.hs_deg = 60 + 20.0 / 60;
  e.index_error_arcmin = -1.5;  // off the arc
  const SextantSight art = reduce_sextant_sight(e, mean_sun, {.hc_deg = 30.1, .zn_deg = 200});
  EXPECT_EQ(art.dip_arcmin, 0);
  EXPECT_NEAR(art.apparent_altitude_deg, (60 + 21.5 / 60) / 2, 1e-12);

  // A shore line nearer than the sea horizon (30 m: 11.4 nm).
  e.horizon = {HorizonKind::shore, 0.3};
  e.eye_height_m = 30;
  e.hs_deg = 12.5;
  const SextantSight shore = reduce_sextant_sight(e, mean_sun, {.hc_deg = 12, .zn_deg = 200});
  EXPECT_NEAR(shore.dip_arcmin, 0.4156 * 0.3 + 1.856 * 30 / 0.3, 1e-12);
  EXPECT_NEAR(shore.apparent_altitude_deg, 12.5 + (1.5 - shore.dip_arcmin) / 60, 1e-12);

  // Ho equal to Hc: no direction. A sextant altitude that is not a number: no
  // direction either; a computed altitude that is not a number: no predicted
  // sextant altitude.
  const SextantSight level =
      reduce_sextant_sight(e, mean_sun, {.hc_deg = shore.observed_altitude_deg, .zn_deg = 200});
  EXPECT_EQ(level.intercept_nm, 0);
  EXPECT_EQ(level.direction, InterceptDirection::none);
  e.hs_deg = std::numeric_limits<double>::quiet_NaN();
  const SextantSight nan = reduce_sextant_sight(e, mean_sun, {.hc_deg = 12, .zn_deg = 200});
  EXPECT_EQ(nan.direction, InterceptDirection::none);
  EXPECT_TRUE(nan.predicted_hs_converged);
  const SextantSight no_hc = reduce_sextant_sight(
      e, mean_sun, {.hc_deg = std::numeric_limits<double>::quiet_NaN(), .zn_deg = 200});
  EXPECT_EQ(no_hc.direction, InterceptDirection::none);
  EXPECT_FALSE(no_hc.predicted_hs_converged);
  EXPECT_TRUE(std::isnan(no_hc.predicted_hs_deg));
}

// The predicted sextant altitude fed back as Hs gives Ho = Hc within 0.01',
// an intercept that shows as 0.0, for every horizon and limb and over the
// altitudes, the low ones where the refraction changes fastest included.
TEST(SextantSight, PredictedSextantAltitudeFedBackGivesNoIntercept) {
  const Horizon horizons[] = {
      {HorizonKind::sea, 0}, {HorizonKind::artificial, 0}, {HorizonKind::shore, 0.8}};
  for (const Horizon& horizon : horizons) {
    for (Limb limb : {Limb::lower, Limb::upper}) {
      for (double hc : {-0.5, 0.5, 2.0, 5.0, 15.0, 45.0, 70.0, 89.0}) {
        SextantSightEntry e;
        e.limb = limb;
        e.horizon = horizon;
        e.index_error_arcmin = -3.2;
        e.eye_height_m = 12;
        e.temperature_c = -5;
        e.pressure_mb = 1030;
        const SextantSight first = reduce_sextant_sight(e, mean_sun, {.hc_deg = hc, .zn_deg = 90});
        ASSERT_TRUE(first.predicted_hs_converged) << "Hc " << hc;
        e.hs_deg = first.predicted_hs_deg;
        const SextantSight again = reduce_sextant_sight(e, mean_sun, {.hc_deg = hc, .zn_deg = 90});
        EXPECT_LT(std::fabs(again.intercept_nm), 0.01)
            << "Hc " << hc << ", horizon " << static_cast<int>(horizon.kind) << ", limb "
            << static_cast<int>(limb);
        EXPECT_EQ(again.predicted_hs_deg, first.predicted_hs_deg);
      }
    }
  }
}

}  // namespace
}  // namespace velmorand
