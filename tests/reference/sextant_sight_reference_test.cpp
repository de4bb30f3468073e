// The reduction of a sextant altitude of the Sun against ERFA: from the Sun's
// true place at a place and instant, the sextant altitude a navigator would
// read is formed with ERFA's refraction; the program's reduction of that
// reading must give back the Sun's true altitude, and its intercept from the
// program's own computed altitude must be near zero.
//
// ERFA route, for one instant (UTC, UT1 - UTC = 0) and place (geodetic, sea level):
//   1. eraApco13: the observer's astrometry parameters, once for airless
//      observing (pressure 0) and once with the refraction constants A and B
//      that eraRefco gives for the air's pressure and temperature (relative
//      humidity 0.5, wavelength 0.55 micrometre: the eye);
//   2. the Sun's barycentric position one light time before (eraEpv00) as a
//      "star" with a parallax of 1 / distance: eraAtciq takes it to the
//      topocentric CIRS place (the observer's barycentric position in the
//      parallax, annual aberration), eraAtioq to the airless azimuth and
//      zenith distance. With the observer's barycentric position replaced by
//      the Earth's centre the same gives the geocentric place, whose altitude
//      over the observer's horizon is what Ho (with its parallax in altitude)
//      and Hc stand for;
//   3. the limb: the topocentric altitude less (lower limb) or plus (upper)
//      the semi-diameter 959.63" / distance; back to CIRS with eraAtoiq
//      (airless) and out again with eraAtioq in the air: ERFA's refraction of
//      the limb, A tan z + B tan^3 z with its Newton-Raphson step;
//   4. the reading: the refracted limb altitude plus the dip of the horizon
//      used (1.76 sqrt(h), or the shore line's) plus the index error; with an
//      artificial horizon twice the refracted altitude plus the index error.
// The program's side: its own Sun, sidereal time and sight reduction for the
// same instant and place give SD, HP, Hc and Zn; reduce_sextant_sight reduces
// the reading.
//
// What differs, and so the limits (by band of the apparent altitude Ha):
// the two refraction models. Bennett's formula with its fine correction
// follows the Pulkovo refraction, standard air 10 C, 1010 mb, to about 0.015';
// ERFA's A tan z + B tan^3 z with eraRefco's constants is about 1.5% below it
// at moderate altitudes (A = 57.1" against Bennett's 58.0" at 45 degrees), and
// below about 15 degrees its two-term model departs from the full
// integration, by a few tenths of a minute at 5 degrees. The pressure and
// temperature scale both alike (within 0.1%). So the limits are about 2% of
// the refraction plus a margin, and wider near 5 degrees:
//      5 - 10 degrees  0.6'      10 - 20 degrees  0.15'
//     20 - 40 degrees  0.06'     40 - 85 degrees  0.04'
// The intercept adds the program's Sun and sight reduction against ERFA's
// (right ascension within 0.2 s, declination within 1.5": up to 0.06' of
// altitude), so its limits are those plus 0.06'. The semi-diameter, the
// parallax in altitude (the equatorial radius in place of the geocentric one)
// and the diurnal aberration differ by under 0.01'.

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "earth/nutation.hpp"
#include "earth/sidereal_time.hpp"
#include "navigation/refraction.hpp"
#include "navigation/sextant_sight.hpp"
#include "navigation/sight_reduction.hpp"
#include "reference/erfa_sun.hpp"
#include "sun/solar_elements.hpp"
#include "sun/solar_series.hpp"
#include "sun/sun_place.hpp"
#include "support/reliability_scale.hpp"

