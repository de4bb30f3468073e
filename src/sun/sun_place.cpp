#include "sun/sun_place.hpp"

#include <cmath>

#include "timescales/angles.hpp"
#include "timescales/constants.hpp"

namespace velmorand {

double fold_equation_of_time(double raw_min) {
  double eqt = raw_min;
  if (eqt > 20) eqt = eqt - 1440;
  if (eqt < -20) eqt = eqt + 1440;
  return eqt;
}

// The steps in order. Angles in degrees, divided by deg_per_rad
// just before a sine or cosine; inverse results in radians times deg_per_rad.
SunPlace compute_sun_place(const SunPlaceArguments& a) {
  const double sun_distance_au = a.sun_distance_au;
  SunPlace p;

  // 1-3. Apparent longitude: nutation added, aberration (inverse to R) taken
  // off; the place is referred to the true equinox and equator of date.
  p.sun_apparent_longitude_deg = a.series_true_longitude_deg + a.nutation_longitude_arcsec / 3600 -
                                 aberration_at_1au_deg / sun_distance_au;

  const double eps = a.true_obliquity_deg / deg_per_rad;
  const double lambda = p.sun_apparent_longitude_deg / deg_per_rad;

  // 4. Right ascension, ecliptic latitude zero.
  const double ra_rad = full_circle_arctangent(std::cos(eps) * std::sin(lambda), std::cos(lambda));
  p.sun_ra_hours = normalize_hours(ra_rad * deg_per_rad / 15);

  // 5. Declination.
  p.sun_dec_deg = arcsine(std::sin(eps) * std::sin(lambda)) * deg_per_rad;

  // 6. Hemisphere: exactly 0 is north.
  p.sun_dec_hemisphere = p.sun_dec_deg < 0 ? Hemisphere::south : Hemisphere::north;

  // 7. Greenwich hour angle.
  p.sun_gha_deg = normalize_degrees(a.gast_deg - 15 * p.sun_ra_hours);

  // 8. Local hour angle: one subtraction, then one addition, at most.
  p.sun_lha_deg = p.sun_gha_deg + a.longitude_deg;
  if (p.sun_lha_deg > 360) p.sun_lha_deg = p.sun_lha_deg - 360;
  if (p.sun_lha_deg < 0) p.sun_lha_deg = p.sun_lha_deg + 360;

  // 9. Equation of time, minutes, with the day jump folded.
  p.equation_of_time_min =
      fold_equation_of_time(4 * p.sun_gha_deg + (720 - 1440 * a.ut1_day_fraction));

  // 10. Semi-diameter.
  p.sun_semidiameter_deg = sun_semidiameter_at_1au_arcsec / sun_distance_au / 3600;

  // 11. Distance in kilometres.
  p.sun_distance_km = km_per_au * sun_distance_au;

  // 12. Horizontal parallax.
  p.sun_horizontal_parallax_deg =
      arcsine(earth_equatorial_radius_km / p.sun_distance_km) * deg_per_rad;
  return p;
}

}  // namespace velmorand
