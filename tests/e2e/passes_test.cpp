// Several whole observations in one run of the real program: every pass writes
// its three screens with the figures of the kept screens for these dates
// (tests/screens/kept_screens_test.cpp, checked against ERFA and libnova in
// tests/reference), and the answers of one pass are the defaults of the next.
#include <gtest/gtest.h>

#include "e2e/process.hpp"
#include "support/observation_fixture.hpp"

namespace velmorand::test {
namespace {

bool has(const std::string& page, const std::string& text) {
  return page.find(text) != std::string::npos;
}

TEST(Passes, FourObservationsInOneRun) {
  const std::string script =
      // 2004 September 30, 12:00 UT1, Delta T 64.57 s, 40 N 75 W, zone -5.
      "2004\n9\n30\n12\n0\n0\nU\n64.57\n40\n0\nN\n75\n0\nW\n-5\nN\ny\ny\ny\n"
      // 2004 March 20 at the same place (longitude, zone and time kept), Delta T 64.5 s.
      "\n3\n20\n\n\n\n\n64.5\n\n\n\n\n\n\n\n\ny\ny\ny\n"
      // 70 N 0 E, zone 0, on 2004 June 21: midnight sun.
      "\n6\n21\n\n\n\n\n\n70\n\n\n0\n\nE\n0\n\ny\ny\ny\n"
      // The same place on 2004 December 21: polar night.
      "\n12\n21\n\n\n\n\n\n\n\n\n\n\n\n\n\ny\ny\nn\n";
  ProcessResult r = run_program_piped(script);
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> p = pages_of(r.out);
  ASSERT_EQ(p.size(), 2u + 4 * 4 - 1);

  const std::string& one = p[2];  // the figures of the kept screen 1 of this instant
  EXPECT_TRUE(has(one, " DATE: 2004 09 30  Y M D  GMT,  THURSDAY,  SEPTEMBER\n"));
  EXPECT_TRUE(has(one, " TIME: 12:01:04.6  H:M:S  TDT\n"));
  EXPECT_TRUE(has(one, " JD E =  2453279.000747 JULIAN DAYS, TDT, EPHEMERIS\n"));
  EXPECT_TRUE(has(one, " DP   =  -9.89507\" ARC"));
  EXPECT_TRUE(has(one, " DE   =   8.27638\" ARC"));
  EXPECT_TRUE(has(one, " EQE  =  -0.60523 SEC"));
  EXPECT_TRUE(has(one, " GMST =  12:38:17.557,"));
  EXPECT_TRUE(has(one, " GAST =  12:38:16.951,"));
  EXPECT_TRUE(has(one, " GAST = 189\u00b034'14.3\",   189\u00b034.24',  GHA ARIES\n"));
  EXPECT_TRUE(has(p[3], " ARIES= 189\u00b034.2'"));

  // 2004 March 20: the defaults carried over, then the events.
  EXPECT_TRUE(has(p[5], "  ENTER SECONDS (####.#) [ 64.57 ] ? 64.5\n"));
  EXPECT_TRUE(has(p[5], "  ENTER ZONE, -W,+E (##) [-5 ] ? \n"));
  const std::string& three = p[8];
  EXPECT_TRUE(has(three, " DATE =  2004 03 20  Y M D  GMT,  SATURDAY,  MARCH\n"));
  EXPECT_TRUE(has(three, " RISE =   6:03:"));
  EXPECT_TRUE(has(three, " SET  =  18:12:"));
  EXPECT_TRUE(has(three, " CIVI =   5:36:"));
  EXPECT_TRUE(has(three, " CIVI =  18:39:"));
  EXPECT_TRUE(has(three, " ASTR =   4:32:"));
  EXPECT_TRUE(has(three, " ASTR =  19:43:"));
  EXPECT_TRUE(has(three, " ( 89) SUN RISE, LOCAL TIME\n"));
  EXPECT_TRUE(has(three, " (271) SUN SET, LOCAL TIME\n"));
  EXPECT_TRUE(has(three, " DUR  =  12:09:"));
  EXPECT_TRUE(has(
      three, " T-O  =   0:00:00       TIME OFFSET, TIME ZONE -5 & LONGITUDE - 75\u00b000.0'W\n"));

  // Midnight sun: eight events always above, 24 h of daylight, GMT times.
  const std::string& midsummer = p[12];
  std::size_t above = 0;
  for (std::size_t q = midsummer.find(" ALWAYS ABOVE"); q != std::string::npos;
       q = midsummer.find(" ALWAYS ABOVE", q + 1))
    ++above;
  EXPECT_EQ(above, 8u);
  EXPECT_TRUE(has(midsummer, " DUR  =  24:00:00 "));
  EXPECT_TRUE(has(midsummer, "MERIDIAN TRANSIT, GMT\n"));

  // Polar night: no sunrise or sunset, the twilights found, no daylight.
  const std::string& midwinter = p[16];
  EXPECT_TRUE(has(midwinter, " ALWAYS BELOW           SUN RISE\n"));
  EXPECT_TRUE(has(midwinter, " ALWAYS BELOW           SUN SET\n"));
  EXPECT_TRUE(has(midwinter, "CIVIL TWILIGHT BEGIN, GMT\n"));
  EXPECT_TRUE(has(midwinter, " E-T  =  11:58:"));
  EXPECT_TRUE(has(midwinter, " DUR  =   0:00:00 "));
}

}  // namespace
}  // namespace velmorand::test