namespace velmorand {
namespace {

constexpr double solar_radius_arcsec_at_1au = 959.63;

// The bands of the apparent altitude and their limits (minutes of arc).
struct Band {
  double from_deg, to_deg, ho_limit_arcmin, intercept_limit_arcmin;
  double worst_ho = 0, worst_intercept = 0, worst_fed_back = 0;
  int count = 0;
};

TEST(SextantSightReference, ReadingFromErfaReducesToTheTrueAltitude) {
  Band bands[] = {
      {5, 10, 0.6, 0.66}, {10, 20, 0.15, 0.21}, {20, 40, 0.06, 0.12}, {40, 85, 0.04, 0.10}};
  std::mt19937_64 rng(20240926);
  std::uniform_real_distribution<double> uniform(0, 1);
  const int wanted = std::max(200, static_cast<int>(4000 * test::reliability_scale()));
  int accepted = 0, tried = 0;
  while (accepted < wanted && tried < 50 * wanted) {
    ++tried;
    // A UTC instant in 2000..2024, a place between 65 S and 65 N.
    const double utc1 = 2451545.0, utc2 = std::floor(uniform(rng) * 9130) + uniform(rng);
    const double lat = -65 + 130 * uniform(rng);
    const double lon = -180 + 360 * uniform(rng);

    SextantSightEntry e;
    e.limb = uniform(rng) < 0.5 ? Limb::lower : Limb::upper;
    e.eye_height_m = 30 * uniform(rng);
    e.index_error_arcmin = -5 + 10 * uniform(rng);
    e.temperature_c = -10 + 45 * uniform(rng);
    e.pressure_mb = 960 + 90 * uniform(rng);
    const double pick = uniform(rng);
    if (pick < 0.2)
      e.horizon = {HorizonKind::artificial, 0};
    else if (pick < 0.4)
      e.horizon = {HorizonKind::shore,
                   (0.05 + 0.9 * uniform(rng)) * 2.08 * std::sqrt(e.eye_height_m)};

    eraASTROM in_air, airless;
    double eo;
    ASSERT_GE(eraApco13(utc1, utc2, 0, lon * ERFA_DD2R, lat * ERFA_DD2R, 0, 0, 0, e.pressure_mb,
                        e.temperature_c, 0.5, 0.55, &in_air, &eo),
              0);
    airless = in_air;
    airless.refa = airless.refb = 0;
    double tai1, tai2, tt1, tt2;
    eraUtctai(utc1, utc2, &tai1, &tai2);
    eraTaitt(tai1, tai2, &tt1, &tt2);
    const ErfaSunAt sun = erfa_sun_as_star(tt1, tt2);

    // Topocentric and geocentric places, airless.
    double ri, di, aob, zob, hob, dob, rob;
    eraAtciq(sun.rc, sun.dc, 0, 0, sun.px_arcsec, 0, &airless, &ri, &di);
    eraAtioq(ri, di, &airless, &aob, &zob, &hob, &dob, &rob);
    const double topocentric_alt_deg = 90 - zob * ERFA_DR2D;
    const double azimuth = aob;
    eraASTROM geocentric = airless;
    for (int i = 0; i < 3; ++i) geocentric.eb[i] = sun.earth_barycentric[i];
    eraAtciq(sun.rc, sun.dc, 0, 0, sun.px_arcsec, 0, &geocentric, &ri, &di);
    eraAtioq(ri, di, &airless, &aob, &zob, &hob, &dob, &rob);
    const double geocentric_alt_deg = 90 - zob * ERFA_DR2D;

    // The limb refracted by ERFA.
    double sun_from_site[3], dir[3];
    eraS2c(sun.rc, sun.dc, dir);
    for (int i = 0; i < 3; ++i)
      sun_from_site[i] = dir[i] / (sun.px_arcsec / ERFA_DR2AS) - in_air.eb[i];
    const double sd_deg = solar_radius_arcsec_at_1au / eraPm(sun_from_site) / 3600;
    const double limb_alt_deg = topocentric_alt_deg + (e.limb == Limb::lower ? -sd_deg : sd_deg);
    eraAtoiq("A", azimuth, (90 - limb_alt_deg) * ERFA_DD2R, &airless, &ri, &di);
    eraAtioq(ri, di, &in_air, &aob, &zob, &hob, &dob, &rob);
    const double apparent_limb_deg = 90 - zob * ERFA_DR2D;
    if (!(apparent_limb_deg >= 5 && apparent_limb_deg < 85)) continue;
    ++accepted;

    switch (e.horizon.kind) {
      case HorizonKind::sea:
        e.hs_deg = apparent_limb_deg +
                   (sea_horizon_dip_arcmin(e.eye_height_m) + e.index_error_arcmin) / 60;
        break;
      case HorizonKind::shore:
        e.hs_deg = apparent_limb_deg +
                   (shore_line_dip_arcmin(e.eye_height_m, e.horizon.shore_distance_nm) +
                    e.index_error_arcmin) /
                       60;
        break;
      case HorizonKind::artificial:
        e.hs_deg = 2 * apparent_limb_deg + e.index_error_arcmin / 60;
        break;
    }

    // The program's Sun and sight reduction for the instant: UT1 and TT as ERFA
    // has them (on a day with a leap second ERFA's UTC day fraction is one of
    // 86401 s, so the UT1 Julian day is taken from eraUtcut1).
    double ut11, ut12;
    eraUtcut1(utc1, utc2, 0, &ut11, &ut12);
    const double jd_ut1 = ut11 + ut12, jde = tt1 + tt2;
    const double days_ut1 = jd_ut1 - 2451545, days_tdt = jde - 2451545;
    const Nutation nut = compute_nutation(days_tdt / 36525);
    const SiderealTime sid =
        compute_sidereal_time({.days_ut1 = days_ut1,
                               .centuries_ut1 = days_ut1 / 36525,
                               .nutation_longitude_arcsec = nut.nutation_longitude_arcsec,
                               .true_obliquity_deg = nut.true_obliquity_deg,
                               .longitude_deg = lon});
    const SolarElements el = compute_solar_elements(days_tdt);
    const SolarSeries ser = solar_position_series(jde);
    const SunPlace place =
        compute_sun_place({.series_true_longitude_deg = ser.true_longitude_deg,
                           .sun_distance_au = el.sun_distance_au,
                           .nutation_longitude_arcsec = nut.nutation_longitude_arcsec,
                           .true_obliquity_deg = nut.true_obliquity_deg,
                           .gast_deg = sid.gast_deg,
                           .ut1_day_fraction = jd_ut1 + 0.5 - std::floor(jd_ut1 + 0.5),
                           .longitude_deg = lon});
    const AltitudeAzimuth sr = sight_reduction(
        {.lha_deg = place.sun_lha_deg, .dec_deg = place.sun_dec_deg, .lat_deg = lat}, 0);

    const SunDisc disc{.semidiameter_deg = place.sun_semidiameter_deg,
                       .horizontal_parallax_deg = place.sun_horizontal_parallax_deg};
    const SextantSight s = reduce_sextant_sight(e, disc, sr);
    Band* band = nullptr;
    for (Band& b : bands)
      if (s.apparent_altitude_deg >= b.from_deg && s.apparent_altitude_deg < b.to_deg) band = &b;
    ASSERT_NE(band, nullptr) << "Ha " << s.apparent_altitude_deg;
    EXPECT_NEAR(s.apparent_altitude_deg, apparent_limb_deg, 1e-9);
    const double d_ho = (s.observed_altitude_deg - geocentric_alt_deg) * 60;
    ++band->count;
    band->worst_ho = std::max(band->worst_ho, std::fabs(d_ho));
    band->worst_intercept = std::max(band->worst_intercept, std::fabs(s.intercept_nm));
    const char* horizon_name = e.horizon.kind == HorizonKind::sea     ? "sea"
                               : e.horizon.kind == HorizonKind::shore ? "shore"
                                                                      : "artificial";
    EXPECT_LT(std::fabs(d_ho), band->ho_limit_arcmin)
        << "UTC JD " << utc1 + utc2 << " lat " << lat << " lon " << lon << " " << horizon_name
        << " limb " << (e.limb == Limb::lower ? "lower" : "upper") << " T " << e.temperature_c
        << " P " << e.pressure_mb << ": wanted Ho " << geocentric_alt_deg << ", got "
        << s.observed_altitude_deg;
    EXPECT_LT(std::fabs(s.intercept_nm), band->intercept_limit_arcmin)
        << "UTC JD " << utc1 + utc2 << " lat " << lat << " lon " << lon << ": Hc " << sr.hc_deg
        << ", Ho " << s.observed_altitude_deg;

    // The predicted reading fed back: an intercept of 0.0.
    ASSERT_TRUE(s.predicted_hs_converged);
    SextantSightEntry again = e;
    again.hs_deg = s.predicted_hs_deg;
    const double fed_back = reduce_sextant_sight(again, disc, sr).intercept_nm;
    band->worst_fed_back = std::max(band->worst_fed_back, std::fabs(fed_back));
    EXPECT_LT(std::fabs(fed_back), 0.01);
  }
  EXPECT_EQ(accepted, wanted);
  for (const Band& b : bands) {
    EXPECT_GT(b.count, wanted / 50) << "band " << b.from_deg << " to " << b.to_deg;
    std::printf(
        "sextant sight vs ERFA, Ha %2.0f-%2.0f deg, %4d sights: max |Ho - true| %.3f' (limit "
        "%.2f'), max |intercept| %.3f' (limit %.2f'), fed back %.4f'\n",
        b.from_deg, b.to_deg, b.count, b.worst_ho, b.ho_limit_arcmin, b.worst_intercept,
        b.intercept_limit_arcmin, b.worst_fed_back);
  }
}

// The air's factor against eraRefco: its constant A (the tan z term) for
// -10 C and 30 C, 970 and 1040 mb relative to A in the standard air, dry,
// 0.55 micrometre. eraRefco's A is the refractivity, proportional to P / T on
// the absolute scale, with a small correction for the height of the
// atmosphere; the two agree within 0.05%. Above 15 degrees the refraction
// itself agrees with A tan z + B tan^3 z within 2% (the models' difference at
// 45 degrees: Bennett's 58.0" against ERFA's 57.1"), plus the 0.015' (times the
// factor) that the fine correction leaves below zero at the zenith.
TEST(SextantSightReference, AirFactorAndRefractionAgainstErfa) {
  double a0, b0;
  eraRefco(1010, 10, 0, 0.55, &a0, &b0);
  for (double t : {-10.0, 30.0}) {
    for (double p : {970.0, 1040.0}) {
      double a, b;
      eraRefco(p, t, 0, 0.55, &a, &b);
      const Refraction r = compute_refraction(20, {.pressure_mb = p, .temperature_c = t});
      EXPECT_NEAR(r.pt_factor, a / a0, 5e-4 * a / a0) << t << " C, " << p << " mb";
      for (double h = 15; h <= 90; h += 5) {
        const double tz = std::tan((90 - h) * ERFA_DD2R);
        const double erfa_arcmin = (a + b * tz * tz) * tz * ERFA_DR2AS / 60;
        EXPECT_NEAR(compute_refraction(h, {.pressure_mb = p, .temperature_c = t}).refraction_arcmin,
                    erfa_arcmin, 0.02 * erfa_arcmin + 0.017)
            << "altitude " << h << ", " << t << " C, " << p << " mb";
      }
    }
  }
}

}  // namespace
}  // namespace velmorand
