// The figures of the kept screens (tests/screens/kept_screens_test.cpp)
// against independent sources: screens 1 and 2 against ERFA (nutation,
// sidereal time, the apparent Sun, altitude and azimuth), screen 3 against
// libnova's rise, set and twilight times and ERFA's apparent Sun (equation of
// time, declination at transit, the time and azimuth at each event).
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>
#include <libnova/libnova.h>

#include <cmath>

#include "reference/erfa_sun.hpp"
#include "support/kept_observations.hpp"
#include "timescales/julian_day.hpp"

namespace velmorand::test {
namespace {

double wrapped_difference(double a, double b, double turn) {
  double d = std::fmod(a - b, turn);
  if (d > turn / 2) d -= turn;
  if (d < -turn / 2) d += turn;
  return d;
}

// ERFA's view of an observation: nutation, sidereal time, the Sun and its
// altitude and azimuth at the observer.
struct ErfaView {
  double dpsi_arcsec, deps_arcsec, true_obliquity_deg;
  double gmst_hours, gast_hours;
  ErfaSun sun;
  double gha_deg, equation_of_time_min, hc_deg, zn_deg;
};

ErfaView erfa_view(const PassResult& s) {
  ErfaView v{};
  const double ut = s.time.jd_ut1 - ERFA_DJ00, tt = s.time.jde - ERFA_DJ00;
  double dpsi, deps;
  eraNut80(ERFA_DJ00, tt, &dpsi, &deps);
  v.dpsi_arcsec = dpsi * ERFA_DR2AS;
  v.deps_arcsec = deps * ERFA_DR2AS;
  v.true_obliquity_deg = (eraObl80(ERFA_DJ00, tt) + deps) * ERFA_DR2D;
  v.gmst_hours = eraGmst82(ERFA_DJ00, ut) * ERFA_DR2D / 15;
  v.gast_hours = eraGst94(ERFA_DJ00, ut) * ERFA_DR2D / 15;
  v.sun = erfa_apparent_sun(s.time.jde);
  v.gha_deg = eraAnp((v.gast_hours - v.sun.ra_hours) * 15 * ERFA_DD2R) * ERFA_DR2D;
  v.equation_of_time_min = 4 * v.gha_deg + (720 - 1440 * s.time.ut1_day_fraction);
  if (v.equation_of_time_min > 20) v.equation_of_time_min -= 1440;
  const double lha = (v.gha_deg + s.input.longitude_deg) * ERFA_DD2R;
  double az, el;
  eraHd2ae(lha, v.sun.dec_deg * ERFA_DD2R, s.input.latitude_deg * ERFA_DD2R, &az, &el);
  v.hc_deg = el * ERFA_DR2D;
  v.zn_deg = az * ERFA_DR2D;
  return v;
}

// The program's figures against ERFA, within what the screens claim.
void expect_agrees_with_erfa(const PassResult& s) {
  const ErfaView e = erfa_view(s);
  EXPECT_NEAR(s.nutation.nutation_longitude_arcsec, e.dpsi_arcsec, 0.01);
  EXPECT_NEAR(s.nutation.nutation_obliquity_arcsec, e.deps_arcsec, 0.01);
  EXPECT_NEAR(s.nutation.true_obliquity_deg, e.true_obliquity_deg, 0.01 / 3600);
  EXPECT_NEAR(s.sidereal.gmst_hours * 3600, e.gmst_hours * 3600, 0.001);
  EXPECT_NEAR(wrapped_difference(s.sidereal.gast_deg / 15, e.gast_hours, 24) * 3600, 0, 0.001);
  EXPECT_NEAR(wrapped_difference(s.sun.sun_apparent_longitude_deg, e.sun.longitude_deg, 360) * 3600,
              0, 3);
  EXPECT_NEAR(wrapped_difference(s.sun.sun_ra_hours, e.sun.ra_hours, 24) * 3600, 0, 0.2);
  EXPECT_NEAR((s.sun.sun_dec_deg - e.sun.dec_deg) * 3600, 0, 3);
  EXPECT_NEAR(wrapped_difference(s.sun.sun_gha_deg, e.gha_deg, 360) * 3600, 0, 3);
  EXPECT_NEAR((s.sun.equation_of_time_min - e.equation_of_time_min) * 60, 0, 0.5);
  EXPECT_NEAR(s.elements.sun_distance_au, e.sun.distance_au, 1e-4);
  EXPECT_NEAR(s.observer_altitude.hc_deg, e.hc_deg,
              0.002);  // the Sun's place to 3" carries into Hc
  EXPECT_NEAR(wrapped_difference(s.observer_altitude.zn_deg, e.zn_deg, 360), 0, 0.002);
}

constexpr double horizons[4] = {-0.8333333333, -6, -12, -18};  // altitudes, by EventKind

// libnova's UT1 hours (from 0 h of the date) of the morning (rise) or evening
// (set) event nearest `near_hours`; NaN when libnova finds the Sun always above
// or below that altitude.
double libnova_event_hours(double jd0, const PassInput& o, int k, bool morning, double near_hours) {
  ln_lnlat_posn observer{o.longitude_deg, o.latitude_deg};
  double best = std::nan("");
  for (double shift : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
    ln_rst_time rst{};
    if (ln_get_solar_rst_horizon(jd0 + shift, &observer, horizons[k], &rst) != 0) continue;
    const double hours = ((morning ? rst.rise : rst.set) - jd0) * 24;
    if (std::isnan(best) || std::fabs(hours - near_hours) < std::fabs(best - near_hours))
      best = hours;
  }
  return best;
}

// The altitude (degrees) and azimuth of the Sun's centre from ERFA at `ut` hours
// UT1 of the date, for the observer.
std::pair<double, double> erfa_altitude_azimuth(double jd0, const PassInput& o, double ut) {
  const double f = ut / 24;
  const ErfaSun sun = erfa_apparent_sun(jd0 + f + o.delta_t_seconds / 86400);
  const double lha = eraGst94(jd0, f) - sun.ra_hours * 15 * ERFA_DD2R + o.longitude_deg * ERFA_DD2R;
  double az, el;
  eraHd2ae(lha, sun.dec_deg * ERFA_DD2R, o.latitude_deg * ERFA_DD2R, &az, &el);
  return {el * ERFA_DR2D, az * ERFA_DR2D};
}

// The UT1 hours near `ut` at which ERFA's Sun reaches the event's altitude
// (secant iterations).
double erfa_event_hours(double jd0, const PassInput& o, int k, double ut) {
  double a = ut, b = ut + 0.01;
  double fa = erfa_altitude_azimuth(jd0, o, a).first - horizons[k];
  for (int i = 0; i < 20 && std::fabs(b - a) > 1e-7; ++i) {
    const double fb = erfa_altitude_azimuth(jd0, o, b).first - horizons[k];
    const double next = b - fb * (b - a) / (fb - fa);
    a = b;
    fa = fb;
    b = next;
  }
  return b;
}

// Checks every event time (to 1 minute against ERFA, 5 against libnova) and azimuth (to the degree
// shown) against libnova and ERFA, the equation of time at 0 h and 12 h (to 0.5 s) and the altitude
// at transit against ERFA.
void expect_events_agree(const PassResult& s) {
  const PassInput& o = s.input;
  const double jd0 = julian_day(o.date, 0).jd;
  const MeridianPassage& p = s.events.passage;
  for (std::size_t i = 0; i < p.passage_hours.size(); ++i) {
    const double f = p.passage_hours[i] / 24;
    const ErfaSun sun = erfa_apparent_sun(jd0 + f + o.delta_t_seconds / 86400);
    const double gast = eraGst94(jd0, f) * ERFA_DR2D;
    double eqt = 4 * eraAnp((gast - 15 * sun.ra_hours) * ERFA_DD2R) * ERFA_DR2D + 720 - 1440 * f;
    if (eqt > 20) eqt -= 1440;
    if (eqt < -20) eqt += 1440;
    EXPECT_NEAR(p.equation_of_time_hours[i] * 3600, eqt * 60, 0.5);
    if (i == 1) {  // noon
      EXPECT_NEAR(p.computed_altitude_deg, 90 - std::fabs(o.latitude_deg - sun.dec_deg), 0.01);
    }
  }
  for (const EventResult& e : s.events.search.events) {
    const int k = static_cast<int>(index_of(e.kind));
    const bool morning = e.event_direction == EventDirection::morning;
    // The method finds the time at the Greenwich meridian for the observer's
    // latitude; at the observer's own meridian it comes longitude / 15 hours later.
    const double ut = e.event_ut_hours - o.longitude_deg / 15;
    const double nova = libnova_event_hours(jd0, o, k, morning, ut);
    if (!has_time(e.status)) {
      EXPECT_TRUE(std::isnan(nova)) << k << " libnova finds " << nova;
      continue;
    }
    ASSERT_FALSE(std::isnan(nova)) << k;
    EXPECT_NEAR(ut * 60, nova * 60, 5.0) << k << (morning ? " morning" : " evening");
    const double exact = erfa_event_hours(jd0, o, k, ut);
    EXPECT_NEAR(ut * 60, exact * 60, 1.0) << k << (morning ? " morning" : " evening");
    // The Sun's azimuth at the event, from ERFA's place of the Sun.
    EXPECT_NEAR(e.true_azimuth_deg, erfa_altitude_azimuth(jd0, o, exact).second, 0.5) << k;
  }
}

TEST(KeptScreensReference, ScreensOneAndTwoAgreeWithErfa) {
  for (const Answers& a : {kept::worked_instant(), kept::worked_instant_on_tdt(),
                           kept::south_and_east_with_daylight_saving()}) {
    SCOPED_TRACE(a.script());
    expect_agrees_with_erfa(computed_pass(a));
  }
}

TEST(KeptScreensReference, ScreenThreeAgreesWithLibnovaAndErfa) {
  for (const Answers& a : {kept::equinox(), kept::midnight_sun(), kept::polar_night()}) {
    SCOPED_TRACE(a.script());
    expect_events_agree(computed_pass(a));
  }
}

}  // namespace
}  // namespace velmorand::test
