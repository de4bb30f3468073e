// Nutation (63-term abridgement of IAU 1980) and obliquity.
#include "earth/nutation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "timescales/angles.hpp"
#include "timescales/constants.hpp"

namespace velmorand {
namespace {

TEST(NutationTables, LayoutAndSpotValues) {
  EXPECT_EQ(nutation_coefficients.size(), 63u);
  EXPECT_EQ(nutation_multipliers.size(), 63u);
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
  // Column sums of the 63-term table as Meeus publishes it (Astronomical
  // Algorithms, 2nd ed., Table 22.A; D, M, M', F, Om, A, A1, B, B1, the
  // coefficients in the units of the table here).
  const double expected[9] = {-13, 3, 22, 64, 64, -184150, -1787, 98301, 53};
  for (int j = 0; j < 9; ++j) EXPECT_EQ(sums[j], expected[j]) << "column " << j;
}

// At J2000.0 ERFA's eraNut80 (the whole 106 terms of IAU 1980) gives
// delta psi -13.923385" and delta epsilon -5.773808": this 63-term series is
// 0.0002" and 0.0001" from them, and its six decimals are its own sum. The
// mean obliquity is this series' constant, 84381.4448" (eraObl80 has
// 84381.448", 0.0032" more), so the true obliquity is 0.0033" below ERFA's
// 23.437687275 degrees.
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

// Meeus, Astronomical Algorithms (2nd ed.), Example 22.a, 1987 April 10 at
// 0 h TD: T = -0.127296372348, D = 136.9623, M = 94.9792, M' = 229.2784,
// F = 143.4079, Omega = 11.2531 degrees, delta psi = -3.788", delta epsilon =
// +9.443", epsilon0 = 23 26' 27.407", epsilon = 23 26' 36.850". The arguments
// and both sums agree with his to his last digit; the further digits are this
// series' own. Its mean obliquity is 0.0039" below his (its constant, above).
// ERFA's eraNut80 gives -3.787824" and 9.442465" for the whole series.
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
  // Meeus's figures, within half his last digit (the obliquities within
  // 0.005", for the constant).
  const double meeus_degrees[5] = {136.9623, 94.9792, 229.2784, 143.4079, 11.2531};
  for (int j = 0; j < 5; ++j)
    EXPECT_NEAR(n.fundamental_arguments[j] * deg_per_rad, meeus_degrees[j], 5e-5) << j;
  EXPECT_NEAR(n.nutation_longitude_arcsec, -3.788, 5e-4);
  EXPECT_NEAR(n.nutation_obliquity_arcsec, 9.443, 5e-4);
  EXPECT_NEAR(n.mean_obliquity_deg * 3600, (23 * 60 + 26) * 60 + 27.407, 0.005);
  EXPECT_NEAR(n.true_obliquity_deg * 3600, (23 * 60 + 26) * 60 + 36.850, 0.005);
}

// Laskar's polynomial of the mean obliquity (Meeus eq. 22.3) holds within
// 10000 years of J2000.0; beyond, the constant alone. 22.611485 degrees at
// U = 0.9999 is the polynomial's own value, which no source states.
TEST(Nutation, ObliquityPolynomialCutOffAtTenThousandYears) {
  EXPECT_NEAR(compute_nutation(99.99).mean_obliquity_deg, 22.611485, 5e-7);
  EXPECT_EQ(compute_nutation(100).mean_obliquity_deg, 23.43929022101508);
  EXPECT_EQ(compute_nutation(-100).mean_obliquity_deg, 23.43929022101508);
  EXPECT_EQ(compute_nutation(1000).mean_obliquity_deg, 23.43929022101508);
  // The true obliquity still carries the nutation there.
  const Nutation n = compute_nutation(100);
  EXPECT_EQ(n.true_obliquity_deg, n.nutation_obliquity_arcsec / 3600 + 23.43929022101508);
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

// The last bit of both sums, which the screens' digits rest on: the values are
// the ones this series gave while its sums were checked against independent
// sources, to the last digit the sources give: at T = 0 and at 1987 April 10
// against the values of the two tests above; the years 1800 to 2150 and
// T = 87.25 and -63.1 lie in the spans where tests/reference compares the series
// with eraNut80 (the 1800..2200 envelope, the term-by-term fit over
// T = -100..100). A change to the order
// of the sums, to the reduction of the term arguments or to a table entry
// moves a last bit here. The last three instants lie so far out (up to five
// million years) that the term arguments are many turns long before their
// reduction; no source states these values: they pin how the reduction works
// there, not astronomy.
TEST(Nutation, KeepsTheLastBitOfBothSums) {
  struct Case {
    double t, delta_psi, delta_epsilon;
  };
  const Case cases[] = {
      {0x0p+0, -0x1.bd8a7775b3e2dp+3, -0x1.7187bc5a47a7cp+2},                 // J2000.0
      {-0x1.04b3f5e1100ebp-3, -0x1.e4daed066c694p+1, 0x1.2e292129d026ap+3},   // 1987 April 10
      {-0x1p+1, -0x1.0fda30ae7b667p+3, 0x1.c97e5f80d4d2ap+2},                 // 1800
      {-0x1.f8fc504816fp-1, 0x1.9097edfccabbcp+3, -0x1.6ae13f191b0e2p+2},     // 1901
      {0x1.faacd9e83e426p-3, -0x1.f870f13efa89fp+0, 0x1.32b9a37025c3cp+3},    // 2024
      {0x1.8p+0, -0x1.02136d437ca8p+4, -0x1.5760b89427f5bp+1},                // 2150
      {0x1.5dp+6, 0x1.d53bc27ddd501p+3, -0x1.6a8a1e1aeb998p+2},               // 10725
      {-0x1.f8ccccccccccdp+5, -0x1.8bf13bb6fd0fap+3, -0x1.b15f0817df21bp+2},  // -4310
      {0x1.f4p+9, 0x1.ef955a2a3dabfp+4, -0x1.3f1735ebf810ep+2},
      {-0x1.24f8p+18, 0x1.413643345cd89p+12, 0x1.0662720332258p+6},
      {0x1.7d784p+25, 0x1.4cefe7ca13553p+17, -0x1.8543aacd42243p+15},
  };
  for (const Case& c : cases) {
    const Nutation n = compute_nutation(c.t);
    EXPECT_EQ(n.nutation_longitude_arcsec, c.delta_psi) << "T = " << c.t;
    EXPECT_EQ(n.nutation_obliquity_arcsec, c.delta_epsilon) << "T = " << c.t;
  }
}

// The same guard over the whole span of the term-by-term fit against eraNut80:
// the bits of both sums at T = -100, -99.99, ..., +100 (20001 instants), folded
// into one 64-bit FNV-1a digest. A last-bit change anywhere (about a third of
// these instants move when each argument is reduced once at its end instead of
// after every addition) changes the digest.
TEST(Nutation, KeepsTheLastBitOverTwentyThousandYears) {
  std::uint64_t digest = 14695981039346656037ULL;
  auto fold = [&digest](double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i) {
      digest ^= (bits >> (8 * i)) & 0xff;
      digest *= 1099511628211ULL;
    }
  };
  for (int i = 0; i <= 20000; ++i) {
    const Nutation n = compute_nutation(-100 + i * 0.01);
    fold(n.nutation_longitude_arcsec);
    fold(n.nutation_obliquity_arcsec);
  }
  EXPECT_EQ(digest, 0xb7e7a06ac1f05eacULL);
}

// The node polynomial that the nutation and the event search's sidereal time
// share: its constant at J2000.0, and the 1987 April 10 value of Meeus's
// Example 22.a above (11.2531 degrees; 11.253083 once reduced here).
TEST(Nutation, MoonNodeLongitude) {
  EXPECT_EQ(moon_node_longitude_deg(0), 125.04452);
  EXPECT_NEAR(normalize_degrees(moon_node_longitude_deg((2446895.5 - 2451545.0) / 36525)),
              11.253083, 5e-7);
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
