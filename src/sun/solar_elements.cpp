#include "sun/solar_elements.hpp"

#include <cmath>

#include "timescales/angles.hpp"
#include "timescales/constants.hpp"

namespace velmorand {

namespace {

// The semi-major axis of the Earth's orbit, au (Meeus, Astronomical
// Algorithms, 2nd ed., eq. 25.5).
constexpr double earth_orbit_semimajor_axis_au = 1.000001018;

}  // namespace

// The steps in order. Angles in degrees, divided by deg_per_rad
// just before each sine or cosine; powers of T formed before their coefficient.
SolarElements compute_solar_elements(double days_tdt) {
  const double t = days_tdt / days_per_julian_century;  // T, as the time arguments form it
  const double t2 = t * t;
  const double t3 = t * t * t;
  SolarElements el;

  // 1. Mean anomaly, the linear term in days, reduced into 0..360.
  el.sun_mean_anomaly_deg =
      normalize_degrees(357.5291 + 0.985600281998631 * days_tdt - 0.0001559 * t2 - 0.00000048 * t3);
  const double m = el.sun_mean_anomaly_deg;

  // 2. Eccentricity of the Earth's orbit.
  el.earth_orbit_eccentricity = 0.016708634 - 0.000042037 * t - 0.0000001267 * t2;
  const double e = el.earth_orbit_eccentricity;

  // 3. Equation of centre; 2M and 3M formed in degrees from the reduced M.
  el.sun_equation_of_centre_deg =
      (1.9146 - 0.004817 * t - 0.000014 * t2) * std::sin(m / deg_per_rad) +
      (0.019993 - 0.000101 * t) * std::sin((2 * m) / deg_per_rad) +
      0.00029 * std::sin((3 * m) / deg_per_rad);

  // 4. True anomaly, reduced into 0..360.
  el.sun_true_anomaly_deg = normalize_degrees(m + el.sun_equation_of_centre_deg);

  // 5. Radius vector in astronomical units.
  el.sun_distance_au = earth_orbit_semimajor_axis_au * (1 - e * e) /
                       (1 + e * std::cos(el.sun_true_anomaly_deg / deg_per_rad));
  return el;
}

}  // namespace velmorand
