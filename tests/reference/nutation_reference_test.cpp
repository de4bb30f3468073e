// Nutation, obliquity and sidereal time as Velmorand computes them (the
// observation's and the event search's) against ERFA's IAU 1980 routines:
//   eraNut80   the full 106-term IAU 1980 nutation series (TT as a two-part JD);
//   eraObl80   the IAU 1980 mean obliquity (Lieske 1977);
//   eraGmst82  GMST of 1982 (with its cubic term);
//   eraEqeq94  the equation of the equinoxes of 1994 (eraNut80's delta psi times
//              cos eps plus the two complementary terms);
//   eraGst94   eraGmst82 + eraEqeq94, with UT1 standing in for TT.
//
// Two kinds of check:
//   1. Envelopes over 1800..2200: the largest |difference| of delta psi, delta
//      epsilon, the true obliquity, GMST and GAST. They are measured, printed and
//      asserted with a small margin; they are what the abridgements cost.
//   2. Term by term: the difference delta psi (ours) - delta psi (ERFA) is
//      fitted by least squares with sin(arg_k) and T/10 sin(arg_k) for each of
//      the 63 terms (delta epsilon with the cosines), so the fitted coefficients
//      are, in the table's own units, ours minus the IAU 1980 values of A, A1,
//      B and B1. Where the 63-term table copies IAU 1980 they must come out 0;
//      the 12 terms whose small B the 63-term abridgement sets to 0 come out as
//      that B with the opposite sign. Every other term of the full series is
//      orthogonal to these functions over a long span, so the fit is sharp to
//      about 0.1 unit: a mistyped amplitude (off by 1 unit or more) or a
//      mistyped multiplier (a different argument) fails this check, although
//      it may be far inside the envelope of check 1. The fit runs over
//      T = -100..+100 (years -8000..12000), where both series are still the same
//      polynomials and sums; a long span separates the T/10 columns.

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "earth/nutation.hpp"
#include "earth/sidereal_time.hpp"
#include "sun/event_sidereal_time.hpp"
#include "timescales/constants.hpp"

