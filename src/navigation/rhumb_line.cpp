#include "navigation/rhumb_line.hpp"

#include <cmath>
#include <limits>

#include "timescales/constants.hpp"

namespace velmorand {

namespace {

// Minutes of arc (nautical miles) in one radian of a great circle.
const double arcmin_per_rad = 60 * deg_per_rad;

// The meridional difference m (radians) between latitudes phi1 and phi2
// (radians), as the formula of the header without cancellation.
double meridional_difference(double phi1, double phi2) {
  const double half_l = (phi2 - phi1) / 2;
  const double mid = (phi1 + phi2) / 2;
  const double s = std::sin(half_l), c = std::cos(mid);
  return std::atanh(2 * c * s / (s * s + c * c));
}

// q = l / m for the latitudes phi1 and phi2 (radians): cos of the latitude
// when they are the same.
double departure_factor(double phi1, double phi2) {
  const double l = phi2 - phi1;
  if (l == 0) return std::cos(phi1);
  return l / meridional_difference(phi1, phi2);
}

}  // namespace

GeoPosition sail_rhumb_line(const GeoPosition& from, double course_deg, double distance_nm) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double course = course_deg * rad_per_deg;
  const double d = distance_nm / arcmin_per_rad;
  const double phi1 = from.latitude_deg * rad_per_deg;
  const double phi2 = phi1 + d * std::cos(course);
  if (!(std::fabs(phi1) < pi / 2 && std::fabs(phi2) < pi / 2)) return {nan, nan};
  const double dlon = d * std::sin(course) / departure_factor(phi1, phi2);
  return {phi2 * deg_per_rad, std::remainder(from.longitude_deg + dlon * deg_per_rad, 360.0)};
}

RhumbRun rhumb_course_distance(const GeoPosition& from, const GeoPosition& to) {
  const double phi1 = from.latitude_deg * rad_per_deg;
  const double phi2 = to.latitude_deg * rad_per_deg;
  const double dlon = std::remainder(to.longitude_deg - from.longitude_deg, 360.0) * rad_per_deg;
  const double l = phi2 - phi1;
  const double departure = departure_factor(phi1, phi2) * dlon;
  if (l == 0 && departure == 0) return {0, 0};
  double course = std::atan2(departure, l) * deg_per_rad;
  if (course < 0) course += 360;
  if (course >= 360) course -= 360;
  return {course, std::hypot(l, departure) * arcmin_per_rad};
}

}  // namespace velmorand
