// Screens 1 and 2 as exact text. Each kept screen guards layout and digits; the
// figures on it are first checked against the worked values of the method and
// against ERFA (nutation, sidereal time, the apparent Sun, altitude and azimuth).
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>

#include "reference/erfa_sun.hpp"
#include "support/observation_fixture.hpp"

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

ErfaView erfa_view(const AlmanacState& s) {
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
  const double lha = (v.gha_deg + s.observation.longitude_deg) * ERFA_DD2R;
  double az, el;
  eraHd2ae(lha, v.sun.dec_deg * ERFA_DD2R, s.observation.latitude_deg * ERFA_DD2R, &az, &el);
  v.hc_deg = el * ERFA_DR2D;
  v.zn_deg = az * ERFA_DR2D;
  return v;
}

// The program's figures against ERFA, within what the screens claim.
void expect_agrees_with_erfa(const AlmanacState& s) {
  const ErfaView e = erfa_view(s);
  EXPECT_NEAR(s.nutation.nutation_longitude_arcsec, e.dpsi_arcsec, 0.01);
  EXPECT_NEAR(s.nutation.nutation_obliquity_arcsec, e.deps_arcsec, 0.01);
  EXPECT_NEAR(s.nutation.true_obliquity_deg, e.true_obliquity_deg, 0.01 / 3600);
  EXPECT_NEAR(s.sidereal.gmst_hours * 3600, e.gmst_hours * 3600, 0.001);
  EXPECT_NEAR(wrapped_difference(s.sidereal.gast_deg / 15, e.gast_hours, 24) * 3600, 0, 0.001);
  EXPECT_NEAR(wrapped_difference(s.sun.frame_longitude_deg, e.sun.longitude_deg, 360) * 3600, 0, 3);
  EXPECT_NEAR(wrapped_difference(s.sun.sun_ra_hours, e.sun.ra_hours, 24) * 3600, 0, 0.2);
  EXPECT_NEAR((s.sun.sun_dec_deg - e.sun.dec_deg) * 3600, 0, 3);
  EXPECT_NEAR(wrapped_difference(s.sun.sun_gha_deg, e.gha_deg, 360) * 3600, 0, 3);
  EXPECT_NEAR((s.sun.equation_of_time_min - e.equation_of_time_min) * 60, 0, 0.5);
  EXPECT_NEAR(s.elements.sun_distance_au, e.sun.distance_au, 1e-4);
  EXPECT_NEAR(s.observation_sight.hc_deg, e.hc_deg, 0.002);  // the Sun's place to 3" carries into Hc
  EXPECT_NEAR(wrapped_difference(s.observation_sight.zn_deg, e.zn_deg, 360), 0, 0.002);
}

// 2004 September 30, 12:00:00 UT1, Delta T 64.57 s, 40 N 75 W, zone -5.
TEST(KeptScreens, ScreenOneOfTheWorkedInstant) {
  const AlmanacState s = computed_state(Answers{});
  expect_agrees_with_erfa(s);
  // The worked figures of this instant: DP -9.89507, DE 8.27638, EQE -0.60523,
  // GMST 12:38:17.557, GAST 12:38:16.951, GHA Aries 189 34 14.3 and 189 34.24;
  // the kept text below shows exactly these. The Sun's declination is south, so
  // the DEC line shows both "-" and "S".
  EXPECT_EQ(screen_text(s, 1),
            " DATE: 2004 09 30  Y M D  GMT,  THURSDAY,  SEPTEMBER\n"
            " TIME: 12:00:00.0  H:M:S  UT1,  DELTA T =   64.57 SECONDS\n"
            " TIME: 12:01:04.6  H:M:S  TDT\n"
            " JD   =  2453279.000000 JULIAN DAYS, UT1, GREGORIAN\n"
            " JD E =  2453279.000747 JULIAN DAYS, TDT, EPHEMERIS\n"
            " DP   =  -9.89507\" ARC, DELTA PSI\n"
            " DE   =   8.27638\" ARC, DELTA EPSILON\n"
            " EQE  =  -0.60523 SEC,  EQUATION OF EQUINOXES\n"
            " LO   = 187\u00b039'38.1\",   APPARENT LONGITUDE, +- 3\" ARC\n"
            " OBL  =  23\u00b026'27.5\",   23\u00b026.46',  TRUE OBLIQITY\n"
            " GMST =  12:38:17.557,  MEAN SIDEREAL TIME\n"
            " GAST =  12:38:16.951,  APPARENT SIDEREAL TIME\n"
            " GAST = 189\u00b034'14.3\",   189\u00b034.24',  GHA ARIES\n"
            " LAST =   7:38:16.951,  @ LONGITUDE: - 75\u00b000.0'W\n"
            "  SUN, APPARENT GEOCENTRIC, REFERRED TO TRUE EQUINOX & EQUATOR OF DATE:\n"
            " RA   =  12:28:08.39,   +- 0.2 SECOND\n"
            " GHA  =   2\u00b032'08.4\",     2\u00b032.14',  +- 0.05' ARC, 3\" ARC\n"
            " DEC  = - 3\u00b002'23.2\"S,  - 3\u00b002.39'S, +- 0.05' ARC, 3\" ARC\n"
            " EQT  =   0:10:08.6     EQUATION OF TIME, +- 0.5 SECOND\n"
            " DIST =   1.00128 AU    DISTANCE\n"
            " SD   =  15.97'         958.40\",  SEMI-DIAMETER\n"
            " HP   =  00.15'           8.78\",  HORIZONTAL PARALLAX\n");
}

