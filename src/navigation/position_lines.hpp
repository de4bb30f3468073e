#pragma once
// Lines of position given by intercept and azimuth about one assumed position:
// their least-squares crossing, the residuals, the error ellipse of the
// crossing, the angle at which the lines cross, and the quantiles that scale
// the ellipse.

#include <vector>

namespace velmorand {

// A line of position: perpendicular to the azimuth Zn, intercept miles from
// the assumed position toward Zn (away when negative).
struct PositionLine {
  double intercept_nm = 0;  // p, nautical miles, positive toward the azimuth
  double zn_deg = 0;        // true azimuth of the body, degrees clockwise from north
};

// The least-squares crossing of two or more lines about their assumed position.
struct LineCrossing {
  // The sums: A = sum cos^2 Zn, B = sum sin Zn cos Zn, C = sum sin^2 Zn,
  // D = sum p cos Zn, E = sum p sin Zn (nautical miles in D and E), and
  // G = AC - B^2 >= 0, zero when all the lines are parallel.
  double a = 0, b = 0, c = 0, d = 0, e = 0, g = 0;
  double north_nm = 0;  // the move in latitude, (CD - BE) / G, nautical miles north
  double east_nm = 0;   // the move in departure, (AE - BD) / G, nautical miles east
};

// The position that makes the sum of the squared distances to the lines least.
// Given: lines, each line's intercept and azimuth about one assumed position.
// Returned: the sums and the move from the assumed position, in miles of
// latitude and of departure (1' of latitude is a mile; the caller turns the
// departure into minutes of longitude, dividing by cos lat). For two lines it is
// their crossing. With G = 0 (parallel lines, or fewer than two) the moves are
// not finite.
// Method: the almanac offices' "position from intercept and azimuth by
// calculation" (the Nautical Almanac's explanation): the normal equations of
// p = x cos Zn + y sin Zn, solved as x = (CD - BE) / G, y = (AE - BD) / G. G is
// formed as sum over the pairs of sin^2(Zn_i - Zn_j), which equals AC - B^2
// (Lagrange's identity) and keeps its digits, and its sign, when the lines are
// nearly parallel; each difference is reduced into -90..90 first, so that lines
// of the same or opposite azimuths give G = 0 exactly.
LineCrossing cross_position_lines(const std::vector<PositionLine>& lines);

// The distance of a line from the crossing, p - (x cos Zn + y sin Zn),
// nautical miles, positive when the line lies toward Zn from it.
double line_residual_nm(const PositionLine& line, const LineCrossing& crossing);

// The p quantile of the F distribution with 2 and nu degrees of freedom.
// Given: nu > 0, the denominator's degrees of freedom; 0 < p < 1.
// Returned: (nu / 2) ((1 - p)^(-2 / nu) - 1), the closed form that follows
// from the distribution function 1 - (1 + 2 x / nu)^(-nu / 2) of F with two
// numerator degrees of freedom. For p = 0.95: 199.5 at nu = 1, 19.0 at 2,
// 3.00 in the limit.
double f_quantile_two(double nu, double p);

// The p quantile of the chi-square distribution with 2 degrees of freedom,
// -2 ln(1 - p): 5.9915 for p = 0.95 (the limit of 2 F(2, nu; p)).
double chi_square_quantile_two(double p);

// An error ellipse about the crossing.
struct ErrorEllipse {
  double semi_major_nm = 0;   // nautical miles
  double semi_minor_nm = 0;   // nautical miles, <= semi_major_nm
  double major_axis_deg = 0;  // direction of the major axis, degrees true, 0 <= value < 180
  double sigma_nm = 0;        // the standard error of one line used, nautical miles
  double scale = 0;           // the quantile the covariance is scaled by
  // The covariance of the crossing, square nautical miles: the variances of
  // its latitude and of its departure, and their covariance.
  double var_north_nm2 = 0;
  double var_east_nm2 = 0;
  double cov_north_east_nm2 = 0;
};

// The ellipse that holds the crossing's error with the probability of scale.
// Given: the crossing's sums; sigma_nm, the standard error of one line
// (nautical miles); scale, the quantile k of the probability wanted (2 F(2,
// n - 2; p) when sigma is estimated from n lines, the chi-square quantile
// with 2 degrees of freedom when it is known).
// Returned: the covariance sigma^2 / G [[C, -B], [-B, A]] of (north, east),
// and the ellipse x^T Cov^-1 x = k: semi-axes sqrt(k lambda) for the
// eigenvalues lambda of the covariance, the major axis along the eigenvector
// of the larger, at 0.5 atan2(-2B, C - A) from north (east positive), reduced
// into 0..180 (0 for a circle). The smaller eigenvalue is formed as the
// determinant over the larger, so that it is never negative. Not finite when
// G = 0.
// Source: the joint confidence region of linear least squares,
// (x - x^)^T N (x - x^) <= 2 s^2 F(2, n - 2; p), N the normal matrix.
ErrorEllipse error_ellipse(const LineCrossing& crossing, double sigma_nm, double scale);

// The angle at which the lines cross: for each pair the acute angle between
// them, |Zn_i - Zn_j| reduced into 0..90 degrees (a line is perpendicular to
// its azimuth, so lines cross at the angle of their azimuths, modulo 180), and
// of all the pairs the largest. 0 for fewer than two lines.
double largest_crossing_angle_deg(const std::vector<PositionLine>& lines);

}  // namespace velmorand
