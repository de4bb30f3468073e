// New Zealand's summer time, zone 12 with an hour of daylight saving: the zone
// in force is UT+13 on screens 2 and 3, and the day's sunrise and sunset fall
// on the entered date, unmarked. Reference: libnova's ln_get_solar_rst_horizon
// at -0°50' for Auckland (36°51' S, 174°46' E).
#include <gtest/gtest.h>
#include <libnova/libnova.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "support/observation_fixture.hpp"

namespace velmorand::test {
namespace {

// The screen line that begins with `label`, or an empty text.
std::string line_of(const std::string& screen, const std::string& label) {
  for (const std::string& line : lines_of(screen))
    if (line.starts_with(label)) return line;
  return "";
}

// The zone time h:mm:ss after a line's label and its day mark, in hours.
double zone_time_of(const std::string& line) {
  int h = 0, m = 0, s = 0;
  if (std::sscanf(line.c_str() + 9, "%d:%d:%d", &h, &m, &s) != 3) return std::nan("");
  return h + m / 60.0 + s / 3600.0;
}

// libnova's rise (or set) within the zone date that begins at the Julian day
// jd_start (UT), as zone time in hours.
double libnova_zone_time(double jd_start, bool rise) {
  ln_lnlat_posn auckland{174 + 46 / 60.0, -(36 + 51 / 60.0)};  // east and north positive
  for (int shift = -1; shift <= 1; ++shift) {
    ln_rst_time rst{};
    if (ln_get_solar_rst_horizon(jd_start + shift, &auckland, -50 / 60.0, &rst) != 0) continue;
    const double jd = rise ? rst.rise : rst.set;
    if (jd >= jd_start && jd < jd_start + 1) return (jd - jd_start) * 24;
  }
  return std::nan("");
}

TEST(SummerTimeReference, AucklandInJanuaryIsUtPlus13WithTheDaysEventsUnmarked) {
  Answers a;
  a.year = "2026";
  a.month = "1";
  a.day = "15";
  a.hour = "0";  // 13:00 NZDT
  a.delta_t = "69.11";
  a.lat_deg = "36";
  a.lat_min = "51";
  a.lat_sign = "S";
  a.lon_deg = "174";
  a.lon_min = "46";
  a.lon_sign = "E";
  a.zone = "12";
  a.dst = "Y";
  const PassResult state = computed_pass(a);
  EXPECT_EQ(state.zone_hours, 13);
  const std::string screen2 = screen_text(state, 2);
  const std::string screen3 = screen_text(state, 3);
  const std::string zone_line = " ZONE =  UT 13.0        TIME ZONE, DAY LIGHT SAVINGS";
  EXPECT_EQ(line_of(screen2, " ZONE ="), zone_line) << screen2;
  EXPECT_EQ(line_of(screen3, " ZONE ="), zone_line) << screen3;

  // 0 h of 15 January 2026 NZDT is 11 h UT on the 14th.
  const double jd_start = 2461054.5 + 11.0 / 24;
  for (const char* label : {" RISE =", " SET  ="}) {
    SCOPED_TRACE(label);
    const std::string line = line_of(screen3, label);
    ASSERT_GT(line.size(), 9u) << screen3;
    EXPECT_EQ(line[8], ' ') << line;  // no p (previous day) or f (following day) mark
    EXPECT_EQ(line.find("DAY"), std::string::npos) << line;
    const double reference = libnova_zone_time(jd_start, label[1] == 'R');
    ASSERT_FALSE(std::isnan(reference));
    // The events are found at the Greenwich meridian with the Sun's place
    // there and moved by the time offset; 175° from Greenwich that method
    // falls a few minutes from libnova (2.2 and 1.1 minutes here), far less
    // than the hour of the zone or the day of a mark.
    EXPECT_NEAR(zone_time_of(line), reference, 3.0 / 60) << line;
  }
}

}  // namespace
}  // namespace velmorand::test