TEST(KeptScreens, ScreenTwoOfTheWorkedInstant) {
  const AlmanacState s = computed_state(Answers{});
  expect_agrees_with_erfa(s);
  EXPECT_EQ(screen_text(s, 2),
            " DATE =  2004 09 30  Y M D  GMT,  THURSDAY,  SEPTEMBER\n"
            " TIME =  12:00:00.0  H:M:S  UT1,  DELTA T =   64.57 SECONDS\n"
            " LAT  =  40\u00b000.0'N      LATITUDE\n"
            " LON  =- 75\u00b000.0'W      LONGITUDE\n"
            " ZONE =  UT -5.0        TIME ZONE\n"
            " ZT   =   7:00:00       ZONE TIME, LOCAL TIME\n"
            "   ALMANAC DATA FOR SUN, CELESTIAL NAVIGATION:\n"
            " GHA  =   2\u00b032.1'       GREENWICH HOUR ANGLE\n"
            " DEC  = - 3\u00b002.4'S      DECLINATION\n"
            " Hc   =  11\u00b019.6'       ALTITUDE COMPUTED\n"
            " Zn   = 103.8\u00b0          AZIMUTH TRUE\n"
            " ARIES= 189\u00b034.2'       GHA OF ARIES, GAST\n"
            "   ALTITUDE CORRECTIONS:\n"
            " REFR = -04.73'         ATMOSPHERIC REFRACTION\n"
            " SD   =  15.97'         SEMI-DIAMETER\n"
            " PA   =  00.14'         PARALLAX IN ALTITUDE\n"
            " SUM  =  11.39'         SUM OF CORRECTIONS\n");

  // The same instant typed on TDT: the TIME line still shows UT1.
  Answers tdt;
  tdt.minute = "1";
  tdt.second = "4.57";
  tdt.scale = "T";
  std::vector<std::string> typed_tdt = lines_of(screen_text(computed_state(tdt), 2));
  std::vector<std::string> typed_ut1 = lines_of(screen_text(s, 2));
  EXPECT_EQ(typed_tdt[0], " DATE =  2004 09 30  Y M D  TDT,  THURSDAY,  SEPTEMBER");
  typed_tdt[0] = typed_ut1[0];
  EXPECT_EQ(typed_tdt, typed_ut1);
}

// 2004 December 15, 18:30 UT1, 33 52 S 151 12 E, zone +10 with daylight saving:
// the zone in force is 11 and the zone time 29:30 wraps to 05:30.
TEST(KeptScreens, ScreenTwoSouthAndEastWithDaylightSaving) {
  Answers a;
  a.month = "12";
  a.day = "15";
  a.hour = "18";
  a.minute = "30";
  a.delta_t = "";  // the table's 65 s for 2004
  a.lat_deg = "33";
  a.lat_min = "52";
  a.lat_sign = "S";
  a.lon_deg = "151";
  a.lon_min = "12";
  a.lon_sign = "E";
  a.zone = "10";
  a.dst = "Y";
  const AlmanacState s = computed_state(a);
  expect_agrees_with_erfa(s);
  EXPECT_EQ(screen_text(s, 2),
            " DATE =  2004 12 15  Y M D  GMT,  WEDNESDAY,  DECEMBER\n"
            " TIME =  18:30:00.0  H:M:S  UT1,  DELTA T =   65.00 SECONDS\n"
            " LAT  = -33\u00b052.0'S      LATITUDE\n"
            " LON  = 151\u00b012.0'E      LONGITUDE\n"
            " ZONE =  UT 11.0        TIME ZONE, DAY LIGHT SAVINGS\n"
            " ZT   =   5:30:00       ZONE TIME, LOCAL TIME\n"
            "   ALMANAC DATA FOR SUN, CELESTIAL NAVIGATION:\n"
            " GHA  =  98\u00b037.9'       GREENWICH HOUR ANGLE\n"
            " DEC  = -23\u00b018.7'S      DECLINATION\n"
            " Hc   = - 2\u00b025.8'       ALTITUDE COMPUTED\n"
            " Zn   = 120.4\u00b0          AZIMUTH TRUE\n"
            " ARIES=   2\u00b014.8'       GHA OF ARIES, GAST\n"
            "   ALTITUDE CORRECTIONS:\n"
            " REFR = -44.80'         ATMOSPHERIC REFRACTION\n"
            " SD   =  16.25'         SEMI-DIAMETER\n"
            " PA   =  00.15'         PARALLAX IN ALTITUDE\n"
            " SUM  = -28.40'         SUM OF CORRECTIONS\n");
}

}  // namespace
}  // namespace velmorand::test
