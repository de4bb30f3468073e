// The kept screens: exact texts of the three screens for the kept observations
// (support/kept_observations.hpp). Each guards layout and digits; the figures
// on it are checked against independent sources in
// tests/reference/kept_screens_reference_test.cpp, as each test below says.
#include <gtest/gtest.h>

#include <cmath>

#include "support/kept_observations.hpp"

namespace velmorand::test {
namespace {

// Checked against ERFA (eraNut80, eraObl80, eraGmst82, eraGst94, the apparent
// Sun of eraEpv00/eraAb/eraPnm80, eraHd2ae): DP and DE to 0.01", OBL to 0.01",
// GMST and GAST to 1 ms, LO, GHA and DEC to 3", RA to 0.2 s, EQT to 0.5 s,
// DIST to 1e-4 AU. ERFA gives for this instant DP -9.89559", DE 8.27585"
// (the whole IAU 1980 series; the screen's 63 terms differ by 0.0005"), EQE
// -0.60517 s, GMST 12:38:17.557, GAST 12:38:16.951 and GHA Aries 189.570631
// degrees (189 34' 14.3"); the further digits are the program's own, kept as
// a layout and digits guard. The Sun's declination is south, so the DEC line
// shows both "-" and "S".
TEST(KeptScreens, ScreenOneOf2004September30AtNoon) {
  const PassResult s = computed_pass(kept::worked_instant());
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

// Checked against ERFA as screen 1, and Hc and Zn against eraHd2ae to 0.002
// degree.
TEST(KeptScreens, ScreenTwoOf2004September30AtNoon) {
  const PassResult s = computed_pass(kept::worked_instant());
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
  std::vector<std::string> typed_tdt =
      lines_of(screen_text(computed_pass(kept::worked_instant_on_tdt()), 2));
  std::vector<std::string> typed_ut1 = lines_of(screen_text(s, 2));
  EXPECT_EQ(typed_tdt[0], " DATE =  2004 09 30  Y M D  TDT,  THURSDAY,  SEPTEMBER");
  typed_tdt[0] = typed_ut1[0];
  EXPECT_EQ(typed_tdt, typed_ut1);
}

// 2004 December 15, 18:30 UT1, 33 52 S 151 12 E, zone +10 with daylight saving:
// the zone in force is 11 and the zone time 29:30 wraps to 05:30. Checked
// against ERFA as the instant above.
TEST(KeptScreens, ScreenTwoSouthAndEastWithDaylightSaving) {
  const PassResult s = computed_pass(kept::south_and_east_with_daylight_saving());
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

// 2004 March 20, 40 N 75 W, zone -5: rise about 06:03 and set about 18:12 zone
// time, 12 h 09 min of daylight, azimuths about 89.3 and 270.9, civil 05:36 and
// 18:39, nautical 05:05 and 19:11, astronomical 04:32 and 19:43 (the screens'
// method's own figures). Checked: every event time against libnova
// (ln_get_solar_rst_horizon, 5 min) and against ERFA's Sun crossing the event's
// altitude (1 min), each azimuth against ERFA (0.5 degree), EQT at 0 h and 12 h
// against ERFA (0.5 s) and the altitude at transit against ERFA's declination.
TEST(KeptScreens, ScreenThreeNearTheEquinox) {
  const PassResult s = computed_pass(kept::equinox());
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

// 70 N on 2004 June 21: the Sun never goes down to any event's altitude (libnova
// finds no event either); the daylight is 24 h exactly. Longitude 0 and zone 0
// name the times GMT. EQT and the transit altitude checked against ERFA.
TEST(KeptScreens, ScreenThreeMidnightSunAtGreenwich) {
  const PassResult s = computed_pass(kept::midnight_sun());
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

// 70 N on 2004 December 21: no sunrise or sunset (libnova finds none), the
// twilights found (times against libnova and ERFA, azimuths against ERFA);
// every time line ends in ", GMT".
TEST(KeptScreens, ScreenThreePolarNightEventLinesAtGreenwich) {
  const PassResult s = computed_pass(kept::polar_night());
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
