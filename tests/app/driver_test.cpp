#include "app/driver.hpp"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "console/scripted_console.hpp"
#include "support/observation_fixture.hpp"

namespace velmorand {
namespace {

using test::pages_of;

const char* const one_pass =
    "2004\n9\n30\n12\n0\n0\nU\n64.57\n40\n0\nN\n75\n0\nW\n-5\nN\ny\ny\nn\n";

TEST(Driver, OnePassFramesThreeScreensAndQuitsWithStatusZero) {
  ScriptedConsole console(one_pass);
  EXPECT_EQ(run_program(console, {2026, 12, 22}), 0);
  const std::vector<std::string> p = pages_of(console.output());
  ASSERT_EQ(p.size(), 5u);  // before the banner, banner + dialog, three screens
  EXPECT_EQ(p[0], "");
  EXPECT_TRUE(
      p[1].starts_with("\n Velmorand v5.4\n September 30, 2004\n"
                       " ALMANAC FOR THE SUN: POSITION, NAVIGATION, RISE, SET AND TWILIGHT\n"
                       "\nGMT OR TDT DATE:\n"));
  EXPECT_TRUE(p[2].starts_with(" DATE: 2004 09 30  Y M D  GMT,  THURSDAY,  SEPTEMBER\n"));
  EXPECT_TRUE(p[2].ends_with("\n\n  PRESS 'Y' TO CONTINUE"));
  EXPECT_TRUE(p[3].ends_with("\n\n   PRESS 'Y' TO CONTINUE"));
  EXPECT_TRUE(p[4].ends_with("\n\n   PRESS 'Y' TO DO AGAIN, OR 'N' TO QUIT\n"));
  EXPECT_EQ(console.errors(), "");
}

TEST(Driver, EndOfInputBeforeTheLastWaitEndsWithStatusOne) {
  const std::string script = one_pass;
  // Cut after the latitude group (eleven answers).
  std::size_t cut = 0;
  for (int n = 0; n < 11; ++n) cut = script.find('\n', cut) + 1;
  ScriptedConsole console(script.substr(0, cut));
  EXPECT_EQ(run_program(console, {2026, 12, 22}), 1);
  EXPECT_EQ(console.errors(), "velmorand: input ended\n");
  EXPECT_TRUE(console.output().ends_with("  ENTER DEGREES  (###) [ 75 ] ? \n"));

  // End of input at the do-again wait counts as N.
  ScriptedConsole at_wait(script.substr(0, script.size() - 2));
  EXPECT_EQ(run_program(at_wait, {2026, 12, 22}), 0);
  EXPECT_EQ(at_wait.errors(), "");
}

TEST(Driver, SecondPassStartsOnAClearedScreenWithTheLastAnswersAsDefaults) {
  std::string script = one_pass;
  script.replace(script.size() - 2, 2, "y\n");    // do again
  script += std::string(16, '\n') + "y\ny\nn\n";  // every default kept
  ScriptedConsole console(script);
  EXPECT_EQ(run_program(console, {2026, 12, 22}), 0);
  const std::vector<std::string> p = pages_of(console.output());
  ASSERT_EQ(p.size(), 9u);
  EXPECT_TRUE(p[5].starts_with("\nGMT OR TDT DATE:\n  ENTER YEAR (####) [ 2004 ] ? \n"));
  EXPECT_NE(p[5].find("(####.#) [ 64.57 ] ? \n"), std::string::npos);
  EXPECT_NE(p[5].find("ZONE, -W,+E (##) [-5 ] ? \n"), std::string::npos);
  EXPECT_EQ(p[2], p[6]);  // the same screens again
  EXPECT_EQ(p[3], p[7]);
}

// The line of a page that starts with `label`, or an empty text.
std::string line_with(const std::string& page, const std::string& label) {
  for (const std::string& line : test::lines_of(page))
    if (line.starts_with(label)) return line;
  return "";
}

TEST(Driver, WithTheSightItsScreenComesBetweenScreensTwoAndThree) {
  // The first pass of one_pass with the sight group's answers after daylight
  // saving: Hs 26 00.0' of the lower limb, 1.5' off the arc, 4 m of eye.
  const std::string dialog = "2004\n9\n30\n12\n0\n0\nU\n64.57\n40\n0\nN\n75\n0\nW\n-5\nN\n";
  ScriptedConsole plain(one_pass);
  ASSERT_EQ(run_program(plain, {2026, 12, 22}), 0);
  ScriptedConsole console(dialog + "26\n0\nL\n-1.5\n4\nS\n\n\ny\ny\ny\nn\n");
  EXPECT_EQ(run_program(console, {2026, 12, 22}, {.pass = {}, .sextant_sight = true}), 0);
  const std::vector<std::string> p = pages_of(console.output());
  const std::vector<std::string> before = pages_of(plain.output());
  ASSERT_EQ(p.size(), 6u);
  EXPECT_TRUE(p[1].ends_with("  ENTER PRESSURE    (MB) [ 1010 ] ? \n")) << p[1];
  EXPECT_EQ(p[2], before[2]);  // screens 1, 2 and 3 as without the sight
  EXPECT_EQ(p[3], before[3]);
  EXPECT_EQ(p[5], before[4]);
  const std::string& sight = p[4];
  EXPECT_TRUE(
      sight.starts_with(" DATE =  2004 09 30  Y M D  GMT,  THURSDAY,  SEPTEMBER\n"
                        " TIME =  12:00:00.0  H:M:S  UT1,  DELTA T =   64.57 SECONDS\n"
                        "   SEXTANT SIGHT OF THE SUN, LOWER LIMB:\n"
                        " HS   =  26\xC2\xB0"
                        "00.0'       SEXTANT ALTITUDE\n"
                        " IC   =  01.50'         INDEX CORRECTION\n"
                        " DIP  = -03.52'         DIP OF THE SEA HORIZON\n"))
      << sight;
  EXPECT_TRUE(sight.ends_with("\n\n   PRESS 'Y' TO CONTINUE")) << sight;
  // Hc and Zn are screen 2's.
  EXPECT_EQ(line_with(sight, " HC   =").substr(7, 10), line_with(p[3], " Hc   =").substr(7, 10));
  EXPECT_EQ(line_with(sight, " ZN   =").substr(7, 10), line_with(p[3], " Zn   =").substr(7, 10));

  // The predicted sextant altitude typed as the next pass's Hs (to its 0.1')
  // gives an intercept within the rounding of that 0.1'.
  const std::string predicted = line_with(sight, " HS P =");
  ASSERT_EQ(predicted.substr(11, 2), "\xC2\xB0") << predicted;
  const std::string degrees = predicted.substr(8, 3), minutes = predicted.substr(13, 4);
  ScriptedConsole again(dialog + degrees + "\n" + minutes + "\nL\n-1.5\n4\nS\n\n\ny\ny\ny\nn\n");
  EXPECT_EQ(run_program(again, {2026, 12, 22}, {.pass = {}, .sextant_sight = true}), 0);
  const std::string intercept = line_with(pages_of(again.output())[4], " INT  =");
  EXPECT_TRUE(intercept.starts_with(" INT  =    0.0") || intercept.starts_with(" INT  =    0.1"))
      << intercept << " after Hs " << degrees << " " << minutes;
}

// What a run names when something is thrown out of it: an allocation that
// failed and any other exception, each in one line.
TEST(Driver, AFailureThrownOutOfARunIsNamedInOneLine) {
  auto line_for = [](auto thrown) {
    try {
      throw thrown;
    } catch (...) {
      return current_failure_line();
    }
  };
  EXPECT_EQ(line_for(std::bad_alloc()), "velmorand: out of memory");
  EXPECT_EQ(line_for(std::runtime_error("a broken invariant")),
            "velmorand: internal error: a broken invariant");
  EXPECT_EQ(line_for(42), "velmorand: internal error");
}

}  // namespace
}  // namespace velmorand
