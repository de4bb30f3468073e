#include "navigation/altitude_corrections.hpp"

#include "navigation/parallax_in_altitude.hpp"
#include "navigation/refraction.hpp"

namespace velmorand {

AltitudeCorrections compute_altitude_corrections(double hc_deg, const SunDisc& sun) {
  AltitudeCorrections c;
  // Parallax in altitude: sin p = sin HP cos Hc.
  c.parallax_in_altitude_deg = parallax_in_altitude_deg(hc_deg, sun.horizontal_parallax_deg);

  // Bennett's refraction with his fine correction, in the fixed standard air
  // (there is no entry for either).
  c.air_pressure_mb = standard_air.pressure_mb;
  c.air_temperature_c = standard_air.temperature_c;
  const Refraction r = compute_refraction(
      hc_deg, {.pressure_mb = c.air_pressure_mb, .temperature_c = c.air_temperature_c});
  c.mean_refraction_arcmin = r.mean_refraction_arcmin;
  c.refraction_pt_factor = r.pt_factor;
  c.refraction_correction_arcmin = -r.refraction_arcmin;

  c.altitude_corrections_sum_arcmin =
      c.parallax_in_altitude_deg * 60 + c.refraction_correction_arcmin + sun.semidiameter_deg * 60;
  return c;
}

ClockTime compute_zone_time(ClockTime ut1, double zone_hours) {
  const ClockTime shifted{ut1.hour + zone_hours, ut1.minute, ut1.second};
  return add_seconds_to_hms(shifted, 0).time;
}

}  // namespace velmorand
