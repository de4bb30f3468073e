/*
 * Chains the separate solar computations so that earlier results feed later ones: the nutation
 * goes into the sidereal time, and both go, with the distance and the series longitude, into the
 * Sun's place.
 */
#include "sun/sun_of_date.hpp"

#include "sun/solar_series.hpp"

namespace velmorand {

SunOfDate sun_of_date(const TimeArguments& t, double longitude_deg) {
  SunOfDate s;
  s.nutation = compute_nutation(t.centuries_tdt);
  s.sidereal =
      compute_sidereal_time({.days_ut1 = t.days_ut1,
                             .centuries_ut1 = t.centuries_ut1,
                             .nutation_longitude_arcsec = s.nutation.nutation_longitude_arcsec,
                             .true_obliquity_deg = s.nutation.true_obliquity_deg,
                             .longitude_deg = longitude_deg});
  // Of these elements only the distance enters the Sun's place below; the longitude comes from the
  // series, which is evaluated at the Julian ephemeris day.
  s.elements = compute_solar_elements(t.days_tdt);
  const SolarSeries series = solar_position_series(t.jde);
  s.sun = compute_sun_place({.series_true_longitude_deg = series.true_longitude_deg,
                             .sun_distance_au = s.elements.sun_distance_au,
                             .nutation_longitude_arcsec = s.nutation.nutation_longitude_arcsec,
                             .true_obliquity_deg = s.nutation.true_obliquity_deg,
                             .gast_deg = s.sidereal.gast_deg,
                             .ut1_day_fraction = t.ut1_day_fraction,
                             .longitude_deg = longitude_deg});
  return s;
}

}  // namespace velmorand
