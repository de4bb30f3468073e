// Lines of position: the least-squares crossing on lines built from a known
// position, the residuals and the ellipse on a case worked by hand, the
// crossing angle, and the quantiles against the printed tables.
#include "navigation/position_lines.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace velmorand {
namespace {

constexpr double deg = 3.14159265358979323846 / 180;

// Lines through the point (north, east) miles from the assumed position:
// p = north cos Zn + east sin Zn.
std::vector<PositionLine> lines_through(double north, double east,
                                        const std::vector<double>& azimuths) {
  std::vector<PositionLine> lines;
  for (double z : azimuths)
    lines.push_back({north * std::cos(z * deg) + east * std::sin(z * deg), z});
  return lines;
}

// Lines that all pass through one point give that point back, with no
// residual, for two lines and for many; and G equals AC - B^2.
TEST(PositionLines, LinesThroughAPointCrossThere) {
  const struct {
    double north, east;
    std::vector<double> azimuths;
  } cases[] = {
      {3.2, -7.5, {40, 130}},
      {-12, 4, {100, 115}},  // crossing at 15 degrees
      {0.4, 25, {10, 95, 200, 275, 330}},
      {-30, -30, {359, 181}},  // nearly opposite azimuths: lines at 2 degrees
  };
  for (const auto& c : cases) {
    const std::vector<PositionLine> lines = lines_through(c.north, c.east, c.azimuths);
    const LineCrossing x = cross_position_lines(lines);
    EXPECT_NEAR(x.north_nm, c.north, 1e-9 * (1 + 1 / x.g));
    EXPECT_NEAR(x.east_nm, c.east, 1e-9 * (1 + 1 / x.g));
    EXPECT_NEAR(x.g, x.a * x.c - x.b * x.b, 1e-12 * lines.size() * lines.size());
    for (const PositionLine& l : lines) EXPECT_NEAR(line_residual_nm(l, x), 0, 1e-8);
  }
  // Parallel lines (the same or opposite azimuths) do not cross: G is 0.
  const LineCrossing parallel = cross_position_lines({{1, 70}, {3, 250}, {2, 70}});
  EXPECT_EQ(parallel.g, 0);
  EXPECT_FALSE(std::isfinite(parallel.north_nm) && std::isfinite(parallel.east_nm));
}

// Worked by hand: lines 1 mile north (Zn 000), 2 miles east (Zn 090) and
// 1 mile south (Zn 180, p = 1). The least squares is 0 north, 2 east, with
// residuals 1, 0, 1; A = 2, B = 0, C = 1, G = 2; sigma^2 = 2 / (3 - 2) = 2, so
// the covariance is 2 / 2 [[1, 0], [0, 2]]: variance 1 in latitude, 2 in
// departure; scaled by 2 F(2, 1; 0.95) = 399 the semi-axes are sqrt(798)
// along 090 and sqrt(399) along 000.
TEST(PositionLines, EllipseOfAHandWorkedCase) {
  const std::vector<PositionLine> lines = {{1, 0}, {2, 90}, {1, 180}};
  const LineCrossing x = cross_position_lines(lines);
  EXPECT_NEAR(x.north_nm, 0, 1e-12);
  EXPECT_NEAR(x.east_nm, 2, 1e-12);
  EXPECT_NEAR(x.a, 2, 1e-12);
  EXPECT_NEAR(x.b, 0, 1e-12);
  EXPECT_NEAR(x.c, 1, 1e-12);
  EXPECT_NEAR(x.g, 2, 1e-12);
  const double r[] = {1, 0, 1};
  double sum = 0;
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(line_residual_nm(lines[k], x), r[k], 1e-12);
    sum += r[k] * r[k];
  }
  const ErrorEllipse e = error_ellipse(x, std::sqrt(sum / 1), 2 * f_quantile_two(1, 0.95));
  EXPECT_NEAR(e.scale, 399, 1e-9);
  EXPECT_NEAR(e.var_north_nm2, 1, 1e-12);
  EXPECT_NEAR(e.var_east_nm2, 2, 1e-12);
  EXPECT_NEAR(e.cov_north_east_nm2, 0, 1e-12);
  EXPECT_NEAR(e.semi_major_nm, std::sqrt(798.0), 1e-9);
  EXPECT_NEAR(e.semi_minor_nm, std::sqrt(399.0), 1e-9);
  EXPECT_NEAR(e.major_axis_deg, 90, 1e-9);
}

