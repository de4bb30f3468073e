#pragma once
// Corrections of a sextant altitude of the Sun: parallax in altitude, Bennett's
// refraction with its fine correction, semi-diameter, and their sum.

#include "navigation/sun_disc.hpp"
#include "timescales/time_arguments.hpp"

namespace velmorand {

struct AltitudeCorrections {
  double parallax_in_altitude_deg = 0;      // degrees, 0 <= p <= HP
  double mean_refraction_arcmin = 0;        // Bennett, before the fine correction, minutes of arc
  double air_pressure_mb = 0;               // fixed at standard_air's 1010
  double air_temperature_c = 0;             // fixed at standard_air's 10
  double refraction_pt_factor = 0;          // 1 with the fixed values
  double refraction_correction_arcmin = 0;  // the amount to add to an altitude, minutes of arc
  double altitude_corrections_sum_arcmin = 0;  // parallax + refraction + semi-diameter, minutes
};

// The corrections that take a sextant altitude of the Sun's lower limb to the
// altitude of its centre, evaluated at the computed altitude.
// Given: hc_deg, the computed altitude of the Sun's centre (degrees, above the
// horizon positive); the Sun's disc, its semi-diameter and its equatorial
// horizontal parallax (degrees).
// Returned: the parallax in altitude, arcsine(sin HP cos Hc), always added;
// the refraction by Bennett's formula 1 / tan(Hc + 7.31 / (Hc + 4.4)) minutes
// of arc with his fine correction - 0.06' sin(14.7 R + 13), scaled by the
// pressure and temperature factor (P / 1010) x 283 / (273 + T) for the fixed
// standard atmosphere (1010 mb, 10 C: a factor of 1) and with its sign changed,
// so that it is negative from about Hc = -4.3 to 89.1 degrees; and the sum of
// the parallax, the refraction and the semi-diameter (the lower limb's
// correction), in minutes of arc, added in that order. No guard near
// Hc = -4.4, where the formula is singular: whatever the arithmetic gives is
// returned.
AltitudeCorrections compute_altitude_corrections(double hc_deg, const SunDisc& sun);

// The UT1 clock moved into the zone (zone_hours east of Greenwich, daylight
// saving included): the hour alone is shifted and brought into 0 <= hour < 24
// by add_seconds_to_hms; the minutes and seconds stay and the day carry is
// dropped.
ClockTime compute_zone_time(ClockTime ut1, double zone_hours);

}  // namespace velmorand
