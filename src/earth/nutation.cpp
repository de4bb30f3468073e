#include "earth/nutation.hpp"

#include <cmath>

#include "timescales/angles.hpp"
#include "timescales/constants.hpp"

namespace velmorand {

namespace {

// The built-in data of the series: first the 63 rows A, A1,
// B, B1 (A and B in 0.0001", A1 and B1 in 0.00001" per Julian century), then the
// 63 rows of multipliers D, M, M', F, Om, each in the order of k.
struct NutationData {
  std::array<std::array<double, 4>, nutation_row_count> coefficient_rows;
  std::array<std::array<double, 5>, nutation_row_count> multiplier_rows;
};

// clang-format off
constexpr NutationData nutation_data = {{{
    // A, A1, B, B1
    {-171996, -1742, 92025, 89},  // 0
    {-13187, -16, 5736, -31},  // 1
    {-2274, -2, 977, -5},  // 2
    {2062, 2, -895, 5},  // 3
    {1426, -34, 54, -1},  // 4
    {712, 1, -7, 0},  // 5
    {-517, 12, 224, -6},  // 6
    {-386, -4, 200, 0},  // 7
    {-301, 0, 129, -1},  // 8
    {217, -5, -95, 3},  // 9
    {-158, 0, 0, 0},  // 10
    {129, 1, -70, 0},  // 11
    {123, 0, -53, 0},  // 12
    {63, 0, 0, 0},  // 13
    {63, 1, -33, 0},  // 14
    {-59, 0, 26, 0},  // 15
    {-58, -1, 32, 0},  // 16
    {-51, 0, 27, 0},  // 17
    {48, 0, 0, 0},  // 18
    {46, 0, -24, 0},  // 19
    {-38, 0, 16, 0},  // 20
    {-31, 0, 13, 0},  // 21
    {29, 0, 0, 0},  // 22
    {29, 0, -12, 0},  // 23
    {26, 0, 0, 0},  // 24
    {-22, 0, 0, 0},  // 25
    {21, 0, -10, 0},  // 26
    {17, -1, 0, 0},  // 27
    {16, 0, -8, 0},  // 28
    {-16, 1, 7, 0},  // 29
    {-15, 0, 9, 0},  // 30
    {-13, 0, 7, 0},  // 31
    {-12, 0, 6, 0},  // 32
    {11, 0, 0, 0},  // 33
    {-10, 0, 5, 0},  // 34
    {-8, 0, 3, 0},  // 35
    {7, 0, -3, 0},  // 36
    {-7, 0, 0, 0},  // 37
    {-7, 0, 3, 0},  // 38
    {-7, 0, 3, 0},  // 39
    {6, 0, 0, 0},  // 40
    {6, 0, -3, 0},  // 41
    {6, 0, -3, 0},  // 42
    {-6, 0, 3, 0},  // 43
    {-6, 0, 3, 0},  // 44
    {5, 0, 0, 0},  // 45
    {-5, 0, 3, 0},  // 46
    {-5, 0, 3, 0},  // 47
    {-5, 0, 3, 0},  // 48
    {4, 0, 0, 0},  // 49
    {4, 0, 0, 0},  // 50
    {4, 0, 0, 0},  // 51
    {-4, 0, 0, 0},  // 52
    {-4, 0, 0, 0},  // 53
    {-4, 0, 0, 0},  // 54
    {3, 0, 0, 0},  // 55
    {-3, 0, 0, 0},  // 56
    {-3, 0, 0, 0},  // 57
    {-3, 0, 0, 0},  // 58
    {-3, 0, 0, 0},  // 59
    {-3, 0, 0, 0},  // 60
    {-3, 0, 0, 0},  // 61
    {-3, 0, 0, 0},  // 62
}}, {{
    // D, M, M', F, Om
    {0, 0, 0, 0, 1},  // 0
    {-2, 0, 0, 2, 2},  // 1
    {0, 0, 0, 2, 2},  // 2
    {0, 0, 0, 0, 2},  // 3
    {0, 1, 0, 0, 0},  // 4
    {0, 0, 1, 0, 0},  // 5
    {-2, 1, 0, 2, 2},  // 6
    {0, 0, 0, 2, 1},  // 7
    {0, 0, 1, 2, 2},  // 8
    {-2, -1, 0, 2, 2},  // 9
    {-2, 0, 1, 0, 0},  // 10
    {-2, 0, 0, 2, 1},  // 11
    {0, 0, -1, 2, 2},  // 12
    {2, 0, 0, 0, 0},  // 13
    {0, 0, 1, 0, 1},  // 14
    {2, 0, -1, 2, 2},  // 15
    {0, 0, -1, 0, 1},  // 16
    {0, 0, 1, 2, 1},  // 17
    {-2, 0, 2, 0, 0},  // 18
    {0, 0, -2, 2, 1},  // 19
    {2, 0, 0, 2, 2},  // 20
    {0, 0, 2, 2, 2},  // 21
    {0, 0, 2, 0, 0},  // 22
    {-2, 0, 1, 2, 2},  // 23
    {0, 0, 0, 2, 0},  // 24
    {-2, 0, 0, 2, 0},  // 25
    {0, 0, -1, 2, 1},  // 26
    {0, 2, 0, 0, 0},  // 27
    {2, 0, -1, 0, 1},  // 28
    {-2, 2, 0, 2, 2},  // 29
    {0, 1, 0, 0, 1},  // 30
    {-2, 0, 1, 0, 1},  // 31
    {0, -1, 0, 0, 1},  // 32
    {0, 0, 2, -2, 0},  // 33
    {2, 0, -1, 2, 1},  // 34
    {2, 0, 1, 2, 2},  // 35
    {0, 1, 0, 2, 2},  // 36
    {-2, 1, 1, 0, 0},  // 37
    {0, -1, 0, 2, 2},  // 38
    {2, 0, 0, 2, 1},  // 39
    {2, 0, 1, 0, 0},  // 40
    {-2, 0, 2, 2, 2},  // 41
    {-2, 0, 1, 2, 1},  // 42
    {2, 0, -2, 0, 1},  // 43
    {2, 0, 0, 0, 1},  // 44
    {0, -1, 1, 0, 0},  // 45
    {-2, -1, 0, 2, 1},  // 46
    {-2, 0, 0, 0, 1},  // 47
    {0, 0, 2, 2, 1},  // 48
    {-2, 0, 2, 0, 1},  // 49
    {-2, 1, 0, 2, 1},  // 50
    {0, 0, 1, -2, 0},  // 51
    {-1, 0, 1, 0, 0},  // 52
    {-2, 1, 0, 0, 0},  // 53
    {1, 0, 0, 0, 0},  // 54
    {0, 0, 1, 2, 0},  // 55
    {-1, -1, 1, 0, 0},  // 56
    {0, 1, 1, 0, 0},  // 57
    {0, -1, 1, 2, 2},  // 58
    {2, -1, -1, 2, 2},  // 59
    {0, 0, -2, 2, 2},  // 60
    {0, 0, 3, 2, 2},  // 61
    {2, -1, 0, 2, 2},  // 62
}}};
// clang-format on

// Laskar's polynomial: coefficients in seconds of arc of U^1 .. U^10, U = T / 100.
constexpr std::array<double, 10> obliquity_polynomial = {-4680.93, -1.55, 1999.25, -51.38, -249.67,
                                                         -39.05,   7.12,  27.87,   5.79,   2.45};

// 84381.4448 seconds of arc.
constexpr double obliquity_constant_deg = 23.43929022101508;

}  // namespace

// Copies of the constexpr table, set before any code runs (constinit).
extern constinit const std::array<std::array<double, 4>, nutation_row_count> nutation_coefficients =
    nutation_data.coefficient_rows;
extern constinit const std::array<std::array<double, 5>, nutation_row_count> nutation_multipliers =
    nutation_data.multiplier_rows;

double moon_node_longitude_deg(double centuries_tdt) {
  const double t = centuries_tdt;
  const double t2 = t * t;
  const double t3 = t * t * t;
  return 125.04452 - 1934.136261 * t + 0.0020708333 * t2 + t3 / 450000;
}

Nutation compute_nutation(double centuries_tdt) {
  const double t = centuries_tdt;
  Nutation out;

  // 1. Mean obliquity; the polynomial only within 10000 years of J2000.0.
  double epsilon0 = obliquity_constant_deg;
  const double u = t / 100;
  if (std::fabs(u) < 1) {
    double p = u;
    for (int i = 0; i < 10; ++i) {
      epsilon0 = epsilon0 + (obliquity_polynomial[i] / 3600) * p;
      p = p * u;
    }
  }

  // 2. Fundamental arguments in degrees, reduced into one turn, then radians.
  const double t2 = t * t;
  const double t3 = t * t * t;
  const std::array<double, 5> degrees = {
      297.85036 + 445267.11148 * t - 0.0019141667 * t2 + t3 / 189473.684,  // D
      357.52772 + 35999.05034 * t - 0.00016027778 * t2 - t3 / 300000,      // M
      134.96298 + 477198.867398 * t + 0.0086972222 * t2 + t3 / 56250,      // M'
      93.27191027 + 483202.017538 * t - 0.0036825 * t2 + t3 / 327272.727,  // F
      moon_node_longitude_deg(t),                                          // Om
  };
  for (int j = 0; j < 5; ++j) {
    out.fundamental_arguments[j] = normalize_degrees(degrees[j]) / deg_per_rad;
  }

  // 3. The series, term by term in table order: each argument built column by
  // column, reduced into one turn after every addition, then the term's share
  // of the sums in longitude and obliquity.
  double psi_sum = 0;
  double epsilon_sum = 0;
  for (int k = 0; k < nutation_row_count; ++k) {
    const std::array<double, 5>& multipliers = nutation_data.multiplier_rows[k];
    double argument = 0;
    for (int j = 0; j < 5; ++j) {
      if (multipliers[j] == 0) continue;  // adds nothing to the argument
      argument = normalize_radians(multipliers[j] * out.fundamental_arguments[j] + argument);
    }
    const std::array<double, 4>& c = nutation_data.coefficient_rows[k];
    psi_sum = (c[0] + c[1] * t / 10) * std::sin(argument) + psi_sum;
    epsilon_sum = (c[2] + c[3] * t / 10) * std::cos(argument) + epsilon_sum;
  }

  // The sums into seconds of arc; the true obliquity.
  out.nutation_longitude_arcsec = psi_sum / 10000;
  out.nutation_obliquity_arcsec = epsilon_sum / 10000;
  out.mean_obliquity_deg = epsilon0;
  out.true_obliquity_deg = out.nutation_obliquity_arcsec / 3600 + out.mean_obliquity_deg;
  return out;
}

}  // namespace velmorand
