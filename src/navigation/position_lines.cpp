/*
 * Reduces lines of position to sums over their azimuths and solves these for the crossing. The
 * residuals and the error ellipse both read that LineCrossing, so cross_position_lines runs first;
 * the ellipse also takes a quantile as its scale.
 */
#include "navigation/position_lines.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "timescales/constants.hpp"

namespace velmorand {

LineCrossing cross_position_lines(const std::vector<PositionLine>& lines) {
  LineCrossing x;
  for (const PositionLine& l : lines) {
    const double z = l.zn_deg * rad_per_deg;
    const double cz = std::cos(z), sz = std::sin(z);
    x.a += cz * cz;
    x.b += sz * cz;
    x.c += sz * sz;
    x.d += l.intercept_nm * cz;
    x.e += l.intercept_nm * sz;
  }
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      // sin^2 has a period of 180 degrees: the difference reduced into
      // -90..90 first, so that opposite azimuths give exactly 0.
      const double s =
          std::sin(std::remainder(lines[i].zn_deg - lines[j].zn_deg, 180.0) * rad_per_deg);
      x.g += s * s;
    }
  // Azimuths 0 and 90 with intercepts 3 and 4 give a, c and g of 1, b of 0, d of 3 and e of 4: 3
  // miles north, 4 east.
  x.north_nm = (x.c * x.d - x.b * x.e) / x.g;
  x.east_nm = (x.a * x.e - x.b * x.d) / x.g;
  return x;
}

double line_residual_nm(const PositionLine& line, const LineCrossing& crossing) {
  const double z = line.zn_deg * rad_per_deg;
  return line.intercept_nm - (crossing.north_nm * std::cos(z) + crossing.east_nm * std::sin(z));
}

double f_quantile_two(double nu, double p) {
  return nu / 2 * (std::pow(1 - p, -2 / nu) - 1);
}

double chi_square_quantile_two(double p) {
  return -2 * std::log(1 - p);
}

ErrorEllipse error_ellipse(const LineCrossing& x, double sigma_nm, double scale) {
  ErrorEllipse e;
  e.sigma_nm = sigma_nm;
  e.scale = scale;
  const double s2 = sigma_nm * sigma_nm;
  e.var_north_nm2 = s2 * x.c / x.g;
  e.var_east_nm2 = s2 * x.a / x.g;
  e.cov_north_east_nm2 = -s2 * x.b / x.g;
  // Eigenvalues of [[C, -B], [-B, A]]: their product is G.
  const double mean = (x.a + x.c) / 2;
  const double larger = mean + std::hypot((x.c - x.a) / 2, x.b);
  const double smaller = x.g / larger;
  e.semi_major_nm = std::sqrt(scale * s2 * larger / x.g);
  e.semi_minor_nm = std::sqrt(scale * s2 * smaller / x.g);
  // Half of atan2 lies in -90..90, and an axis has no sense, so a negative one turns by 180: -30
  // becomes 150.
  double axis = 0.5 * std::atan2(-2 * x.b, x.c - x.a) * deg_per_rad;
  if (axis < 0) axis += 180;
  // A tiny negative axis plus 180 can round to exactly 180, which this brings back to 0.
  if (axis >= 180) axis -= 180;
  e.major_axis_deg = axis;
  return e;
}

double largest_crossing_angle_deg(const std::vector<PositionLine>& lines) {
  double largest = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (std::size_t j = i + 1; j < lines.size(); ++j)
      largest =
          std::max(largest, std::fabs(std::remainder(lines[i].zn_deg - lines[j].zn_deg, 180.0)));
  // Azimuths 10 and 200 differ by -190, which reduces to -10 and counts as 10 degrees.
  return largest;
}

}  // namespace velmorand
