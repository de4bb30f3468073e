#pragma once
// Nutation in longitude and obliquity (63-term abridgement of the IAU 1980
// theory) and the mean and true obliquity of the ecliptic (Laskar's tenth-degree
// polynomial). TDT time scale.

#include <array>

namespace velmorand {

inline constexpr int nutation_row_count = 63;

// Rows 0..62 x columns A, A1, B, B1. A and B in 0.0001", A1 and B1 in 0.00001"
// per Julian century.
extern const std::array<std::array<double, 4>, nutation_row_count> nutation_coefficients;
// Rows 0..62 x columns D, M, M', F, Om: multipliers of the fundamental arguments.
extern const std::array<std::array<double, 5>, nutation_row_count> nutation_multipliers;

struct Nutation {
  // D, M, M', F, Om in radians, each reduced into one turn.
  std::array<double, 5> fundamental_arguments{};
  double mean_obliquity_deg = 0;         // epsilon0, degrees
  double nutation_longitude_arcsec = 0;  // delta psi, seconds of arc
  double nutation_obliquity_arcsec = 0;  // delta epsilon, seconds of arc
  double true_obliquity_deg = 0;         // epsilon0 + delta epsilon, degrees
};

// Nutation and obliquity of the ecliptic for one instant.
//
// Given:
//   centuries_tdt  T, Julian centuries of TDT since J2000.0 (JDE 2451545.0)
// Returned:
//   fundamental_arguments  D (the Moon's mean elongation), M (the Sun's mean
//                  anomaly), M' (the Moon's mean anomaly), F (the Moon's argument
//                  of latitude), Om (the longitude of the Moon's mean ascending
//                  node): cubic polynomials in T, degrees, each reduced into
//                  0..360 and then divided by deg_per_rad, so 0 <= value <= 2 pi
//   nutation_longitude_arcsec  delta psi, seconds of arc: a longitude from the
//                  true equinox of date is the one from the mean equinox plus
//                  delta psi; within about +-19.5"
//   nutation_obliquity_arcsec  delta epsilon, seconds of arc: the true obliquity
//                  is the mean one plus delta epsilon; within about +-10.3"
//   mean_obliquity_deg  epsilon0, degrees: Laskar's polynomial in U = T / 100 for
//                  |U| < 1; beyond 10000 years from J2000.0 its constant
//                  84381.4448" (23.43929022101508) alone
//   true_obliquity_deg  epsilon0 + delta epsilon / 3600, degrees
//
// Method: the 63 terms of the IAU 1980 series with the largest amplitudes, each
// (A + A1 T / 10) sin(arg) in longitude and (B + B1 T / 10) cos(arg) in
// obliquity, summed in table order from 0; every argument is the sum of the
// nonzero multiples of the fundamental arguments, reduced into 0..2 pi after
// each addition. Against the full 106-term series (eraNut80) over 1800..2200
// the differences stay below 0.0025" in delta psi and 0.0018" in delta epsilon.
// Far outside a few thousand years the values are merely inaccurate. A T that
// is not finite, or beyond about 1e102 (where the cubic terms overflow), gives
// NaN for everything but the mean obliquity, which is then the constant.
Nutation compute_nutation(double centuries_tdt);

// Om, the mean longitude of the Moon's ascending node, measured on the ecliptic
// from the mean equinox of date, in degrees and NOT reduced into one turn:
// 125.04452 - 1934.136261 T + 0.0020708333 T^2 + T^3 / 450000, T in Julian
// centuries of TDT since J2000.0, the powers formed first (T x T, T x T x T).
// Om decreases by one turn in about 18.6 years. Used by compute_nutation and by
// the event search's sidereal time.
double moon_node_longitude_deg(double centuries_tdt);

}  // namespace velmorand