namespace velmorand {
namespace {

constexpr double jd_1800 = 2378496.5;  // 1800 January 1.0
constexpr double jd_2200 = 2524593.5;  // 2200 January 1.0
constexpr int envelope_instants = 401;

// Instant i of n, spread over 1800..2200 with a drift of 0.37 d per step so that
// the time of day and the phases of the short-period terms vary.
double instant(int i, int n) {
  return std::min(jd_1800 + (jd_2200 - jd_1800) * i / (n - 1) + 0.37 * i, jd_2200);
}

struct ErfaNutation {
  double dpsi_arcsec;
  double deps_arcsec;
};

ErfaNutation erfa_nutation(double jde) {
  double dpsi, deps;
  eraNut80(ERFA_DJ00, jde - ERFA_DJ00, &dpsi, &deps);
  return {dpsi * ERFA_DR2AS, deps * ERFA_DR2AS};
}

// Signed difference a - b of two angles in degrees, taken across the wrap.
double wrapped_deg(double a, double b) {
  return std::remainder(a - b, 360.0);
}

void report(const char* key, double value, const char* unit) {
  std::printf("  %-40s %.6f %s\n", key, value, unit);
  ::testing::Test::RecordProperty(key, std::to_string(value));
}

TEST(NutationReference, EnvelopeAgainstEraNut80_1800_2200) {
  double psi_max = 0, eps_max = 0, psi_sq = 0, eps_sq = 0;
  for (int i = 0; i < envelope_instants; ++i) {
    const double jde = instant(i, envelope_instants);
    const Nutation n = compute_nutation((jde - 2451545.0) / 36525);
    const ErfaNutation ref = erfa_nutation(jde);
    const double dpsi = n.nutation_longitude_arcsec - ref.dpsi_arcsec;
    const double deps = n.nutation_obliquity_arcsec - ref.deps_arcsec;
    psi_max = std::max(psi_max, std::fabs(dpsi));
    eps_max = std::max(eps_max, std::fabs(deps));
    psi_sq += dpsi * dpsi;
    eps_sq += deps * deps;
  }
  std::printf("63-term nutation vs eraNut80, %d instants 1800..2200:\n", envelope_instants);
  report("max |d psi difference|", psi_max, "arcsec");
  report("rms d psi difference", std::sqrt(psi_sq / envelope_instants), "arcsec");
  report("max |d eps difference|", eps_max, "arcsec");
  report("rms d eps difference", std::sqrt(eps_sq / envelope_instants), "arcsec");
  // Measured 0.00209" and 0.00151"; the omitted 43 terms have amplitudes of
  // at most 0.0002" each.
  EXPECT_LT(psi_max, 0.0025);
  EXPECT_LT(eps_max, 0.0018);
}

// Solves the symmetric positive definite system m x = v (m is n x n, row major)
// by Cholesky; false if m is not positive definite (two columns alike).
bool cholesky_solve(std::vector<double>& m, std::vector<double>& v, int n) {
  for (int j = 0; j < n; ++j) {
    double d = m[j * n + j];
    for (int k = 0; k < j; ++k) d -= m[j * n + k] * m[j * n + k];
    if (!(d > 1e-9 * m[j * n + j])) return false;
    d = std::sqrt(d);
    m[j * n + j] = d;
    for (int i = j + 1; i < n; ++i) {
      double s = m[i * n + j];
      for (int k = 0; k < j; ++k) s -= m[i * n + k] * m[j * n + k];
      m[i * n + j] = s / d;
    }
  }
  for (int i = 0; i < n; ++i) {
    double s = v[i];
    for (int k = 0; k < i; ++k) s -= m[i * n + k] * v[k];
    v[i] = s / m[i * n + i];
  }
  for (int i = n - 1; i >= 0; --i) {
    double s = v[i];
    for (int k = i + 1; k < n; ++k) s -= m[k * n + i] * v[k];
    v[i] = s / m[i * n + i];
  }
  return true;
}

TEST(NutationReference, EveryTermAgainstIau1980) {
  constexpr int terms = nutation_row_count;
  constexpr int columns = 2 * terms;
  constexpr int samples = 40000;
  constexpr double t_span = 100;  // centuries either side of J2000.0

  std::vector<double> m_psi(columns * columns, 0), m_eps(columns * columns, 0);
  std::vector<double> v_psi(columns, 0), v_eps(columns, 0);
  std::array<double, columns> row_psi{}, row_eps{};
  std::uint64_t state = 20240101;
  for (int s = 0; s < samples; ++s) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    const double u = static_cast<double>(state >> 11) / 9007199254740992.0;  // 0..1
    const double t = (2 * u - 1) * t_span;
    const double jde = 2451545.0 + t * 36525;
    const Nutation n = compute_nutation(t);
    const ErfaNutation ref = erfa_nutation(jde);
    // Differences in the table's unit, 0.0001".
    const double r_psi = (n.nutation_longitude_arcsec - ref.dpsi_arcsec) * 1e4;
    const double r_eps = (n.nutation_obliquity_arcsec - ref.deps_arcsec) * 1e4;
    for (int k = 0; k < terms; ++k) {
      double argument = 0;
      for (int j = 0; j < 5; ++j)
        argument += nutation_multipliers[k][j] * n.fundamental_arguments[j];
      const double sa = std::sin(argument), ca = std::cos(argument);
      row_psi[2 * k] = sa;
      row_psi[2 * k + 1] = t / 10 * sa;
      row_eps[2 * k] = ca;
      row_eps[2 * k + 1] = t / 10 * ca;
    }
    for (int a = 0; a < columns; ++a) {
      v_psi[a] += row_psi[a] * r_psi;
      v_eps[a] += row_eps[a] * r_eps;
      for (int b = 0; b <= a; ++b) {
        m_psi[a * columns + b] += row_psi[a] * row_psi[b];
        m_eps[a * columns + b] += row_eps[a] * row_eps[b];
      }
    }
  }
  for (int a = 0; a < columns; ++a) {
    for (int b = 0; b < a; ++b) {
      m_psi[b * columns + a] = m_psi[a * columns + b];
      m_eps[b * columns + a] = m_eps[a * columns + b];
    }
  }
  ASSERT_TRUE(cholesky_solve(m_psi, v_psi, columns)) << "two terms share an argument";
  ASSERT_TRUE(cholesky_solve(m_eps, v_eps, columns)) << "two terms share an argument";

