#include "earth/sidereal_time.hpp"

#include <cmath>

#include "timescales/angles.hpp"
#include "timescales/constants.hpp"

namespace velmorand {

double mean_sidereal_time_deg(double days_ut1, double centuries_ut1) {
  return 280.46061837 + 360.98564736629 * days_ut1 + 0.000388 * (centuries_ut1 * centuries_ut1);
}

SiderealTime compute_sidereal_time(const SiderealTimeArguments& a) {
  const double days_ut1 = a.days_ut1;
  const double centuries_ut1 = a.centuries_ut1;
  const double nutation_longitude_arcsec = a.nutation_longitude_arcsec;
  const double true_obliquity_deg = a.true_obliquity_deg;
  const double longitude_deg = a.longitude_deg;
  SiderealTime out;
  out.gmst_deg = normalize_degrees(mean_sidereal_time_deg(days_ut1, centuries_ut1));
  out.gmst_hours = out.gmst_deg / 15;
  // The equation of the equinoxes: seconds of arc of the nutation in
  // longitude become seconds of time by the division by 15.
  const double c = std::cos(true_obliquity_deg / deg_per_rad);
  out.equation_of_equinoxes_sec = c * nutation_longitude_arcsec / 15;
  out.equation_of_equinoxes_deg = c * nutation_longitude_arcsec / 3600;
  // Apparent and local apparent sidereal time, east longitude positive.
  out.gast_deg = normalize_degrees(out.gmst_deg + out.equation_of_equinoxes_deg);
  out.last_deg = normalize_degrees(out.gast_deg + longitude_deg);
  return out;
}

}  // namespace velmorand
