// The sight screen's lines: the layout of the navigation screen (labels in
// columns 1 to 7, values by write_dm, explanations from column 25), the
// limb, the horizons and the intercept's direction. The values were computed
// by hand from the reduction's formulas (Bennett's refraction, the dip
// 1.76' sqrt(h), the parallax HP cos Ha); the reduction itself is checked
// against ERFA in tests/reference/sextant_sight_reference_test.cpp.
#include "screens/sight_screen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmorand {
namespace {

constexpr double parallax_8794_deg = 8.794 / 3600;

// The Sun's disc of a given semi-diameter with the mean parallax.
constexpr SunDisc sun_of(double semidiameter_deg) {
  return {.semidiameter_deg = semidiameter_deg, .horizontal_parallax_deg = parallax_8794_deg};
}

// 2004 September 30, a Thursday, 12:00:00 UT1, Delta T 64.57 s: the pass's
// values the sight screen's first two lines show.
PassResult thursday_noon() {
  PassResult p;
  p.input.date = {2004, 9, 30};
  p.input.time_scale = TimeScale::ut1;
  p.input.clock = {12, 0, 0};
  p.clocks.ut1 = {12, 0, 0};
  p.input.delta_t_seconds = 64.57;
  p.weekday_index = 4;
  return p;
}

std::vector<std::string> screen_lines(const SextantSight& sight) {
  Screen screen;
  write_sight_screen(screen, thursday_noon(), sight);
  std::vector<std::string> lines;
  std::string text = screen.text();
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    EXPECT_NE(end, std::string::npos) << "every line is ended";
    if (end == std::string::npos) break;
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  EXPECT_EQ(screen.column(), 1);
  return lines;
}

// Hs 30 degrees of the lower limb, 2' on the arc, 9 m of eye (dip 5.28'), the
// standard air, SD 16.0', at Hc 30 degrees: Ha 29 52.72', R 1.69', PA 0.13',
// Ho 30 07.16', 7.2 nm toward; the sextant would read 29 52.84' at Ho = Hc.
TEST(SightScreen, LowerLimbOverTheSeaHorizon) {
  SextantSightEntry e;
  e.hs_deg = 30;
  e.index_error_arcmin = 2;
  e.eye_height_m = 9;
  const SextantSight sight =
      reduce_sextant_sight(e, sun_of(16.0 / 60), {.hc_deg = 30, .zn_deg = 123.4});
  EXPECT_EQ(screen_lines(sight), (std::vector<std::string>{
                                     " DATE =  2004 09 30  Y M D  GMT,  THURSDAY,  SEPTEMBER",
                                     " TIME =  12:00:00.0  H:M:S  UT1,  DELTA T =   64.57 SECONDS",
                                     "   SEXTANT SIGHT OF THE SUN, LOWER LIMB:",
                                     " HS   =  30\u00b000.0'       SEXTANT ALTITUDE",
                                     " IC   = -02.00'         INDEX CORRECTION",
                                     " DIP  = -05.28'         DIP OF THE SEA HORIZON",
                                     " HA   =  29\u00b052.7'       APPARENT ALTITUDE",
                                     " REFR = -01.69'         ATMOSPHERIC REFRACTION",
                                     " SD   =  16.00'         SEMI-DIAMETER",
                                     " PA   =  00.13'         PARALLAX IN ALTITUDE",
                                     " HO   =  30\u00b007.2'       ALTITUDE OBSERVED",
                                     " HC   =  30\u00b000.0'       ALTITUDE COMPUTED",
                                     " INT  =    7.2 TOWARD   INTERCEPT, NAUTICAL MILES",
                                     " ZN   = 123.4\u00b0          AZIMUTH TRUE",
                                     " HS P =  29\u00b052.8'       SEXTANT ALTITUDE PREDICTED",
                                 }));
}

// The upper limb off an artificial horizon: no dip, Ha half of Hs + IC
// (60 21' / 2 = 30 10.5'), the semi-diameter subtracted, Ho 29 52.98'
// against Hc 30 06': 13.0 nm away; Hs predicted 60 46.0'.
TEST(SightScreen, UpperLimbOffAnArtificialHorizon) {
  SextantSightEntry e;
  e.hs_deg = 60 + 20.0 / 60;
  e.limb = Limb::upper;
  e.index_error_arcmin = -1;
  e.horizon.kind = HorizonKind::artificial;
  e.eye_height_m = 3;
  e.temperature_c = -10;
  e.pressure_mb = 1040;
  const std::vector<std::string> lines =
      screen_lines(reduce_sextant_sight(e, sun_of(15.8 / 60), {.hc_deg = 30.1, .zn_deg = 250}));
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[2], "   SEXTANT SIGHT OF THE SUN, UPPER LIMB:");
  EXPECT_EQ(lines[3], " HS   =  60\u00b020.0'       SEXTANT ALTITUDE");
  EXPECT_EQ(lines[4], " IC   =  01.00'         INDEX CORRECTION");
  EXPECT_EQ(lines[5], " DIP  =  00.00'         ARTIFICIAL HORIZON, NO DIP");
  EXPECT_EQ(lines[6], " HA   =  30\u00b010.5'       APPARENT ALTITUDE, (HS+IC)/2");
  EXPECT_EQ(lines[7], " REFR = -01.85'         ATMOSPHERIC REFRACTION");
  EXPECT_EQ(lines[8], " SD   = -15.80'         SEMI-DIAMETER");
  EXPECT_EQ(lines[10], " HO   =  29\u00b053.0'       ALTITUDE OBSERVED");
  EXPECT_EQ(lines[11], " HC   =  30\u00b006.0'       ALTITUDE COMPUTED");
  EXPECT_EQ(lines[12], " INT  =   13.0 AWAY     INTERCEPT, NAUTICAL MILES");
  EXPECT_EQ(lines[14], " HS P =  60\u00b046.0'       SEXTANT ALTITUDE PREDICTED");
}

