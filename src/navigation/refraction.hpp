#pragma once
// Atmospheric refraction of an apparent altitude: Bennett's formula with his
// fine correction, scaled for the air's pressure and temperature.

namespace velmorand {

// The air at the observer; by default the standard air (below).
struct Air {
  double pressure_mb = 1010;  // millibars = hectopascals, > 0
  double temperature_c = 10;  // degrees Celsius, > -273
};

// The standard air of the refraction tables (the Nautical Almanac's mean
// refraction, to which Bennett's formula is fitted), 1010 mb and 10 C, in
// which the pressure and temperature factor is 1: every default of the air
// and the air of the corrections that have no entry for it.
inline constexpr Air standard_air{};

// 0 C in kelvin as the pressure and temperature factor rounds it (273.15).
inline constexpr double kelvin_at_0c = 273;

struct Refraction {
  double mean_refraction_arcmin = 0;  // Bennett's formula, before the fine correction, minutes
  double pt_factor = 0;               // (P / 1010) x 283 / (273 + T), 1 in the standard air
  double refraction_arcmin = 0;       // fine-corrected and scaled: the amount to subtract, minutes
};

// Refraction of a body seen at an apparent altitude, in the given air.
// Given: apparent_altitude_deg, the altitude as seen, refraction included
// (degrees, above the horizon positive); the air's pressure and temperature at
// the observer.
// Returned: Bennett's mean refraction R0 = 1 / tan(h + 7.31 / (h + 4.4))
// minutes of arc (the angle in degrees), his fine correction R = R0 - 0.06
// sin(14.7 R0 + 13) (the argument in degrees), and R times the pressure and
// temperature factor (P / 1010) x 283 / (273 + T), which is 1 in the standard
// air of 1010 mb and 10 C. The refraction is positive (the body is seen higher
// than it is) from about h = -4.3 to 89.1 degrees and slightly negative
// nearer the zenith, where the formula's error (well under 0.1") dominates.
// Accuracy: R0 represents the Pulkovo mean refraction (the Nautical Almanac's)
// to 0.07' from the horizon to the zenith, R to about 0.015'; below about 5
// degrees the real refraction varies with the air near the horizon by several
// minutes of arc, which no formula of P and T alone follows. Singular at
// h = -4.4, where the divisor vanishes: whatever the arithmetic gives is
// returned.
// Source: G. G. Bennett, "The calculation of astronomical refraction in marine
// navigation", Journal of Navigation 35 (1982), 255-259.
Refraction compute_refraction(double apparent_altitude_deg, const Air& air);

}  // namespace velmorand
