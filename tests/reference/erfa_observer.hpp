#pragma once
// The ERFA Sun interpolated over a few days for one observer, with the
// observer's altitude of it, geocentric or topocentric (test support for the
// reference root-finds).

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "reference/erfa_sun.hpp"

namespace velmorand {

// The ERFA Sun over a span of days, for one observer. The Sun's right ascension,
// declination and the equation of the equinoxes are taken from ERFA every two
// hours and interpolated by cubic Lagrange polynomials (their fastest terms,
// the Moon's monthly perturbation and nutation, leave well under a
// milliarcsecond at that spacing: InterpolatedErfaSunAgreesWithErfa); the mean
// sidereal time is eraGmst82 itself.
//
// The altitude the root-finds use (altitude_deg) is the geocentric one, or,
// with SunSeenFrom::observer, the one seen from the observer on ERFA's WGS84
// ellipsoid at height 0: the Sun's geocentric vector of date (its distance
// from eraEpv00) less the observer's (eraGd2gc), both in the frame that turns
// with the observer's meridian, then eraHd2ae with the geodetic latitude.
// Polar motion and the diurnal aberration (under 0.33") are left out.
enum class SunSeenFrom { earth_centre, observer };

class ErfaObserver {
 public:
  ErfaObserver(double jd_first, double days, double delta_t, double lat_deg, double lon_deg,
               SunSeenFrom seen_from = SunSeenFrom::earth_centre)
      : first_(jd_first), lat_(lat_deg * ERFA_DD2R), lon_(lon_deg * ERFA_DD2R), seen_(seen_from) {
    const int n = static_cast<int>(std::ceil(days / step)) + 1;
    for (int i = 0; i < n; ++i) {
      const double jd = first_ + i * step;
      const ErfaSun sun = erfa_apparent_sun(jd + delta_t / ERFA_DAYSEC);
      double ra = sun.ra_hours * 15 * ERFA_DD2R;
      if (!ra_.empty()) ra += ERFA_D2PI * std::round((ra_.back() - ra) / ERFA_D2PI);
      ra_.push_back(ra);
      dec_.push_back(sun.dec_deg * ERFA_DD2R);
      eqeq_.push_back(eraEqeq94(jd, 0));
      distance_.push_back(sun.distance_au);
    }
    // The observer in metres, x on the observer's meridian, y 90 degrees east.
    double xyz[3];
    eraGd2gc(ERFA_WGS84, 0, lat_, 0, xyz);
    for (int i = 0; i < 3; ++i) observer_au_[i] = xyz[i] / ERFA_DAU;
  }

  double declination_deg(double jd) const { return interpolate(dec_, jd) * ERFA_DR2D; }

  // The Sun's Greenwich hour angle, radians, westward, not reduced.
  double greenwich_hour_angle(double jd) const {
    return eraGmst82(jd, 0) + interpolate(eqeq_, jd) - interpolate(ra_, jd);
  }

  // The altitude of the Sun's centre that the root-finds use, degrees: the
  // geocentric one, or with SunSeenFrom::observer the topocentric one.
  double altitude_deg(double jd) const {
    return seen_ == SunSeenFrom::observer ? topocentric_altitude_deg(jd)
                                          : geocentric_altitude_deg(jd);
  }

  // Geocentric altitude of the Sun's centre, degrees.
  double geocentric_altitude_deg(double jd) const {
    double az, el;
    eraHd2ae(greenwich_hour_angle(jd) + lon_, interpolate(dec_, jd), lat_, &az, &el);
    return el * ERFA_DR2D;
  }

  // Topocentric altitude of the Sun's centre for the observer on the WGS84
  // ellipsoid, degrees.
  double topocentric_altitude_deg(double jd) const {
    double az, el;
    topocentric(jd, az, el);
    return el * ERFA_DR2D;
  }

  // Topocentric azimuth of the Sun's centre, degrees from north through east,
  // 0..360.
  double topocentric_azimuth_deg(double jd) const {
    double az, el;
    topocentric(jd, az, el);
    return az * ERFA_DR2D;
  }