// Fields beyond the navigation screen's widths keep their degrees: a shore
// line 0.3 nm off at 30 m of eye dips 185.72' = 3 05.72'; a reading off an
// artificial horizon of 99 degrees or more has three degree places.
TEST(SightScreen, WideValuesKeepTheirDegrees) {
  SextantSightEntry e;
  e.hs_deg = 12.5;
  e.eye_height_m = 30;
  e.horizon = {HorizonKind::shore, 0.3};
  e.temperature_c = 30;
  e.pressure_mb = 970;
  std::vector<std::string> lines =
      screen_lines(reduce_sextant_sight(e, sun_of(16.2 / 60), {.hc_deg = 12, .zn_deg = 250}));
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[5], " DIP  = - 3\u00b005.72'      DIP OF THE SHORE LINE");
  EXPECT_EQ(lines[6], " HA   =   9\u00b024.3'       APPARENT ALTITUDE");
  EXPECT_EQ(lines[12], " INT  =  144.4 AWAY     INTERCEPT, NAUTICAL MILES");

  SextantSightEntry a;
  a.hs_deg = 120;
  a.eye_height_m = 2;
  a.horizon.kind = HorizonKind::artificial;
  lines = screen_lines(reduce_sextant_sight(a, sun_of(16.0 / 60), {.hc_deg = 60, .zn_deg = 250}));
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[3], " HS   = 120\u00b000.0'       SEXTANT ALTITUDE");
  EXPECT_EQ(lines[14], " HS P = 119\u00b029.0'       SEXTANT ALTITUDE PREDICTED");
}

// Ho exactly Hc: the intercept 0.0 with neither word.
TEST(SightScreen, NoDirectionWhenHoIsHc) {
  SextantSightEntry e;
  e.hs_deg = 40;
  const SextantSight first =
      reduce_sextant_sight(e, sun_of(16.0 / 60), {.hc_deg = 40, .zn_deg = 250});
  const SextantSight level = reduce_sextant_sight(
      e, sun_of(16.0 / 60), {.hc_deg = first.observed_altitude_deg, .zn_deg = 250});
  EXPECT_EQ(screen_lines(level)[12], " INT  =    0.0          INTERCEPT, NAUTICAL MILES");
}

}  // namespace
}  // namespace velmorand
