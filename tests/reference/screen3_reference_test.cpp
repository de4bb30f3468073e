// Screen 3 as exact text: the meridian passage and the rise, set and twilight
// lines. The figures on each kept screen are first checked against libnova's
// rise, set and twilight times, ERFA's apparent Sun (equation of time,
// declination at transit, the azimuth at each event) and the worked figures of
// the method for these dates.
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>
#include <libnova/libnova.h>

#include <cmath>

#include "reference/erfa_sun.hpp"
#include "support/observation_fixture.hpp"
#include "timescales/julian_day.hpp"

namespace velmorand::test {
namespace {

constexpr double horizons[5] = {0, -0.8333333333, -6, -12, -18};  // altitudes of events 1..4

// libnova's UT1 hours (from 0 h of the date) of the morning (rise) or evening
// (set) event nearest `near_hours`; NaN when libnova finds the Sun always above
// or below that altitude.
double libnova_event_hours(double jd0, const Observation& o, int k, bool morning,
                           double near_hours) {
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
std::pair<double, double> erfa_altitude_azimuth(double jd0, const Observation& o, double ut) {
  const double f = ut / 24;
  const ErfaSun sun = erfa_apparent_sun(jd0 + f + o.delta_t_seconds / 86400);
  const double lha = eraGst94(jd0, f) - sun.ra_hours * 15 * ERFA_DD2R + o.longitude_deg * ERFA_DD2R;
  double az, el;
  eraHd2ae(lha, sun.dec_deg * ERFA_DD2R, o.latitude_deg * ERFA_DD2R, &az, &el);
  return {el * ERFA_DR2D, az * ERFA_DR2D};
}

// The UT1 hours near `ut` at which ERFA's Sun reaches the event's altitude
// (secant iterations).
double erfa_event_hours(double jd0, const Observation& o, int k, double ut) {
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
void expect_events_agree(const AlmanacState& s) {
  const Observation& o = s.observation;
  const double jd0 = julian_day(o.obs_year, o.obs_month, o.obs_day, 0).jd;
  const MeridianPassage& p = s.events.passage;
  for (int i = 1; i <= 2; ++i) {
    const double f = p.passage_hours[static_cast<std::size_t>(i)] / 24;
    const ErfaSun sun = erfa_apparent_sun(jd0 + f + o.delta_t_seconds / 86400);
    const double gast = eraGst94(jd0, f) * ERFA_DR2D;
    double eqt = 4 * eraAnp((gast - 15 * sun.ra_hours) * ERFA_DD2R) * ERFA_DR2D + 720 - 1440 * f;
    if (eqt > 20) eqt -= 1440;
    if (eqt < -20) eqt += 1440;
    EXPECT_NEAR(p.equation_of_time_hours[static_cast<std::size_t>(i)] * 3600, eqt * 60, 0.5);
    if (i == 2) {
      EXPECT_NEAR(p.computed_altitude_deg, 90 - std::fabs(o.latitude_deg - sun.dec_deg), 0.01);
    }
  }
  for (const EventResult& e : s.events.search.events) {
    const bool morning = e.event_direction == EventDirection::morning;
    // The method finds the time at the Greenwich meridian for the observer's
    // latitude; at the observer's own meridian it comes longitude / 15 hours later.
    const double ut = e.event_ut_hours - o.longitude_deg / 15;
    const double nova = libnova_event_hours(jd0, o, e.event_index, morning, ut);
    if (e.status != EventStatus::found) {
      EXPECT_TRUE(std::isnan(nova)) << e.event_index << " libnova finds " << nova;
      continue;
    }
    ASSERT_FALSE(std::isnan(nova)) << e.event_index;
    EXPECT_NEAR(ut * 60, nova * 60, 5.0) << e.event_index << (morning ? " morning" : " evening");
    const double exact = erfa_event_hours(jd0, o, e.event_index, ut);
    EXPECT_NEAR(ut * 60, exact * 60, 1.0) << e.event_index << (morning ? " morning" : " evening");
    // The Sun's azimuth at the event, from ERFA's place of the Sun.
    EXPECT_NEAR(e.true_azimuth_deg, erfa_altitude_azimuth(jd0, o, exact).second, 0.5)
        << e.event_index;
  }
}

Answers at(const char* month, const char* day, const char* lat, const char* lon,
           const char* lon_sign, const char* zone) {
  Answers a;
  a.month = month;
  a.day = day;
  a.delta_t = "64.5";
  a.lat_deg = lat;
  a.lon_deg = lon;
  a.lon_sign = lon_sign;
  a.zone = zone;
  return a;
}

TEST(KeptScreens, ScreenThreeNearTheEquinox) {
  // 2004 March 20, 40 N 75 W, zone -5: rise about 06:03 and set about 18:12 zone
  // time, 12 h 09 min of daylight, azimuths about 89.3 and 270.9, civil 05:36 and
  // 18:39, nautical 05:05 and 19:11, astronomical 04:32 and 19:43.
  const AlmanacState s = computed_state(at("3", "20", "40", "75", "W", "-5"));
  expect_events_agree(s);
  for (const EventResult& e : s.events.search.events) EXPECT_EQ(e.iterations, 3);
  EXPECT_EQ(screen_text(s, 3),
            " DATE =  2004 03 20  Y M D  GMT,  SATURDAY,  MARCH\n"
            " LAT  =  40\u00b000.0'N      LATITUDE\n"
            " LON  =- 75\u00b000.0'W      LONGITUDE\n"
            " ZONE =  UT -5.0        TIME ZONE\n"
            "   SUN MERIDIAN PASSAGE:\n"
            " EQT  = - 0:07:31.0     00 HR, GMT, MIDNIGHT\n"
            " EQT  = - 0:07:22.2     12 HR, GMT, NOON\n"
            " E-T  =  12:07:22       EPHEMERIS TRANSIT, GMT\n"
            " TRAN =  12:07:22 (s50) MERIDIAN TRANSIT, LOCAL TIME\n"
            "   SUN RISE, SET AND TWILIGHT:\n"
            " RISE =   6:03:08 ( 89) SUN RISE, LOCAL TIME\n"
            " CIVI =   5:36:09 ( 85) CIVIL TWILIGHT BEGIN, LOCAL TIME\n"
            " NAUT =   5:04:34 ( 80) NAUTICAL TWILIGHT BEGIN, LOCAL TIME\n"
            " ASTR =   4:32:26 ( 74) ASTRONOMICAL TWILIGHT BEGIN, LOCAL TIME\n"
            " SET  =  18:12:16 (271) SUN SET, LOCAL TIME\n"
            " CIVI =  18:39:19 (275) CIVIL TWILIGHT END, LOCAL TIME\n"
            " NAUT =  19:10:59 (281) NAUTICAL TWILIGHT END, LOCAL TIME\n"
            " ASTR =  19:43:13 (286) ASTRONOMICAL TWILIGHT END, LOCAL TIME\n"
            " DUR  =  12:09:08       DURATION OF DAYLIGHT, RISE TO SET\n"
            " T-O  =   0:00:00       TIME OFFSET, TIME ZONE -5 & LONGITUDE - 75\u00b000.0'W\n"
            "            +-:01 SECOND TIMES\n");
}

TEST(KeptScreens, ScreenThreeMidnightSunAtGreenwich) {
  // 70 N on 2004 June 21: the Sun never goes down to any event's altitude; the
  // daylight is 24 h exactly. Longitude 0 and zone 0 name the times GMT.
  const AlmanacState s = computed_state(at("6", "21", "70", "0", "E", "0"));
  expect_events_agree(s);
  EXPECT_EQ(s.events.search.daylight_duration_hours, 24);
  EXPECT_EQ(screen_text(s, 3),
            " DATE =  2004 06 21  Y M D  GMT,  MONDAY,  JUNE\n"
            " LAT  =  70\u00b000.0'N      LATITUDE\n"
            " LON  =   0\u00b000.0'E      LONGITUDE\n"
            " ZONE =  UT  0.0        TIME ZONE\n"
            "   SUN MERIDIAN PASSAGE:\n"
            " EQT  = - 0:01:43.5     00 HR, GMT, MIDNIGHT\n"
            " EQT  = - 0:01:50.1     12 HR, GMT, NOON\n"
            " E-T  =  12:01:50       EPHEMERIS TRANSIT, GMT\n"
            " TRAN =  12:01:50 (s43) MERIDIAN TRANSIT, GMT\n"
            "   SUN RISE, SET AND TWILIGHT:\n"
            " ALWAYS ABOVE           SUN RISE\n"
            " ALWAYS ABOVE           CIVIL TWILIGHT BEGIN\n"
            " ALWAYS ABOVE           NAUTICAL TWILIGHT BEGIN\n"
            " ALWAYS ABOVE           ASTRONOMICAL TWILIGHT BEGIN\n"
            " ALWAYS ABOVE           SUN SET\n"
            " ALWAYS ABOVE           CIVIL TWILIGHT END\n"
            " ALWAYS ABOVE           NAUTICAL TWILIGHT END\n"
            " ALWAYS ABOVE           ASTRONOMICAL TWILIGHT END\n"
            " DUR  =  24:00:00       DURATION OF DAYLIGHT, RISE TO SET\n"
            " T-O  =   0:00:00       TIME OFFSET, TIME ZONE  0 & LONGITUDE    0\u00b000.0'E\n"
            "            +-:01 SECOND TIMES\n");
}

TEST(KeptScreens, ScreenThreePolarNightEventLinesAtGreenwich) {
  // 70 N on 2004 December 21: no sunrise or sunset, the twilights found; every
  // time line ends in ", GMT".
  const AlmanacState s = computed_state(at("12", "21", "70", "0", "E", "0"));
  expect_events_agree(s);
  const std::vector<std::string> lines = lines_of(screen_text(s, 3));
  EXPECT_EQ(lines[8], " TRAN =  11:58:18 (s-3) MERIDIAN TRANSIT, GMT");
  EXPECT_EQ(lines[10], " ALWAYS BELOW           SUN RISE");
  EXPECT_EQ(lines[11], " CIVI =   9:54:41 (152) CIVIL TWILIGHT BEGIN, GMT");
  EXPECT_EQ(lines[14], " ALWAYS BELOW           SUN SET");
  EXPECT_EQ(lines[15], " CIVI =  14:01:54 (208) CIVIL TWILIGHT END, GMT");
  EXPECT_EQ(lines[18], " DUR  =   0:00:00       DURATION OF DAYLIGHT, RISE TO SET");
  EXPECT_LT(std::fabs(s.events.search.daylight_duration_hours) * 3600, 0.1);
}

}  // namespace
}  // namespace velmorand::test
