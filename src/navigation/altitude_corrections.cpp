#include "navigation/altitude_corrections.hpp"

#include <cmath>

#include "timescales/angles.hpp"
#include "timescales/constants.hpp"

namespace velmorand {

namespace {

// Standard atmosphere assumed by the refraction: there is no entry for either.
constexpr double standard_pressure_mb = 1010;
constexpr double standard_temperature_c = 10;

}  // namespace

AltitudeCorrections compute_altitude_corrections(double hc_deg, double horizontal_parallax_deg,
                                                 double semidiameter_deg) {
  AltitudeCorrections c;
  // Parallax in altitude: sin p = sin HP cos Hc.
  c.parallax_in_altitude_deg =
      arcsine(std::sin(horizontal_parallax_deg / deg_per_rad) * std::cos(hc_deg / deg_per_rad)) *
      deg_per_rad;

  // Bennett's mean refraction (minutes of arc) at the altitude Hc, then his
  // fine correction 0.06' sin(14.7 R + 13).
  c.mean_refraction_arcmin = 1 / std::tan((hc_deg + 7.31 / (hc_deg + 4.4)) / deg_per_rad);
  double r = c.mean_refraction_arcmin -
             0.06 * std::sin((14.7 * c.mean_refraction_arcmin + 13) / deg_per_rad);

  // Pressure and temperature factor (P / 1010) x 283 / (273 + T).
  c.air_pressure_mb = standard_pressure_mb;
  c.air_temperature_c = standard_temperature_c;
  c.refraction_pt_factor = (c.air_pressure_mb / 1010 * 283) / (273 + c.air_temperature_c);
  r = r * c.refraction_pt_factor;
  c.refraction_correction_arcmin = -r;

  c.altitude_corrections_sum_arcmin =
      c.parallax_in_altitude_deg * 60 + c.refraction_correction_arcmin + semidiameter_deg * 60;
  return c;
}

ClockTime compute_zone_time(ClockTime ut1, double zone_hours) {
  const ClockTime shifted{ut1.hour + zone_hours, ut1.minute, ut1.second};
  return add_seconds_to_hms(shifted, 0).time;
}

}  // namespace velmorand
