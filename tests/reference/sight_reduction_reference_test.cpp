// Computed altitude and true azimuth of the same-name/contrary-name sight
// reduction against ERFA's eraHd2ae (hour angle, declination and latitude to
// azimuth, from north through east, and elevation), on seeded random triples
// covering every hour angle, declination and latitude.

#include <erfa.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "navigation/sight_reduction.hpp"

namespace velmorand {
namespace {

constexpr double degrees_per_radian = 57.29577951308232;

double gap_on_circle(double a, double b) {
  double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}

TEST(SightReductionReference, AgreesWithErfaOnRandomTriples) {
  std::mt19937_64 rng(20040320);
  std::uniform_real_distribution<double> hour_angle(0, 360);
  std::uniform_real_distribution<double> latitude(-90, 90);

  constexpr int samples = 5000;
  double worst_hc = 0, worst_zn = 0;
  int compared = 0;
  for (int i = 0; i < samples; ++i) {
    const double lha = hour_angle(rng);
    const double dec = latitude(rng);
    const double lat = latitude(rng);
    double az = 0, el = 0;
    eraHd2ae(lha / degrees_per_radian, dec / degrees_per_radian, lat / degrees_per_radian, &az,
             &el);
    const double want_hc = el * degrees_per_radian;
    const double want_zn = az * degrees_per_radian;
    // The altitude is limited to the arcsine of 0.999999999999 (89.99991897
    // degrees); beyond it the azimuth is not defined by the reduction either.
    if (std::fabs(want_hc) >= 89.9999) continue;
    ++compared;

    const AltitudeAzimuth got = sight_reduction({lha, dec, lat}, -1);
    const double d_hc = std::fabs(got.hc_deg - want_hc);
    const double d_zn = gap_on_circle(got.zn_deg, want_zn);
    worst_hc = std::max(worst_hc, d_hc);
    worst_zn = std::max(worst_zn, d_zn);
    EXPECT_LT(d_hc, 1e-6) << "LHA " << lha << " dec " << dec << " lat " << lat << ": wanted Hc "
                          << want_hc << ", got " << got.hc_deg;
    EXPECT_LT(d_zn, 1e-6) << "LHA " << lha << " dec " << dec << " lat " << lat << ": wanted Zn "
                          << want_zn << ", got " << got.zn_deg;
    EXPECT_GE(got.zn_deg, 0);
    EXPECT_LE(got.zn_deg, 360);
  }
  EXPECT_GT(compared, samples * 9 / 10);
  std::printf("sight reduction vs eraHd2ae, %d triples: max |dHc| %.3g deg, max |dZn| %.3g deg\n",
              compared, worst_hc, worst_zn);
}

}  // namespace
}  // namespace velmorand