// The ellipse turns with the lines: azimuths turned by t give the same axes
// with the major axis turned by t (modulo 180). For two lines of equal weight
// the major axis bisects the acute angle between the lines.
TEST(PositionLines, EllipseTurnsWithTheLines) {
  const double k = chi_square_quantile_two(0.95);
  // Two lines: Zn 30 and 50, the lines along 120 and 140, so the weak
  // direction is 130. A = cos^2 30 + cos^2 50, and so on.
  const LineCrossing two = cross_position_lines({{0, 30}, {0, 50}});
  const ErrorEllipse e2 = error_ellipse(two, 1, k);
  EXPECT_NEAR(e2.major_axis_deg, 130, 1e-9);
  // For two unit vectors 20 degrees apart the normal matrix has eigenvalues
  // 1 +- cos 20, so the covariance's are 1 / (1 -+ cos 20).
  EXPECT_NEAR(e2.semi_major_nm, std::sqrt(k / (1 - std::cos(20 * deg))), 1e-9);
  EXPECT_NEAR(e2.semi_minor_nm, std::sqrt(k / (1 + std::cos(20 * deg))), 1e-9);

  std::mt19937_64 rng(33);
  std::uniform_real_distribution<double> az(0, 360), p(-5, 5);
  for (int trial = 0; trial < 50; ++trial) {
    std::vector<PositionLine> lines;
    for (int i = 0; i < 4; ++i) lines.push_back({p(rng), az(rng)});
    const double turn = az(rng);
    std::vector<PositionLine> turned = lines;
    for (PositionLine& l : turned) l.zn_deg += turn;
    const ErrorEllipse a = error_ellipse(cross_position_lines(lines), 0.7, 6);
    const ErrorEllipse b = error_ellipse(cross_position_lines(turned), 0.7, 6);
    EXPECT_NEAR(a.semi_major_nm, b.semi_major_nm, 1e-9 * a.semi_major_nm);
    EXPECT_NEAR(a.semi_minor_nm, b.semi_minor_nm, 1e-9 * a.semi_major_nm);
    EXPECT_LE(a.semi_minor_nm, a.semi_major_nm);
    if (a.semi_major_nm > 1.01 * a.semi_minor_nm) {
      EXPECT_NEAR(std::remainder(b.major_axis_deg - a.major_axis_deg - turn, 180.0), 0, 1e-6);
    }
    EXPECT_GE(b.major_axis_deg, 0);
    EXPECT_LT(b.major_axis_deg, 180);
  }
}

TEST(PositionLines, LargestCrossingAngle) {
  const struct {
    std::vector<double> azimuths;
    double angle;
  } cases[] = {
      {{10, 100}, 90},  {{10, 190}, 0}, {{350, 10}, 20}, {{0, 170}, 10},
      {{0, 5, 80}, 80}, {{45}, 0},      {{}, 0},         {{120, 300, 129}, 9},
  };
  for (const auto& c : cases) {
    std::vector<PositionLine> lines;
    for (double z : c.azimuths) lines.push_back({0, z});
    EXPECT_NEAR(largest_crossing_angle_deg(lines), c.angle, 1e-9) << c.azimuths.size();
  }
}

// The upper 5 % points of F with 2 numerator degrees of freedom as the
// statistical tables print them to two decimals (for example the NIST/SEMATECH
// e-Handbook of Statistical Methods, "Critical values of the F distribution"),
// and the chi-square 95 % point with 2 degrees of freedom, 5.991, which is the
// limit of 2 F.
TEST(PositionLines, QuantilesAgainstTheTables) {
  const struct {
    double nu, f;
  } table[] = {{1, 199.50}, {2, 19.00}, {3, 9.55},  {4, 6.94},  {5, 5.79},  {6, 5.14},
               {7, 4.74},   {8, 4.46},  {9, 4.26},  {10, 4.10}, {12, 3.89}, {15, 3.68},
               {20, 3.49},  {30, 3.32}, {40, 3.23}, {60, 3.15}, {120, 3.07}};
  for (const auto& row : table)
    EXPECT_NEAR(f_quantile_two(row.nu, 0.95), row.f, 0.005 + 1e-12) << "nu " << row.nu;
  EXPECT_NEAR(chi_square_quantile_two(0.95), 5.991, 0.0005);
  EXPECT_NEAR(chi_square_quantile_two(0.95), -2 * std::log(0.05), 1e-14);
  EXPECT_NEAR(2 * f_quantile_two(1e7, 0.95), chi_square_quantile_two(0.95), 1e-5);
}

}  // namespace
}  // namespace velmorand
