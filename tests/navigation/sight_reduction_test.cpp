#include "navigation/sight_reduction.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace velmorand {
namespace {

// The arcsine of 0.999999999999 in degrees: the largest altitude in magnitude.
constexpr double altitude_limit_deg = 89.99991897;
constexpr double unset_azimuth = -999;

double reduced_360(double a) {
  return a - std::floor(a / 360) * 360;
}

// Smallest difference of two azimuths on the circle, degrees.
double azimuth_gap(double a, double b) {
  const double d = reduced_360(a - b);
  return d > 180 ? 360 - d : d;
}

// On the meridian Hc = 90 - |lat - dec|; Zn is 180 when the body passes south
// of the zenith and 360 (never 0) when it passes north.
TEST(AltitudeAzimuth, BodyOnTheMeridian) {
  struct Case {
    double lat, dec, hc, zn;
  };
  const Case cases[] = {
      {40, 20, 70, 180},    // north latitude, the body south of the zenith: due south
      {10, 20, 80, 360},    // due north
      {-40, -20, 70, 360},  // south latitude, same name: due north
      {-10, -20, 80, 180},  // south latitude, body nearer the south pole
      {40, -20, 30, 180},   // contrary name
      {-35, 15, 40, 360},
  };
  for (const Case& c : cases) {
    const AltitudeAzimuth r = sight_reduction({0, c.dec, c.lat}, unset_azimuth);
    EXPECT_NEAR(r.hc_deg, c.hc, 1e-9) << "lat " << c.lat << " dec " << c.dec;
    EXPECT_NEAR(r.zn_deg, c.zn, 1e-4)
        << "lat " << c.lat << " dec " << c.dec << " wanted Zn " << c.zn;
  }
}

TEST(AltitudeAzimuth, ZenithAndNadirStopShortOf90) {
  const AltitudeAzimuth zenith = sight_reduction({0, 25, 25}, unset_azimuth);
  EXPECT_NEAR(zenith.hc_deg, altitude_limit_deg, 1e-8);
  EXPECT_LT(zenith.hc_deg, 90);
  // Lower transit of a body at the antipode of the zenith.
  const AltitudeAzimuth nadir = sight_reduction({180, -25, 25}, unset_azimuth);
  EXPECT_NEAR(nadir.hc_deg, -altitude_limit_deg, 1e-8);
  EXPECT_GT(nadir.hc_deg, -90);
  // Both poles at once: the azimuth formula stays finite.
  const AltitudeAzimuth pole = sight_reduction({30, 90, 90}, unset_azimuth);
  EXPECT_TRUE(std::isfinite(pole.hc_deg) && std::isfinite(pole.zn_deg));
  EXPECT_LT(pole.hc_deg, 90);
}

// Altitude and azimuth by the usual formulas of spherical astronomy, the
// azimuth from atan2 (east of north): independent of the navigator's method.
AltitudeAzimuth spherical(double lha_deg, double dec_deg, double lat_deg) {
  const double r = std::acos(-1.0) / 180;
  const double h = lha_deg * r, d = dec_deg * r, l = lat_deg * r;
  const double alt = std::asin(std::sin(l) * std::sin(d) + std::cos(l) * std::cos(d) * std::cos(h));
  const double az = std::atan2(-std::cos(d) * std::sin(h),
                               std::sin(d) * std::cos(l) - std::cos(d) * std::sin(l) * std::cos(h));
  return {alt / r, reduced_360(az / r)};
}

// Exact zeros and nineties of the latitude and declination, where the method
// stands in 0.001' for the zero and 90 - 0.001' for the ninety: the results
// are those of the exact angles to within what 0.001' (1.7e-5 degree) moves.
TEST(AltitudeAzimuth, ExactZeroAndNinetyGiveTheExactAnglesResults) {
  struct Case {
    double lha, dec, lat;
  };
  const Case cases[] = {
      {35, 20, 0},   {300, -20, 0},   {35, 0, 40},   {200, 0, -40}, {35, 90, 40},
      {35, -90, 40}, {300, -90, -40}, {100, 0, 0},   {260, 0, 0},   {35, 89.9, 40},
      {0, -20, 0},   {150, 90, -10},  {20, 0, 89.5},
  };
  for (const Case& c : cases) {
    const AltitudeAzimuth got = sight_reduction({c.lha, c.dec, c.lat}, unset_azimuth);
    const AltitudeAzimuth want = spherical(c.lha, c.dec, c.lat);
    EXPECT_NEAR(got.hc_deg, want.hc_deg, 1e-4)
        << "lha " << c.lha << " dec " << c.dec << " lat " << c.lat;
    // At the pole the azimuth of the body is that of its meridian.
    EXPECT_LT(azimuth_gap(got.zn_deg, want.zn_deg), 1e-3)
        << "lha " << c.lha << " dec " << c.dec << " lat " << c.lat << ": wanted Zn " << want.zn_deg
        << ", got " << got.zn_deg;
  }
  // A zero latitude is northern: a body of southern declination on the
  // meridian is due south, not north.
  EXPECT_NEAR(sight_reduction({0, -20, 0}, unset_azimuth).zn_deg, 180, 1e-4);
}

// The other side of the equator: the same altitude and the azimuth mirrored in
// the east-west line.
TEST(AltitudeAzimuth, BothSignsFlippedMirrorsTheAzimuth) {
  for (double lha : {15.0, 95.0, 170.0, 190.0, 265.0, 350.0})
    for (double dec : {-23.4, -5.0, 12.5, 60.0})
      for (double lat : {-65.0, -20.0, 3.0, 51.5}) {
        const AltitudeAzimuth a = sight_reduction({lha, dec, lat}, unset_azimuth);
        const AltitudeAzimuth b = sight_reduction({lha, -dec, -lat}, unset_azimuth);
        EXPECT_NEAR(b.hc_deg, a.hc_deg, 1e-9) << lha << " " << dec << " " << lat;
        EXPECT_LT(azimuth_gap(b.zn_deg, reduced_360(180 - a.zn_deg)), 1e-9)
            << "lha " << lha << " dec " << dec << " lat " << lat << ": wanted Zn "
            << reduced_360(180 - a.zn_deg) << ", got " << b.zn_deg;
      }
}

// Only the cosine and the side of 180 count: 360 + a is east, -a is west.
TEST(AltitudeAzimuth, HourAnglesOutsideOneTurn) {
  for (double lat : {40.0, -40.0}) {
    const AltitudeAzimuth east = sight_reduction({320, 10, lat}, unset_azimuth);
    const AltitudeAzimuth above = sight_reduction({400, 10, lat}, unset_azimuth);
    EXPECT_NEAR(above.hc_deg, east.hc_deg, 1e-9);
    EXPECT_NEAR(above.zn_deg, east.zn_deg, 1e-9) << "LHA 400 should count as east, lat " << lat;

    const AltitudeAzimuth west = sight_reduction({40, 10, lat}, unset_azimuth);
    const AltitudeAzimuth below = sight_reduction({-40, 10, lat}, unset_azimuth);
    EXPECT_NEAR(below.hc_deg, west.hc_deg, 1e-9);
    EXPECT_NEAR(below.zn_deg, west.zn_deg, 1e-9) << "LHA -40 should count as west, lat " << lat;
  }
  // In the north the body is east (Zn < 180) before transit, west after.
  EXPECT_LT(sight_reduction({400, 10, 40}, unset_azimuth).zn_deg, 180);
  EXPECT_GT(sight_reduction({-40, 10, 40}, unset_azimuth).zn_deg, 180);
}

TEST(AltitudeAzimuth, HourAngle180KeepsThePreviousAzimuth) {
  const AltitudeAzimuth r = sight_reduction({180, 20, 40}, 123.25);
  EXPECT_EQ(r.zn_deg, 123.25);
  EXPECT_NEAR(r.hc_deg, -30, 1e-9);  // the altitude is still computed
  EXPECT_EQ(sight_reduction({180, -10, -50}, 7.5).zn_deg, 7.5);
}

}  // namespace
}  // namespace velmorand
