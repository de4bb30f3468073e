// Nutation (63-term abridgement of IAU 1980) and obliquity.
#include "earth/nutation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "timescales/angles.hpp"
#include "timescales/constants.hpp"

namespace velmorand {
namespace {

TEST(NutationTables, LayoutAndSpotValues) {
  // Row 63 is zero in both tables.
  for (double v : nutation_coefficients[63]) EXPECT_EQ(v, 0);
  for (double v : nutation_multipliers[63]) EXPECT_EQ(v, 0);
  // First, a middle and the last row of the table.
  EXPECT_EQ(nutation_coefficients[0], (std::array<double, 4>{-171996, -1742, 92025, 89}));
  EXPECT_EQ(nutation_multipliers[0], (std::array<double, 5>{0, 0, 0, 0, 1}));
  EXPECT_EQ(nutation_coefficients[29], (std::array<double, 4>{-16, 1, 7, 0}));
  EXPECT_EQ(nutation_multipliers[29], (std::array<double, 5>{-2, 2, 0, 2, 2}));
  EXPECT_EQ(nutation_coefficients[62], (std::array<double, 4>{-3, 0, 0, 0}));
  EXPECT_EQ(nutation_multipliers[62], (std::array<double, 5>{2, -1, 0, 2, 2}));
  // Every row 0..62 has an argument (no all-zero multiplier row) and all rows
  // are distinct.
  for (int k = 0; k < nutation_row_count; ++k) {
    bool any = false;
    for (double n : nutation_multipliers[k]) any = any || n != 0;
    EXPECT_TRUE(any) << k;
    for (int j = 0; j < k; ++j) EXPECT_NE(nutation_multipliers[k], nutation_multipliers[j]) << k;
  }
  // Sums of each column, as a cheap guard against a mistyped entry (the
  // ERFA comparison in tests/reference checks every entry).
  double sums[9] = {};
  for (int k = 0; k < nutation_row_count; ++k) {
    for (int j = 0; j < 5; ++j) sums[j] += nutation_multipliers[k][j];
    for (int j = 0; j < 4; ++j) sums[5 + j] += nutation_coefficients[k][j];
  }
  // Column sums of the published 63-term table (D, M, M', F, Om, A, A1, B, B1).
  const double expected[9] = {-13, 3, 22, 64, 64, -184150, -1787, 98301, 53};
  for (int j = 0; j < 9; ++j) EXPECT_EQ(sums[j], expected[j]) << "column " << j;
}

TEST(Nutation, AtJ2000) {
  const Nutation n = compute_nutation(0);
  EXPECT_EQ(n.mean_obliquity_deg, 23.43929022101508);
  EXPECT_NEAR(n.nutation_longitude_arcsec, -13.923153, 5e-7);
  EXPECT_NEAR(n.nutation_obliquity_arcsec, -5.773910, 5e-7);
  EXPECT_NEAR(n.true_obliquity_deg, 23.437686357, 5e-10);
  // The fundamental arguments are exactly the constant terms.
  const double constants[5] = {297.85036, 357.52772, 134.96298, 93.27191027, 125.04452};
  for (int j = 0; j < 5; ++j) {
    EXPECT_EQ(n.fundamental_arguments[j], constants[j] / deg_per_rad) << j;
  }
}

TEST(Nutation, At1987April10) {
  const double t = (2446895.5 - 2451545.0) / 36525;
  EXPECT_NEAR(t, -0.127296372348, 5e-13);
  const Nutation n = compute_nutation(t);
  const double degrees[5] = {136.962312, 94.979201, 229.278413, 143.407907, 11.253083};
  for (int j = 0; j < 5; ++j) {
    EXPECT_NEAR(n.fundamental_arguments[j] * deg_per_rad, degrees[j], 5e-7) << j;
  }
  EXPECT_NEAR(n.nutation_longitude_arcsec, -3.787931, 5e-7);
  EXPECT_NEAR(n.nutation_obliquity_arcsec, 9.442521, 5e-7);
  EXPECT_NEAR(n.mean_obliquity_deg, 23.440945401, 5e-10);
  EXPECT_NEAR(n.true_obliquity_deg, 23.443568323, 5e-10);
}

TEST(Nutation, ObliquityPolynomialCutOffAtTenThousandYears) {
  EXPECT_NEAR(compute_nutation(99.99).mean_obliquity_deg, 22.611485, 5e-7);
  EXPECT_EQ(compute_nutation(100).mean_obliquity_deg, 23.43929022101508);
  EXPECT_EQ(compute_nutation(-100).mean_obliquity_deg, 23.43929022101508);
  EXPECT_EQ(compute_nutation(1000).mean_obliquity_deg, 23.43929022101508);
  // The true obliquity still carries the nutation there.
  const Nutation n = compute_nutation(100);
  EXPECT_EQ(n.true_obliquity_deg, n.nutation_obliquity_arcsec / 3600 + 23.43929022101508);
}

TEST(Nutation, RepeatableToTheLastDigit) {
  for (double t : {0.0, -0.127296372348, 0.0474, 1.5, -2.0}) {
    const Nutation a = compute_nutation(t);
    const Nutation b = compute_nutation(t);
    EXPECT_EQ(a.nutation_longitude_arcsec, b.nutation_longitude_arcsec);
    EXPECT_EQ(a.nutation_obliquity_arcsec, b.nutation_obliquity_arcsec);
    EXPECT_EQ(a.mean_obliquity_deg, b.mean_obliquity_deg);
    EXPECT_EQ(a.true_obliquity_deg, b.true_obliquity_deg);
    EXPECT_EQ(a.fundamental_arguments, b.fundamental_arguments);
  }
}

TEST(Nutation, FundamentalArgumentsInOneTurn) {
  for (double t = -30; t <= 30; t += 0.0137) {
    const Nutation n = compute_nutation(t);
    for (double a : n.fundamental_arguments) {
      EXPECT_GE(a, 0);
      EXPECT_LE(a, 2 * pi);
    }
  }
}

// The series summed plainly from the public tables: every term's argument
// built over all five columns, zero multipliers included, with
// normalize_radians after each addition.
std::array<double, 2> plain_series(double t, const std::array<double, 5>& fundamental) {
  double psi = 0;
  double eps = 0;
  for (int k = 0; k < nutation_row_count; ++k) {
    double argument = 0;
    for (int j = 0; j < 5; ++j)
      argument = normalize_radians(nutation_multipliers[k][j] * fundamental[j] + argument);
    const std::array<double, 4>& c = nutation_coefficients[k];
    psi = (c[0] + c[1] * t / 10) * std::sin(argument) + psi;
    eps = (c[2] + c[3] * t / 10) * std::cos(argument) + eps;
  }
  return {psi / 10000, eps / 10000};
}

// The fast evaluation (nonzero multipliers only, the reduction by selections)
// gives the plain sums bit for bit: over ten millennia either side of J2000,
// where the term arguments cross 0 and one turn in every way, and at dates so
// absurd that the arguments lie many turns out.
TEST(Nutation, SameBitsAsThePlainSeries) {
  std::vector<double> ts;
  for (int i = 0; i <= 40000; ++i) ts.push_back(-100 + i * (200.0 / 40000) + 1e-7 * (i % 7));
  for (double t : {1e3, -1e3, 12345.678, 1e5, -3e5, 1e6, 5e7}) ts.push_back(t);
  for (double t : ts) {
    const Nutation n = compute_nutation(t);
    const std::array<double, 2> plain = plain_series(t, n.fundamental_arguments);
    ASSERT_EQ(n.nutation_longitude_arcsec, plain[0]) << "T = " << t;
    ASSERT_EQ(n.nutation_obliquity_arcsec, plain[1]) << "T = " << t;
  }
}

// Terms whose multipliers are all 0 but one are the plain harmonics of that
// argument: term 0 is Om alone, term 4 is M alone, term 5 is M' alone.
TEST(NutationTables, PlainHarmonics) {
  EXPECT_EQ(nutation_multipliers[0], (std::array<double, 5>{0, 0, 0, 0, 1}));
  EXPECT_EQ(nutation_multipliers[4], (std::array<double, 5>{0, 1, 0, 0, 0}));
  EXPECT_EQ(nutation_multipliers[5], (std::array<double, 5>{0, 0, 1, 0, 0}));
}

// The nodal term dominates: over an 18.6-year cycle delta psi swings by a little
// more than +-17.2" and delta epsilon by a little more than +-9.2".
TEST(Nutation, DominantNodalTerm) {
  double psi_min = 0, psi_max = 0, eps_min = 0, eps_max = 0;
  for (double day = 0; day < 6800; day += 1.3) {
    const Nutation n = compute_nutation(day / 36525);
    psi_min = std::fmin(psi_min, n.nutation_longitude_arcsec);
    psi_max = std::fmax(psi_max, n.nutation_longitude_arcsec);
    eps_min = std::fmin(eps_min, n.nutation_obliquity_arcsec);
    eps_max = std::fmax(eps_max, n.nutation_obliquity_arcsec);
  }
  EXPECT_GT(psi_max, 17.2);
  EXPECT_LT(psi_max, 19.5);
  EXPECT_LT(psi_min, -17.2);
  EXPECT_GT(psi_min, -19.5);
  EXPECT_GT(eps_max, 9.2);
  EXPECT_LT(eps_max, 10.3);
  EXPECT_LT(eps_min, -9.2);
  EXPECT_GT(eps_min, -10.3);
}

}  // namespace
}  // namespace velmorand
