// Test support; compiled into the reference test binary.
#include "reference/erfa_sun.hpp"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace velmorand {

// Both functions take the Sun's place one light time back by differencing eraEpv00's barycentric
// and heliocentric Earth vectors. The first carries it through aberration, precession and nutation
// to angles of date; the second leaves it barycentric, for callers that apply those steps
// themselves.
ErfaSun erfa_apparent_sun(double jde) {
  const double d1 = ERFA_DJ00;
  const double d2 = jde - ERFA_DJ00;
  double pvh[2][3], pvb[2][3];
  eraEpv00(d1, d2, pvh, pvb);

  const double distance = eraPm(pvh[0]);
  // At 1 au this is about 499 s, or 0.00578 day.
  const double tau_days = distance * ERFA_AULT / ERFA_DAYSEC;
  double pvh_then[2][3], pvb_then[2][3];
  eraEpv00(d1, d2 - tau_days, pvh_then, pvb_then);
  double sun_bary_then[3], geocentric[3];
  eraPmp(pvb_then[0], pvh_then[0], sun_bary_then);
  eraPmp(sun_bary_then, pvb[0], geocentric);

  double s, direction[3];
  eraPn(geocentric, &s, direction);
  double v[3];
  // Turns au per day into units of the speed of light, which eraAb expects.
  eraSxp(ERFA_AULT / ERFA_DAYSEC, pvb[1], v);
  const double bm1 = std::sqrt(1 - eraPdp(v, v));
  double apparent_gcrs[3];
  eraAb(direction, v, distance, bm1, apparent_gcrs);

  double npb[3][3], of_date[3];
  eraPnm80(d1, d2, npb);
  eraRxp(npb, apparent_gcrs, of_date);
  double ra, dec;
  eraC2s(of_date, &ra, &dec);

  double dpsi, deps;
  eraNut80(d1, d2, &dpsi, &deps);
  // Mean obliquity plus nutation gives the true obliquity, matching the true equator of of_date.
  const double eps = eraObl80(d1, d2) + deps;
  const double y_ecl = of_date[1] * std::cos(eps) + of_date[2] * std::sin(eps);
  const double lon = eraAnp(std::atan2(y_ecl, of_date[0]));

  // eraC2s may give a negative right ascension; eraAnp wraps it, so -90 degrees becomes 18 h.
  return {eraAnp(ra) * ERFA_DR2D / 15, dec * ERFA_DR2D, lon * ERFA_DR2D, distance};
}

ErfaSunAt erfa_sun_as_star(double tt1, double tt2) {
  double pvh[2][3], pvb[2][3];
  eraEpv00(tt1, tt2, pvh, pvb);
  const double tau_days = eraPm(pvh[0]) * ERFA_AULT / ERFA_DAYSEC;
  double pvh_then[2][3], pvb_then[2][3];
  eraEpv00(tt1, tt2 - tau_days, pvh_then, pvb_then);
  double sun_bary[3];
  eraPmp(pvb_then[0], pvh_then[0], sun_bary);
  ErfaSunAt s{};
  eraC2s(sun_bary, &s.rc, &s.dc);
  // The parallax carries the distance: 1 au gives about 206265", 2 au half that.
  s.px_arcsec = ERFA_DR2AS / eraPm(sun_bary);
  eraCp(pvb[0], s.earth_barycentric);
  return s;
}

}  // namespace velmorand