  // Ours minus IAU 1980 where the 63-term table has B = 0 but the full series
  // has a small B (units of 0.0001"); every other entry agrees exactly.
  std::array<double, terms> b_expected{};
  b_expected[10] = 1;                                 // -2  0  1  0  0: IAU 1980 B = -1
  b_expected[13] = 2;                                 //  2  0  0  0  0: B = -2
  b_expected[18] = -1;                                // -2  0  2  0  0: B = +1
  b_expected[22] = 1;                                 //  0  0  2  0  0: B = -1
  b_expected[24] = 1;                                 //  0  0  0  2  0: B = -1
  b_expected[49] = 2;                                 // -2  0  2  0  1: B = -2
  b_expected[50] = 2;                                 // -2  1  0  2  1: B = -2
  for (int k = 58; k <= 62; ++k) b_expected[k] = -1;  // A = -3 terms: B = +1

  const char* names[4] = {"A", "A1", "B", "B1"};
  double worst[4] = {0, 0, 0, 0};
  for (int k = 0; k < terms; ++k) {
    const double fitted[4] = {v_psi[2 * k], v_psi[2 * k + 1], v_eps[2 * k], v_eps[2 * k + 1]};
    const double expected[4] = {0, 0, b_expected[k], 0};
    for (int c = 0; c < 4; ++c) {
      const double deviation = fitted[c] - expected[c];
      worst[c] = std::max(worst[c], std::fabs(deviation));
      EXPECT_LT(std::fabs(deviation), 0.3)
          << "term " << k << " column " << names[c] << ": ours - IAU 1980 = " << fitted[c]
          << " table units, expected " << expected[c];
    }
  }
  std::printf("Term-by-term fit against eraNut80, %d instants over T = -100..100:\n", samples);
  report("max |A fit - expected| (1e-4\")", worst[0], "units");
  report("max |A1 fit - expected| (1e-5\"/cy)", worst[1], "units");
  report("max |B fit - expected| (1e-4\")", worst[2], "units");
  report("max |B1 fit - expected| (1e-5\"/cy)", worst[3], "units");
}

TEST(NutationReference, TrueObliquityAgainstEraObl80) {
  double max_diff = 0, max_mean = 0;
  for (int i = 0; i < envelope_instants; ++i) {
    const double jde = instant(i, envelope_instants);
    const Nutation n = compute_nutation((jde - 2451545.0) / 36525);
    const double eps0 = eraObl80(ERFA_DJ00, jde - ERFA_DJ00) * ERFA_DR2D;
    const double eps = eps0 + erfa_nutation(jde).deps_arcsec / 3600;
    max_diff = std::max(max_diff, std::fabs(n.true_obliquity_deg - eps) * 3600);
    max_mean = std::max(max_mean, std::fabs(n.mean_obliquity_deg - eps0) * 3600);
  }
  std::printf("True obliquity vs eraObl80 + eraNut80 d eps, 1800..2200:\n");
  report("max |true obliquity difference|", max_diff, "arcsec");
  report("max |mean obliquity difference|", max_mean, "arcsec");
  // Laskar's constant is 84381.4448", IAU 1980's 84381.448", and the rates
  // differ by 0.0057" per century: 0.0032" + 2 x 0.0057" at the ends.
  EXPECT_LT(max_mean, 0.0155);
  EXPECT_LT(max_diff, 0.0160);
}

SiderealTime velmorand_sidereal(double jd_ut1, double jde) {
  const double days_ut1 = jd_ut1 - 2451545.0;
  const Nutation n = compute_nutation((jde - 2451545.0) / 36525);
  return compute_sidereal_time(
      {days_ut1, days_ut1 / 36525, n.nutation_longitude_arcsec, n.true_obliquity_deg, 0});
}

TEST(NutationReference, SiderealTimeAgainstEraGmst82AndEraGst94) {
  double gmst_max = 0, gast_max = 0, gast_dt_max = 0, eqe_max = 0;
  for (int i = 0; i < envelope_instants; ++i) {
    const double jd = instant(i, envelope_instants);
    // UT1 = TT, as eraGst94 takes it.
    const SiderealTime s = velmorand_sidereal(jd, jd);
    const double gmst = eraGmst82(ERFA_DJ00, jd - ERFA_DJ00) * ERFA_DR2D;
    const double gast = eraGst94(ERFA_DJ00, jd - ERFA_DJ00) * ERFA_DR2D;
    gmst_max = std::max(gmst_max, std::fabs(wrapped_deg(s.gmst_deg, gmst)) * 240);
    gast_max = std::max(gast_max, std::fabs(wrapped_deg(s.gast_deg, gast)) * 240);
    // With a Delta T of 69 s: GMST from UT1, the equation of the equinoxes from TT.
    const double jde = jd + 69.0 / 86400;
    const SiderealTime d = velmorand_sidereal(jd, jde);
    const double eqe = eraEqeq94(ERFA_DJ00, jde - ERFA_DJ00) * ERFA_DR2D;
    gast_dt_max = std::max(gast_dt_max, std::fabs(wrapped_deg(d.gast_deg, gmst + eqe)) * 240);
    eqe_max = std::max(eqe_max, std::fabs(d.equation_of_equinoxes_deg - eqe) * 240);
  }
  std::printf("Sidereal time vs ERFA, %d instants 1800..2200:\n", envelope_instants);
  report("max |GMST - eraGmst82|", gmst_max, "s of time");
  report("max |GAST - eraGst94|", gast_max, "s of time");
  report("max |GAST - (Gmst82 + Eqeq94)|, dT 69 s", gast_dt_max, "s of time");
  report("max |EqE - eraEqeq94|", eqe_max, "s of time");
  // Measured 0.00018 s (no cubic term, 0.000388 x 240 = 0.09312 s against
  // 0.093104 s for T^2), 0.00038 s (plus the nutation's abridgement and the two
  // complementary terms of 1994, 0.00264" sin Om + 0.000063" sin 2 Om).
  EXPECT_LT(gmst_max, 0.0002);
  EXPECT_LT(gast_max, 0.00045);
  EXPECT_LT(gast_dt_max, 0.00045);
  EXPECT_LT(eqe_max, 0.0003);
}

TEST(NutationReference, EventSiderealTimeAgainstEraGst94) {
  double max_diff = 0;
  for (int i = 0; i < envelope_instants; ++i) {
    const double jd = instant(i, envelope_instants);
    const double gast = eraGst94(ERFA_DJ00, jd - ERFA_DJ00) * ERFA_DR2D;
    max_diff =
        std::max(max_diff, std::fabs(wrapped_deg(apparent_sidereal_time_at(jd, jd), gast)) * 240);
  }
  std::printf("Event-search GAST (four-term nutation) vs eraGst94, 1800..2200:\n");
  report("max |event GAST - eraGst94|", max_diff, "s of time");
  // Measured 0.0205 s: the four-term nutation in longitude is good to about 0.5".
  EXPECT_LT(max_diff, 0.024);
}

}  // namespace
}  // namespace velmorand
