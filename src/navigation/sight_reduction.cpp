#include "navigation/sight_reduction.hpp"

#include <cmath>

#include "timescales/angles.hpp"
#include "timescales/constants.hpp"

namespace velmorand {

namespace {

// 0.001 minute of arc: stands in for a latitude or declination of exactly 0,
// and is taken off a declination of exactly 90, so that neither the pole nor
// the equator reaches the divisions of the azimuth formula.
constexpr double smallest_angle_deg = 1.0 / 60000;

}  // namespace

double limit_inverse_trig_argument(double x) {
  if (x >= 1) return inverse_trig_limit;
  if (x <= -1) return -inverse_trig_limit;
  return x;
}

AltitudeAzimuth sight_reduction(const NavigationalTriangle& triangle, double previous_zn_deg) {
  const double lha_deg = triangle.lha_deg;
  const double dec_deg = triangle.dec_deg;
  const double lat_deg = triangle.lat_deg;
  // Same name when declination and latitude lie on the same side of the
  // equator (a zero value counts as north).
  const bool dec_north = !(dec_deg < 0);
  const bool lat_north = !(lat_deg < 0);
  const bool same_name = dec_north == lat_north;
  const double name_sign = same_name ? 1.0 : -1.0;

  double d = std::fabs(dec_deg);
  double lat = std::fabs(lat_deg);
  if (lat == 0) lat = smallest_angle_deg;
  lat = lat * name_sign;
  if (d == 0) d = smallest_angle_deg;
  if (d == 90) d = 90 - smallest_angle_deg;

  const double lat_rad = lat / deg_per_rad;
  const double d_rad = d / deg_per_rad;

  // Altitude: sin Hc = cos L cos d cos LHA + sin L sin d.
  const double x = limit_inverse_trig_argument(std::cos(lat_rad) * std::cos(d_rad) *
                                                   std::cos(lha_deg / deg_per_rad) +
                                               std::sin(lat_rad) * std::sin(d_rad));
  AltitudeAzimuth result;
  result.hc_deg = arcsine(x) * deg_per_rad;

  // Azimuth angle from the pole of the latitude's name:
  // cos Z = (sin d - sin L sin Hc) / (cos L cos Hc).
  const double hc_rad = result.hc_deg / deg_per_rad;
  const double y =
      limit_inverse_trig_argument((std::sin(d_rad) - std::sin(lat_rad) * std::sin(hc_rad)) /
                                  (std::cos(lat_rad) * std::cos(hc_rad)));
  double z = arccosine(y) * deg_per_rad;
  if (!same_name) z = 180 - z;

  // Quadrant rules: east of the meridian when LHA > 180, west when LHA < 180.
  // An hour angle of exactly 180 matches none and keeps the previous azimuth.
  result.zn_deg = previous_zn_deg;
  if (lat_north && lha_deg > 180) result.zn_deg = z;
  if (lat_north && lha_deg < 180) result.zn_deg = 360 - z;
  if (!lat_north && lha_deg > 180) result.zn_deg = 180 - z;
  if (!lat_north && lha_deg < 180) result.zn_deg = 180 + z;
  return result;
}

}  // namespace velmorand
