#include "navigation/refraction.hpp"

#include <cmath>

#include "timescales/constants.hpp"

namespace velmorand {

Refraction compute_refraction(double apparent_altitude_deg, const Air& air) {
  Refraction r;
  const double h = apparent_altitude_deg;
  // Bennett's mean refraction (minutes of arc), then his fine correction
  // 0.06' sin(14.7 R + 13).
  r.mean_refraction_arcmin = 1 / std::tan((h + 7.31 / (h + 4.4)) / deg_per_rad);
  const double fine = r.mean_refraction_arcmin -
                      0.06 * std::sin((14.7 * r.mean_refraction_arcmin + 13) / deg_per_rad);
  // Pressure and temperature factor (P / 1010) x 283 / (273 + T).
  r.pt_factor = (air.pressure_mb / 1010 * 283) / (273 + air.temperature_c);
  r.refraction_arcmin = fine * r.pt_factor;
  return r;
}

}  // namespace velmorand
