// The running fix and the noon at a moving DR against ERFA: seeded voyages.
//
// Each voyage is a true track (a start, a course and speed that may change
// between sights) with 2 to 6 sights of the Sun over one day, each with the
// Sun's centre more than 10 degrees up at the true position. The sextant
// reading a navigator would take there is formed from ERFA alone, by the route
// of the sextant sight's reference test: eraApco13 (UT1 = UTC, sea level) for
// the place and instant, the Sun's barycentric position one light time before
// (eraEpv00) as a "star" with its parallax, eraAtciq and eraAtioq to the
// topocentric airless altitude and azimuth; the limb by the semi-diameter
// 959.63" over ERFA's distance from the observer; ERFA's refraction of the limb
// (eraAtoiq airless, eraAtioq in the air: A tan z + B tan^3 z with eraRefco's
// constants for the sight's pressure and temperature); then the dip
// 1.76 sqrt(h) of the height of eye and the index error added. The reading is
// rounded to 0.1', as a sextant is read. The log gives the program the date,
// the UT1 clock to the second, the reading and its entries, and the course and
// speed made good; its DR at the first sight is 5 to 60 miles off the truth.
// The true track is sailed by the textbook Mercator formulas written out here
// (DLo = m tan C with m from ln tan(45 + L / 2), parallel sailing near east and
// west), apart from the program's own rhumb-line code.
//
// What is checked:
//   - where the lines cross at 30 degrees or more (by ERFA's azimuths), the fix
//     is within 0.3 mile of the true position at the fix time. The errors that
//     remain are the reading's rounding (0.05' at most), the refraction models'
//     difference (Bennett's against ERFA's, 0.15' at most from 10 to 20
//     degrees, under 0.06' above 20) and the program's Sun against ERFA's (up
//     to 0.06' of altitude): a few tenths of a mile on a line at worst, less
//     where several lines share it, and at 30 degrees of crossing a line's error
//     moves the fix by up to 1 / sin 30 = 2 times it. The largest, median and
//     mean errors are printed;
//   - the share of fixes whose 95 % ellipse holds the truth, printed for two
//     sights (a 1' line) and for three or more (sigma from the residuals); only
//     a lower bound is asserted, since the errors are partly systematic (the
//     refraction models differ alike at like altitudes) and not the
//     independent errors the ellipse assumes;
//   - where ERFA's lines cross at less than 14.5 degrees the fix is flagged
//     weak, above 15.5 it is not; for two sights the weak direction lies
//     along ERFA's lines (their bisector) within 1 degree. The program's
//     crossing angle, of its azimuths at the fix, is within 0.2 degree of
//     ERFA's wherever the fix is within a mile of the truth (lines that cross
//     at a degree or two may put it tens of miles off along them, where the
//     azimuths differ more). Every fix whose lines cross at 15 degrees or more
//     settles; the unsettled ones (two near-parallel lines, whose circles of
//     equal altitude may barely meet) are counted;
//   - the noon: the program's transit at the moving DR against a root-find of
//     ERFA's hour angle at the moving observer (bisection of eraAnpm(GHA +
//     longitude) from the instant searched from), within a minute of time
//     (the largest difference printed), and its predicted Hs against ERFA's
//     reading at that transit within 0.2' where the Sun is between 10 and 85
//     degrees up (nearer the zenith the limb of this ERFA route passes over
//     it).
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "navigation/moving_noon.hpp"
#include "navigation/running_fix.hpp"
#include "reference/erfa_observer.hpp"
#include "reference/erfa_sun.hpp"
#include "support/reliability_scale.hpp"

