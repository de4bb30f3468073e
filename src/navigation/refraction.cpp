#include "navigation/refraction.hpp"

#include <cmath>

#include "timescales/constants.hpp"

namespace velmorand {

namespace {

// The standard air's temperature in kelvin as the factor has it: 283.
constexpr double standard_air_kelvin = kelvin_at_0c + standard_air.temperature_c;

}  // namespace

Refraction compute_refraction(double apparent_altitude_deg, const Air& air) {
  Refraction r;
  const double h = apparent_altitude_deg;
  // Bennett's mean refraction (minutes of arc), then his fine correction
  // 0.06' sin(14.7 R + 13).
  r.mean_refraction_arcmin = 1 / std::tan((h + 7.31 / (h + 4.4)) / deg_per_rad);
  const double fine = r.mean_refraction_arcmin -
                      0.06 * std::sin((14.7 * r.mean_refraction_arcmin + 13) / deg_per_rad);
  // Pressure and temperature factor (P / 1010) x 283 / (273 + T).
  r.pt_factor = (air.pressure_mb / standard_air.pressure_mb * standard_air_kelvin) /
                (kelvin_at_0c + air.temperature_c);
  r.refraction_arcmin = fine * r.pt_factor;
  return r;
}

}  // namespace velmorand
