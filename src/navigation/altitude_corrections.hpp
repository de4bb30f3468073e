#pragma once
// Corrections of a sextant altitude of the Sun: parallax in altitude, Bennett's
// refraction with its fine correction, semi-diameter, and their sum.

#include "timescales/time_arguments.hpp"

namespace velmorand {

struct AltitudeCorrections {
  double parallax_in_altitude_deg = 0;
  double mean_refraction_arcmin = 0;  // Bennett, before the fine correction
  double air_pressure_mb = 0;         // fixed at 1010
  double air_temperature_c = 0;       // fixed at 10
  double refraction_pt_factor = 0;    // 1 with the fixed values
  double refraction_correction_arcmin = 0;  // the amount to add to an altitude
  double altitude_corrections_sum_arcmin = 0;
};

// Corrections at the computed altitude hc_deg with the Sun's horizontal
// parallax and semi-diameter (degrees). No guard near Hc = -4.4, where the
// formula is singular: whatever the arithmetic gives is returned.
AltitudeCorrections compute_altitude_corrections(double hc_deg, double horizontal_parallax_deg,
                                                 double semidiameter_deg);

// The UT1 clock moved into the zone (hours east), the hour alone shifted and
// brought into 0 <= hour < 24; the day carry is dropped.
ClockTime compute_zone_time(ClockTime ut1, double zone_hours);

}  // namespace velmorand