namespace velmorand {
namespace {

constexpr double solar_radius_arcsec_at_1au = 959.63;

// The textbook Mercator sailing (Bowditch): l = D cos C, DLo = m tan C with
// the meridional parts of the sphere, ln tan(45 + L / 2); within 1e-6 of east
// or west, parallel sailing at the mid-latitude, DLo = D sin C / cos Lm.
GeoPosition textbook_rhumb(const GeoPosition& p, double course_deg, double distance_nm) {
  const double c = course_deg * ERFA_DD2R;
  const double d = distance_nm / 60 * ERFA_DD2R;
  const double phi1 = p.latitude_deg * ERFA_DD2R;
  const double phi2 = phi1 + d * std::cos(c);
  double dlon;
  if (std::fabs(std::cos(c)) > 1e-6) {
    const double m =
        std::log(std::tan(ERFA_DPI / 4 + phi2 / 2)) - std::log(std::tan(ERFA_DPI / 4 + phi1 / 2));
    dlon = m * std::tan(c);
  } else {
    dlon = d * std::sin(c) / std::cos((phi1 + phi2) / 2);
  }
  return {phi2 * ERFA_DR2D, std::remainder(p.longitude_deg + dlon * ERFA_DR2D, 360.0)};
}

double miles_apart(const GeoPosition& a, const GeoPosition& b) {
  const double dlat = (b.latitude_deg - a.latitude_deg) * 60;
  const double dlon = std::remainder(b.longitude_deg - a.longitude_deg, 360.0) * 60 *
                      std::cos((a.latitude_deg + b.latitude_deg) / 2 * ERFA_DD2R);
  return std::hypot(dlat, dlon);
}

// ERFA's Sun at a place and instant, as a navigator would measure it.
struct ErfaSight {
  double centre_altitude_deg;  // topocentric, airless
  double azimuth_deg;          // true, 0..360
  double reading_deg;          // the sextant reading, not rounded
};

ErfaSight erfa_sight(double utc1, double utc2, const GeoPosition& at, const SextantSightEntry& e) {
  eraASTROM in_air;
  double eo;
  const int status =
      eraApco13(utc1, utc2, 0, at.longitude_deg * ERFA_DD2R, at.latitude_deg * ERFA_DD2R, 0, 0, 0,
                e.pressure_mb, e.temperature_c, 0.5, 0.55, &in_air, &eo);
  EXPECT_GE(status, 0);
  eraASTROM airless = in_air;
  airless.refa = airless.refb = 0;
  double tai1, tai2, tt1, tt2;
  eraUtctai(utc1, utc2, &tai1, &tai2);
  eraTaitt(tai1, tai2, &tt1, &tt2);

  const ErfaSunAt sun = erfa_sun_as_star(tt1, tt2);

  double ri, di, aob, zob, hob, dob, rob;
  eraAtciq(sun.rc, sun.dc, 0, 0, sun.px_arcsec, 0, &airless, &ri, &di);
  eraAtioq(ri, di, &airless, &aob, &zob, &hob, &dob, &rob);
  ErfaSight s;
  s.centre_altitude_deg = 90 - zob * ERFA_DR2D;
  s.azimuth_deg = eraAnp(aob) * ERFA_DR2D;

  double dir[3], from_site[3];
  eraS2c(sun.rc, sun.dc, dir);
  for (int i = 0; i < 3; ++i) from_site[i] = dir[i] / (sun.px_arcsec / ERFA_DR2AS) - in_air.eb[i];
  const double sd_deg = solar_radius_arcsec_at_1au / eraPm(from_site) / 3600;
  const double limb_deg = s.centre_altitude_deg + (e.limb == Limb::lower ? -sd_deg : sd_deg);
  eraAtoiq("A", aob, (90 - limb_deg) * ERFA_DD2R, &airless, &ri, &di);
  eraAtioq(ri, di, &in_air, &aob, &zob, &hob, &dob, &rob);
  const double apparent_limb_deg = 90 - zob * ERFA_DR2D;
  s.reading_deg =
      apparent_limb_deg + (1.76 * std::sqrt(e.eye_height_m) + e.index_error_arcmin) / 60;
  return s;
}

// A UT1 (= UTC) instant: the date, the clock and ERFA's two-part Julian date.
struct Instant {
  Ut1Instant ut1;
  double utc1, utc2;
};

// The instant `seconds` (whole) after 0 h of the Julian day jd0 (a day's 0 h).
Instant instant_at(double jd0, long seconds) {
  const long days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
  const long s = seconds - 86400 * days;
  int iy, im, id;
  double fd;
  eraJd2cal(jd0 + static_cast<double>(days), 0, &iy, &im, &id, &fd);
  Instant t;
  t.ut1 = {{double(iy), double(im), double(id)},
           {double(s / 3600), double(s / 60 % 60), double(s % 60)}};
  EXPECT_EQ(eraDtf2d("UTC", iy, im, id, int(s / 3600), int(s / 60 % 60), double(s % 60), &t.utc1,
                     &t.utc2),
            0);
  return t;
}

// One voyage: the sights' instants, legs, true positions and ERFA's sights.
struct Voyage {
  std::vector<Instant> times;
  std::vector<TrackLeg> legs;  // legs[k]: made good up to sight k
  std::vector<GeoPosition> truth;
  std::vector<ErfaSight> erfa;
  std::vector<SextantSightEntry> entries;
};

// The fraction of the semi-diurnal arc above 10 degrees, hours: the hour
// angle at which the Sun's centre is 10 degrees up at latitude lat with
// declination dec; 12 when it stays above, 0 when it never gets there.
double half_arc_hours(double lat_deg, double dec_deg) {
  const double lat = lat_deg * ERFA_DD2R, dec = dec_deg * ERFA_DD2R;
  const double c =
      (std::sin(10 * ERFA_DD2R) - std::sin(lat) * std::sin(dec)) / (std::cos(lat) * std::cos(dec));
  if (c <= -1) return 12;
  if (c >= 1) return 0;
  return std::acos(c) * ERFA_DR2D / 15;
}

double jd_of(const Ut1Instant& t) {
  double djm0, djm;
  eraCal2jd(int(t.date.year), int(t.date.month), int(t.date.day), &djm0, &djm);
  return djm0 + djm + (t.clock.hour + t.clock.minute / 60 + t.clock.second / 3600) / 24;
}

struct Tally {
  std::vector<double> strong_errors;  // fixes crossing at 30 degrees or more
  int two = 0, two_inside = 0, more = 0, more_inside = 0;
  int weak_checked = 0, unsettled = 0, refused = 0, max_iterations = 0;
  double worst_weak_angle = 0, worst_weak_direction = 0;
};

TEST(FixReference, SeededVoyagesAgainstErfa) {
  std::mt19937_64 rng(20250333);
  std::uniform_real_distribution<double> u(0, 1);
  const int wanted = std::max(300, static_cast<int>(1500 * test::reliability_scale()));
  Tally tally;
  double worst_noon_s = 0, worst_noon_hs = 0;
  int voyages = 0, noons = 0;
  for (int attempt = 0; voyages < wanted && attempt < 20 * wanted; ++attempt) {
    // The day (2017 to 2024: no leap second, Delta T = 69.184 s), the start and the legs.
    const double jd0 = std::floor(2457754.5 + u(rng) * 2900) + 0.5;
    const GeoPosition start{-60 + 120 * u(rng), -180 + 360 * u(rng)};
    const int n = 2 + static_cast<int>(u(rng) * 5);
    const double dec = erfa_apparent_sun(jd0 + 0.5).dec_deg;
    const double arc = std::min(half_arc_hours(start.latitude_deg, dec), 7.0) - 0.3;
    if (arc < 1) continue;
    const double transit_h = 12 - start.longitude_deg / 15;
    std::vector<double> hours;
    for (int k = 0; k < n; ++k) hours.push_back(transit_h + arc * (2 * u(rng) - 1));
    std::sort(hours.begin(), hours.end());

    Voyage v;
    TrackLeg leg{360 * u(rng), 20 * u(rng)};
    bool low = false;
    for (int k = 0; k < n; ++k) {
      v.times.push_back(instant_at(jd0, std::lround(hours[k] * 3600)));
      if (k > 0 && u(rng) < 0.3) leg = {leg.course_deg + 120 * (u(rng) - 0.5), 20 * u(rng)};
      v.legs.push_back(leg);
      v.truth.push_back(k == 0 ? start
                               : textbook_rhumb(v.truth.back(), leg.course_deg,
                                                leg.speed_kn * hours_between(v.times[k - 1].ut1,
                                                                             v.times[k].ut1)));
      SextantSightEntry e;
      e.limb = u(rng) < 0.5 ? Limb::lower : Limb::upper;
      e.index_error_arcmin = -3 + 6 * u(rng);
      e.eye_height_m = 2 + 23 * u(rng);
      e.temperature_c = -5 + 40 * u(rng);
      e.pressure_mb = 980 + 60 * u(rng);
      v.erfa.push_back(erfa_sight(v.times[k].utc1, v.times[k].utc2, v.truth[k], e));
      if (v.erfa.back().centre_altitude_deg <= 10) low = true;
      e.hs_deg = std::round(v.erfa.back().reading_deg * 600) / 600;  // to 0.1'
      v.entries.push_back(e);
    }
    if (low) continue;
    ++voyages;

    double tt1, tt2, tai1, tai2;
    eraUtctai(v.times[0].utc1, v.times[0].utc2, &tai1, &tai2);
    eraTaitt(tai1, tai2, &tt1, &tt2);
    const double delta_t = ((tt1 - v.times[0].utc1) + (tt2 - v.times[0].utc2)) * ERFA_DAYSEC;

    SightLog log;
    for (int k = 0; k < n; ++k)
      log.sights.push_back({.time = v.times[k].ut1,
                            .entry = v.entries[k],
                            .course_deg = v.legs[k].course_deg,
                            .speed_kn = v.legs[k].speed_kn});
    log.first_dr = textbook_rhumb(start, 360 * u(rng), 5 + 55 * u(rng));
    log.delta_t_seconds = delta_t;
    GeoPosition truth_at_fix = v.truth.back();
    if (u(rng) < 0.3) {
      const long later = std::lround(3 * 3600 * u(rng));
      const Instant fix_time = instant_at(jd0, std::lround(hours.back() * 3600) + later);
      log.fix_time = fix_time.ut1;
      truth_at_fix = textbook_rhumb(v.truth.back(), leg.course_deg,
                                    leg.speed_kn * hours_between(v.times.back().ut1, fix_time.ut1));
    }

    const FixOutcome outcome = compute_running_fix(log);
    const RunningFix* fix = std::get_if<RunningFix>(&outcome);
    if (!fix) {
      ++tally.refused;
      ADD_FAILURE() << "refused " << int(std::get<FixRefusal>(outcome)) << " JD " << jd0;
      continue;
    }
    tally.max_iterations = std::max(tally.max_iterations, fix->iterations);
    if (fix->status != FixStatus::settled) ++tally.unsettled;

    // ERFA's crossing angle, and the error at the fix time.
    double erfa_angle = 0;
    int a = 0, b = 0;
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j) {
        const double angle =
            std::fabs(std::remainder(v.erfa[i].azimuth_deg - v.erfa[j].azimuth_deg, 180.0));
        if (angle > erfa_angle) erfa_angle = angle, a = i, b = j;
      }
    const double error = miles_apart(fix->position, truth_at_fix);
    // The program's angle is that of its azimuths at the fix: near the truth
    // they are ERFA's.
    if (error < 1) {
      EXPECT_NEAR(fix->crossing_angle_deg, erfa_angle, 0.2);
    }
    if (erfa_angle >= weak_crossing_angle_deg) {
      EXPECT_EQ(fix->status, FixStatus::settled) << "crossing " << erfa_angle;
    }
    if (erfa_angle >= 30) {
      tally.strong_errors.push_back(error);
      EXPECT_LT(error, 0.3) << n << " sights, JD " << jd0 << " lat " << start.latitude_deg
                            << " lon " << start.longitude_deg << ", crossing " << erfa_angle;
    }

    // The 95 % ellipse: is the truth inside?
    const ErrorEllipse& e = fix->ellipse;
    const double dn = (truth_at_fix.latitude_deg - fix->position.latitude_deg) * 60;
    const double de =
        std::remainder(truth_at_fix.longitude_deg - fix->position.longitude_deg, 360.0) * 60 *
        std::cos(fix->position.latitude_deg * ERFA_DD2R);
    const double det =
        e.var_north_nm2 * e.var_east_nm2 - e.cov_north_east_nm2 * e.cov_north_east_nm2;
    const double q = (e.var_east_nm2 * dn * dn - 2 * e.cov_north_east_nm2 * dn * de +
                      e.var_north_nm2 * de * de) /
                     det;
    const bool inside = q <= e.scale;
    if (n == 2)
      ++tally.two, tally.two_inside += inside;
    else
      ++tally.more, tally.more_inside += inside;

    // The weak-geometry flag.
    if (erfa_angle < 14.5) {
      ++tally.weak_checked;
      EXPECT_TRUE(fix->weak.has_value()) << "crossing " << erfa_angle;
      if (fix->weak) {
        tally.worst_weak_angle =
            std::max(tally.worst_weak_angle, std::fabs(fix->weak->crossing_angle_deg - erfa_angle));
        if (n == 2) {
          const double za = v.erfa[a].azimuth_deg, zb = v.erfa[b].azimuth_deg;
          const double along = za + 90 + std::remainder(zb - za, 180.0) / 2;
          const double off = std::fabs(std::remainder(fix->weak->weak_along_deg - along, 180.0));
          tally.worst_weak_direction = std::max(tally.worst_weak_direction, off);
          EXPECT_LT(off, 1) << "crossing " << erfa_angle;
        }
      }
    } else if (erfa_angle > 15.5) {
      EXPECT_FALSE(fix->weak.has_value()) << "crossing " << erfa_angle;
    }

    // The noon at the moving DR (every third voyage): the true track from the
    // true start, searched from ten hours before the transit due at the start.
    if (voyages % 3 != 0) continue;
    const double from_seconds = std::floor((transit_h - 10) * 3600);
    const Instant from = instant_at(jd0, std::lround(from_seconds));
    SextantSightEntry noon_entry = v.entries[0];
    const MovingNoon noon = find_moving_noon(fix->track, {0, start}, from.ut1, delta_t, noon_entry);
    ASSERT_TRUE(noon.found);
    // ERFA: the hour angle at the observer moved along the true legs.
    const double jd_from = jd_of(from.ut1);
    const double jd_first = jd_of(v.times[0].ut1);
    const auto longitude_at = [&](double jd) {
      GeoPosition p = start;
      double t = jd_first;
      for (int k = 1; k < n && jd > t; ++k) {
        const double t_next = std::min(jd_of(v.times[k].ut1), jd);
        p = textbook_rhumb(p, v.legs[k].course_deg, v.legs[k].speed_kn * (t_next - t) * 24);
        t = t_next;
      }
      if (jd > t)
        p = textbook_rhumb(p, v.legs.back().course_deg, v.legs.back().speed_kn * (jd - t) * 24);
      if (jd < jd_first)
        p = textbook_rhumb(p, v.legs[0].course_deg, v.legs[0].speed_kn * (jd - jd_first) * 24);
      return p;
    };
    const ErfaObserver sky(jd_from - 0.5, 2.5, delta_t, 0, 0);
    const auto lha = [&](double jd) {
      return eraAnpm(sky.greenwich_hour_angle(jd) + longitude_at(jd).longitude_deg * ERFA_DD2R);
    };
    double lo = jd_from, f_lo = lha(lo), hi = lo;
    for (int step = 0; step < 48; ++step) {  // half-hour steps to the upward crossing of 0
      hi = lo + 1.0 / 48;
      const double f_hi = lha(hi);
      if (f_lo < 0 && f_hi >= 0 && f_hi - f_lo < 1) break;
      lo = hi, f_lo = f_hi;
    }
    for (int i = 0; i < 60; ++i) {
      const double mid = (lo + hi) / 2;
      (lha(mid) < 0 ? lo : hi) = mid;
    }
    const double erfa_transit = (lo + hi) / 2;
    double djm0, djm;
    eraCal2jd(int(from.ut1.date.year), int(from.ut1.date.month), int(from.ut1.date.day), &djm0,
              &djm);
    const double program_transit = djm0 + djm + noon.ut1_hours / 24;
    const double diff_s = (program_transit - erfa_transit) * ERFA_DAYSEC;
    worst_noon_s = std::max(worst_noon_s, std::fabs(diff_s));
    EXPECT_LT(std::fabs(diff_s), 60) << "JD " << jd0 << " lat " << start.latitude_deg;
    ++noons;
    // ERFA's reading at the transit for the noon sight's entries.
    const GeoPosition at_noon = longitude_at(erfa_transit);
    EXPECT_LT(miles_apart(at_noon, noon.dr), 0.01);
    const double utc_day = std::floor(erfa_transit - 0.5) + 0.5;
    const ErfaSight at_transit = erfa_sight(utc_day, erfa_transit - utc_day, at_noon, noon_entry);
    if (at_transit.centre_altitude_deg > 10 && at_transit.centre_altitude_deg < 85) {
      const double d_hs = (noon.predicted_hs_deg - at_transit.reading_deg) * 60;
      worst_noon_hs = std::max(worst_noon_hs, std::fabs(d_hs));
      EXPECT_LT(std::fabs(d_hs), 0.2) << "JD " << jd0 << " Hc " << noon.at_transit.hc_deg;
    }
  }
  ASSERT_EQ(voyages, wanted);

