// The five lines that open screen 1.
#include "screens/time_lines.hpp"

#include <gtest/gtest.h>

#include "support/observation_fixture.hpp"

namespace velmorand::test {
namespace {

// The first five lines of screen 1 for the answers.
std::vector<std::string> time_block(const Answers& a) {
  std::vector<std::string> lines = lines_of(screen_text(computed_pass(a), 1));
  lines.resize(5);
  return lines;
}

TEST(TimeLines, NoonOfUt1On2004September30) {
  // 2004 September 30, 12:00:00 UT1, Delta T 64.57 s: THURSDAY, TDT 12:01:04.6,
  // JD 2453279.000000 GREGORIAN (ERFA's eraCal2jd: 2453278.5 at 0 h),
  // JDE 2453279.000747 (64.57 s later).
  EXPECT_EQ(time_block(Answers{}), (std::vector<std::string>{
                                       " DATE: 2004 09 30  Y M D  GMT,  THURSDAY,  SEPTEMBER",
                                       " TIME: 12:00:00.0  H:M:S  UT1,  DELTA T =   64.57 SECONDS",
                                       " TIME: 12:01:04.6  H:M:S  TDT",
                                       " JD   =  2453279.000000 JULIAN DAYS, UT1, GREGORIAN",
                                       " JD E =  2453279.000747 JULIAN DAYS, TDT, EPHEMERIS",
                                   }));
}

TEST(TimeLines, SameInstantTypedOnTdt) {
  Answers a;
  a.minute = "1";
  a.second = "4.57";
  a.scale = "T";
  std::vector<std::string> lines = time_block(a);
  EXPECT_EQ(lines[0], " DATE: 2004 09 30  Y M D  TDT,  THURSDAY,  SEPTEMBER");
  EXPECT_EQ(lines[1], " TIME: 12:00:00.0  H:M:S  UT1,  DELTA T =   64.57 SECONDS");
  EXPECT_EQ(lines[2], " TIME: 12:01:04.6  H:M:S  TDT");
  EXPECT_EQ(lines[3], " JD   =  2453279.000000 JULIAN DAYS, UT1, GREGORIAN");
  EXPECT_EQ(lines[4], " JD E =  2453279.000747 JULIAN DAYS, TDT, EPHEMERIS");
}

// An answer other than U or T converts neither clock; the date line names it TDT.
TEST(TimeLines, ClockFieldRoundingCarriesAndPadding) {
  struct Case {
    const char *hour, *minute, *second;
    const char* ut1_line;
  };
  const Case cases[] = {
      {"9", "5", "3", " TIME:  9:05:03.0  H:M:S  UT1,  DELTA T =    0.00 SECONDS"},
      {"12", "0", "9.96", " TIME: 12:00:10.0  H:M:S  UT1,  DELTA T =    0.00 SECONDS"},
      {"10", "14", "59.96", " TIME: 10:15:00.0  H:M:S  UT1,  DELTA T =    0.00 SECONDS"},
      {"23", "59", "59.96", " TIME: 24:00:00.0  H:M:S  UT1,  DELTA T =    0.00 SECONDS"},
  };
  for (const Case& c : cases) {
    Answers a;
    a.hour = c.hour;
    a.minute = c.minute;
    a.second = c.second;
    a.delta_t = "0";
    EXPECT_EQ(time_block(a)[1], c.ut1_line);
  }
}

TEST(TimeLines, JulianCalendarAndNegativeDeltaT) {
  // 333 January 27, 12 h: Julian day 1842713.0 on the Julian calendar (Meeus,
  // Astronomical Algorithms, 2nd ed., Example 7.b).
  Answers a;
  a.year = "333";
  a.month = "1";
  a.day = "27";
  a.delta_t = "-2.7";
  std::vector<std::string> lines = time_block(a);
  EXPECT_EQ(lines[0].substr(0, 25), " DATE:  333 01 27  Y M D ");
  EXPECT_EQ(lines[1], " TIME: 12:00:00.0  H:M:S  UT1,  DELTA T =   -2.70 SECONDS");
  EXPECT_EQ(lines[2], " TIME: 11:59:57.3  H:M:S  TDT");
  EXPECT_EQ(lines[3], " JD   =  1842713.000000 JULIAN DAYS, UT1, JULIAN");
  EXPECT_EQ(lines[4], " JD E =  1842712.999969 JULIAN DAYS, TDT, EPHEMERIS");
}

}  // namespace
}  // namespace velmorand::test
