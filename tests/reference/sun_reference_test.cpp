// The Sun's apparent right ascension and declination as Velmorand computes them
// (nutation, mean elements, solar series and apparent place) against ERFA's apparent geocentric Sun
// of date, for instants spread over 1900..2100.
//
// ERFA route, for one instant t (TT; ERFA's TDB taken equal to TT, which differs
// by under 2 ms):
//   1. eraEpv00(t): the Earth's heliocentric and barycentric position and
//      velocity (BCRS axes, au and au/day).
//   2. Light time: tau = |Earth heliocentric| / c; eraEpv00(t - tau) gives the
//      Sun's barycentric position then (Earth barycentric less Earth
//      heliocentric); the astrometric geocentric Sun is that position less the
//      Earth's barycentric position at t.
//   3. Annual aberration: eraAb with the Earth's barycentric velocity in units
//      of c and the Sun-Earth distance; no light deflection for the Sun itself.
//   4. eraPnm80(t): the IAU 1976 precession and IAU 1980 nutation matrix, the
//      model the program's nutation abridges, takes the GCRS direction to the
//      true equator and equinox of date (frame bias, 0.02", ignored).
//   5. eraC2s and eraAnp: right ascension and declination of date.
// The apparent ecliptic longitude of date follows by turning the true-of-date
// vector about x by the true obliquity (eraObl80 plus eraNut80's d-epsilon).
//
// Velmorand's chain: T = (jde - 2451545) / 36525; compute_nutation(T);
// compute_solar_elements(jde - 2451545); solar_position_series(jde);
// compute_sun_place({true longitude, R, d-psi, true obliquity, GAST, ...}). RA and
// dec do not depend on GAST, the day fraction or the longitude.

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "earth/nutation.hpp"
#include "reference/erfa_sun.hpp"
#include "sun/solar_elements.hpp"
#include "sun/solar_series.hpp"
#include "sun/sun_place.hpp"

namespace velmorand {
namespace {

SunPlace velmorand_sun(double jde) {
  const double t = (jde - 2451545) / 36525;
  const Nutation nut = compute_nutation(t);
  const SolarElements el = compute_solar_elements(jde - 2451545);
  const SolarSeries ser = solar_position_series(jde);
  return compute_sun_place({ser.true_longitude_deg, el.sun_distance_au,
                            nut.nutation_longitude_arcsec, nut.true_obliquity_deg, 0, 0, 0});
}

// A difference of two angles brought into -half..+half.
double wrapped(double a, double b, double turn) {
  double d = std::fmod(a - b, turn);
  if (d > turn / 2) d -= turn;
  if (d < -turn / 2) d += turn;
  return d;
}

// The reference route itself, at Meeus's Example 25.b (1992 October 13.0 TD,
// from the full VSOP87): RA 13 h 13 min 30.749 s, dec -7 deg 47' 01.74".
TEST(SunReference, ErfaRouteAtMeeusExample) {
  const ErfaSun ref = erfa_apparent_sun(2448908.5);
  EXPECT_NEAR(ref.ra_hours, 13 + 13 / 60.0 + 30.749 / 3600, 0.005 / 3600);
  EXPECT_NEAR(ref.dec_deg, -(7 + 47 / 60.0 + 1.74 / 3600), 0.05 / 3600);
}

TEST(SunReference, ApparentPlaceAgainstErfa) {
  // 1900 January 1.0 to 2100 January 1.0 TT; the instants are spread by a
  // golden-ratio offset in each slot so that seasons and times of day all occur.
  const double first = 2415020.5, last = 2488069.5;
  const int count = 500;
  const double golden = 0.6180339887498949;
  double ra_min = 1e9, ra_max = -1e9, dec_min = 1e9, dec_max = -1e9;
  double lon_min = 1e9, lon_max = -1e9, r_min = 1e9, r_max = -1e9;
  for (int k = 0; k < count; ++k) {
    const double slot = (last - first) / count;
    const double jde = first + (k + std::fmod(k * golden, 1.0)) * slot;
    const ErfaSun ref = erfa_apparent_sun(jde);
    const SunPlace sun = velmorand_sun(jde);
    const double jde_r = std::round(jde * 1e4) / 1e4;
    const double ra_s = wrapped(sun.sun_ra_hours, ref.ra_hours, 24) * 3600;
    const double dec_as = (sun.sun_dec_deg - ref.dec_deg) * 3600;
    const double lon_as = wrapped(sun.sun_apparent_longitude_deg, ref.longitude_deg, 360) * 3600;
    const double r_au = compute_solar_elements(jde - 2451545).sun_distance_au;
    const double r_km = (r_au - ref.distance_au) * 149597870.7;
    ra_min = std::min(ra_min, ra_s), ra_max = std::max(ra_max, ra_s);
    dec_min = std::min(dec_min, dec_as), dec_max = std::max(dec_max, dec_as);
    lon_min = std::min(lon_min, lon_as), lon_max = std::max(lon_max, lon_as);
    r_min = std::min(r_min, r_km), r_max = std::max(r_max, r_km);
    // The screens' claims: +-0.2 s of time in RA, 3" in the longitude.
    EXPECT_LE(std::abs(ra_s), 0.2) << "JDE " << jde_r;
    EXPECT_LE(std::abs(lon_as), 3.0) << "JDE " << jde_r;
  }
  std::printf("Sun vs ERFA, %d instants 1900..2100:\n", count);
  std::printf("  RA   %+.4f .. %+.4f s of time\n", ra_min, ra_max);
  std::printf("  Dec  %+.3f .. %+.3f arcsec\n", dec_min, dec_max);
  std::printf("  Lon  %+.3f .. %+.3f arcsec (apparent ecliptic longitude of date)\n", lon_min,
              lon_max);
  std::printf("  R    %+.0f .. %+.0f km (the mean elements' radius vector)\n", r_min, r_max);

  // The measured envelope with a small margin. Measured with these 500 instants:
  // RA -0.1506 .. +0.1200 s, Dec -1.275 .. +1.331", Lon -2.058 .. +1.603",
  // R -10027 .. +11294 km; with 20000 instants over the same two centuries:
  // RA -0.1632 .. +0.1218 s, Dec -1.326 .. +1.373", Lon -2.230 .. +1.655",
  // R -11326 .. +11880 km.
  EXPECT_GT(ra_min, -0.175);
  EXPECT_LT(ra_max, 0.14);
  EXPECT_GT(dec_min, -1.45);
  EXPECT_LT(dec_max, 1.5);
  EXPECT_GT(lon_min, -2.35);
  EXPECT_LT(lon_max, 1.8);
  EXPECT_GT(r_min, -12500);
  EXPECT_LT(r_max, 12500);
}

}  // namespace
}  // namespace velmorand