  std::vector<double>& errs = tally.strong_errors;
  std::sort(errs.begin(), errs.end());
  ASSERT_GT(errs.size(), static_cast<std::size_t>(wanted / 4));
  double mean = 0;
  for (double x : errs) mean += x / static_cast<double>(errs.size());
  const double two_share = double(tally.two_inside) / tally.two;
  const double more_share = double(tally.more_inside) / tally.more;
  std::printf(
      "fix vs ERFA, %d voyages: %zu crossing at 30 deg or more, error max %.3f nm, median "
      "%.3f, mean %.3f (limit 0.3)\n",
      voyages, errs.size(), errs.back(), errs[errs.size() / 2], mean);
  std::printf(
      "95%% ellipse holds the truth: %d of %d two-sight fixes (%.1f%%), %d of %d with three or "
      "more (%.1f%%)\n",
      tally.two_inside, tally.two, 100 * two_share, tally.more_inside, tally.more,
      100 * more_share);
  std::printf(
      "weak fixes checked %d: angle within %.3f deg of ERFA's, direction within %.3f deg; "
      "iterations at most %d, unsettled %d (all crossing under 15 deg)\n",
      tally.weak_checked, tally.worst_weak_angle, tally.worst_weak_direction, tally.max_iterations,
      tally.unsettled);
  std::printf(
      "noon at the moving DR, %d voyages: largest difference from ERFA %.2f s, predicted Hs "
      "%.3f'\n",
      noons, worst_noon_s, worst_noon_hs);
  EXPECT_GT(tally.weak_checked, 0);
  EXPECT_GT(two_share, 0.95);
  EXPECT_GT(more_share, 0.85);
}

}  // namespace
}  // namespace velmorand
