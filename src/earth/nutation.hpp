#pragma once
// Nutation in longitude and obliquity (63-term abridgement of the IAU 1980
// theory) and the mean and true obliquity of the ecliptic (Laskar's tenth-degree
// polynomial). TDT time scale.

#include <array>

namespace velmorand {

inline constexpr int nutation_row_count = 63;

// Rows 0..63 x columns A, A1, B, B1 (rows 0..62 filled, row 63 zero). A and B in
// 0.0001", A1 and B1 in 0.00001" per Julian century.
extern const std::array<std::array<double, 4>, nutation_row_count + 1> nutation_coefficients;
// Rows 0..63 x columns D, M, M', F, Om: multipliers of the fundamental arguments.
extern const std::array<std::array<double, 5>, nutation_row_count + 1> nutation_multipliers;

struct Nutation {
  // D, M, M', F, Om in radians, each reduced into one turn.
  std::array<double, 5> fundamental_arguments{};
  double mean_obliquity_deg = 0;         // epsilon0, degrees
  double nutation_longitude_arcsec = 0;  // delta psi, seconds of arc
  double nutation_obliquity_arcsec = 0;  // delta epsilon, seconds of arc
  double true_obliquity_deg = 0;         // epsilon0 + delta epsilon, degrees
};

// Nutation and obliquity for T = centuries_tdt (Julian centuries of TDT since
// J2000.0).
Nutation compute_nutation(double centuries_tdt);

}  // namespace velmorand