  // The Sun's distance from the Earth's centre, AU.
  double distance_au(double jd) const { return interpolate(distance_, jd); }

  // The instant in [a, b] of the lowest altitude (sign +1) or the highest
  // (sign -1), by `iterations` steps of a golden-section search; the interval
  // left is its midpoint.
  double golden_extreme(double a, double b, double sign, int iterations) const {
    const double g = (std::sqrt(5.0) - 1) / 2;
    double c = b - g * (b - a), d = a + g * (b - a);
    double fc = sign * altitude_deg(c), fd = sign * altitude_deg(d);
    for (int i = 0; i < iterations; ++i) {
      if (fc < fd) {
        b = d, d = c, fd = fc;
        c = b - g * (b - a), fc = sign * altitude_deg(c);
      } else {
        a = c, c = d, fc = fd;
        d = a + g * (b - a), fd = sign * altitude_deg(d);
      }
    }
    return (a + b) / 2;
  }

  // The instant in [a, b] where the altitude crosses h0 degrees, by regula
  // falsi (Illinois); fa and fb are the altitude less h0 at a and b, of
  // opposite signs (or one of them 0).
  double crossing(double h0, double a, double fa, double b, double fb) const {
    int side = 0;
    for (int i = 0; i < 60 && b - a > 1e-10; ++i) {
      const double c = (a * fb - b * fa) / (fb - fa);
      const double fc = altitude_deg(c) - h0;
      if (fc == 0) return c;
      if ((fc > 0) == (fa > 0)) {
        a = c, fa = fc;
        if (side == -1) fb /= 2;
        side = -1;
      } else {
        b = c, fb = fc;
        if (side == 1) fa /= 2;
        side = 1;
      }
    }
    return (a + b) / 2;
  }

  // The upper transit at the observer nearest jd, by Newton steps on the hour angle.
  double upper_transit(double jd) const {
    for (int i = 0; i < 4; ++i) jd -= eraAnpm(greenwich_hour_angle(jd) + lon_) / ERFA_D2PI;
    return jd;
  }

  // The equation of time at b less that at a, seconds of arc of hour angle.
  double equation_of_time_change_arcsec(double a, double b) const {
    const double change = greenwich_hour_angle(b) - greenwich_hour_angle(a) - ERFA_D2PI * (b - a);
    return eraAnpm(change) * ERFA_DR2AS;
  }

 private:
  static constexpr double step = 1.0 / 12;

  // The Sun seen from the observer: azimuth and elevation, radians.
  void topocentric(double jd, double& az, double& el) const {
    const double ha = greenwich_hour_angle(jd) + lon_;
    double sun[3];
    eraS2p(-ha, interpolate(dec_, jd), interpolate(distance_, jd), sun);  // longitude east = -ha
    double observer[3] = {observer_au_[0], observer_au_[1], observer_au_[2]};
    double seen[3];
    eraPmp(sun, observer, seen);
    double east, dec;
    eraC2s(seen, &east, &dec);
    eraHd2ae(-east, dec, lat_, &az, &el);
  }

  double interpolate(const std::vector<double>& y, double jd) const {
    const double x = (jd - first_) / step;
    const int last_start = static_cast<int>(y.size()) - 4;
    const int i = std::clamp(static_cast<int>(std::floor(x)) - 1, 0, last_start);
    double sum = 0;
    for (int j = 0; j < 4; ++j) {
      double w = 1;
      for (int k = 0; k < 4; ++k)
        if (k != j) w *= (x - (i + k)) / double(j - k);
      sum += w * y[static_cast<std::size_t>(i + j)];
    }
    return sum;
  }

  double first_, lat_, lon_;
  SunSeenFrom seen_;
  std::vector<double> ra_, dec_, eqeq_, distance_;
  double observer_au_[3] = {0, 0, 0};
};

}  // namespace velmorand
