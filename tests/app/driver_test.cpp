#include "app/driver.hpp"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace velmorand
