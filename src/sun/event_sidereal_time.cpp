#include "sun/event_sidereal_time.hpp"

#include <cmath>

#include "earth/nutation.hpp"
#include "earth/sidereal_time.hpp"
#include "timescales/angles.hpp"
#include "timescales/constants.hpp"

namespace velmorand {

EventSiderealTime event_sidereal_time_terms(double jd_ut1, double jde) {
  EventSiderealTime out;
  // Days and Julian centuries since J2000.0 on UT1 and on TDT.
  const double du = jd_ut1 - j2000_jd;
  const double tu = du / days_per_julian_century;
  const double dt = jde - j2000_jd;
  const double t = dt / days_per_julian_century;
  const double t2 = t * t;
  const double t3 = t * t * t;

  // Mean sidereal time.
  out.gmst_deg = normalize_degrees(mean_sidereal_time_deg(du, tu));
  // Longitude of the Moon's ascending node.
  out.node_deg = normalize_degrees(moon_node_longitude_deg(t));
  // Mean longitude of the Sun; the cubic term is T^3 / 49931.
  out.sun_mean_longitude_deg =
      normalize_degrees(280.4664567 + 36000.76983 * t + 0.0003032028 * t2 + t3 / 49931);
  // Mean longitude of the Moon.
  out.moon_mean_longitude_deg = normalize_degrees(218.3165 + 481267.8813 * t);
  // Cubic mean obliquity.
  out.mean_obliquity_deg =
      normalize_degrees((84381.448 - 46.815 * t - 0.00059 * t2 + 0.001813 * t3) / 3600);

  // Four-term nutation, seconds of arc; the doubled angles are formed in
  // degrees before the division by deg_per_rad.
  const double om = out.node_deg;
  const double l = out.sun_mean_longitude_deg;
  const double lm = out.moon_mean_longitude_deg;
  out.nutation_longitude_arcsec =
      -17.2 * std::sin(om / deg_per_rad) - 1.32 * std::sin((2 * l) / deg_per_rad) -
      0.23 * std::sin((2 * lm) / deg_per_rad) + 0.21 * std::sin((2 * om) / deg_per_rad);
  out.nutation_obliquity_arcsec =
      9.2 * std::cos(om / deg_per_rad) + 0.57 * std::cos((2 * l) / deg_per_rad) +
      0.1 * std::cos((2 * lm) / deg_per_rad) - 0.09 * std::cos((2 * om) / deg_per_rad);

  // True obliquity, the equation of the equinoxes (degrees) and GAST.
  out.true_obliquity_deg = out.mean_obliquity_deg + out.nutation_obliquity_arcsec / 3600;
  out.equation_of_equinoxes_deg =
      out.nutation_longitude_arcsec * std::cos(out.true_obliquity_deg / deg_per_rad) / 3600;
  out.gast_deg = normalize_degrees(out.gmst_deg + out.equation_of_equinoxes_deg);
  return out;
}

double apparent_sidereal_time_at(double jd_ut1, double jde) {
  return event_sidereal_time_terms(jd_ut1, jde).gast_deg;
}

}  // namespace velmorand
