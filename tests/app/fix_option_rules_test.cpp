// The options of the fix from sun sights: what they set, and the rules of the
// modes (one kind of run at a time, none of a pass's own options) and of the
// fix (its options need it, the log gives the times, UT1, text or JSON).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.hpp"

namespace velmorand {
namespace {

using Kind = CommandLineAction::Kind;

TEST(FixOptionRules, TheFixsOptionsSetItsRequest) {
  const CommandLineAction a =
      action_for_arguments({"--fix=day.csv", "--lat=38:10N", "--lon=50:20W", "--noon",
                            "--fix-time=19:30", "--course=70", "--speed=12.5", "--plot=-",
                            "--eye=3", "--limb=upper", "--format=json", "--zone=-3", "--dst"});
  ASSERT_EQ(a.kind, Kind::compute) << a.err;
  const FixRequest& f = a.request.fix;
  EXPECT_TRUE(f.wanted());
  EXPECT_EQ(f.log_file, "day.csv");
  EXPECT_TRUE(f.noon);
  ASSERT_TRUE(f.fix_time.has_value());
  EXPECT_EQ(f.fix_time->hour, 19);
  EXPECT_EQ(f.fix_time->minute, 30);
  EXPECT_EQ(f.course_deg, 70);
  EXPECT_EQ(f.speed_kn, 12.5);
  EXPECT_EQ(f.plot_file, "-");
  EXPECT_EQ(a.request.sight.eye_height_m, 3);  // the noon sight's entries
  EXPECT_EQ(a.request.sight.limb, "U");
  // The noon alone, from a date and time, computes as well.
  const CommandLineAction noon =
      action_for_arguments({"--noon", "--lat=40N", "--lon=75W", "--date=2026-06-21"});
  ASSERT_EQ(noon.kind, Kind::compute) << noon.err;
  EXPECT_TRUE(noon.request.fix.wanted());
  EXPECT_FALSE(action_for_arguments({"--lat=40N", "--lon=75W"}).request.fix.wanted());
}

TEST(FixOptionRules, RefusalsNameTheOptionAndTheRule) {
  const std::vector<std::string> place = {"--lat=40N", "--lon=75W"};
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  const Case cases[] = {
      {{"--fix=a", "--days=3"},
       "--days=3: not with --fix=a (which writes no pass, table or chart)"},
      {{"--noon", "--screens=2"},
       "--screens=2: not with --noon (which writes no pass, table or chart)"},
      {{"--fix=a", "--sight"}, "--sight: not with --fix=a (which writes no pass, table or chart)"},
      {{"--noon", "--chart=x.svg"},
       "--chart=x.svg: not with --noon (which writes no pass, table or chart)"},
      {{"--fix-time=12:00"}, "--fix-time=12:00: needs --fix (the value is of a log's fix)"},
      {{"--noon", "--plot=a.svg"}, "--plot=a.svg: needs --fix (the value is of a log's fix)"},
      {{"--speed=5"}, "--speed=5: needs --fix or --noon (the value is of the DR's run)"},
      {{"--fix=a", "--time=12:00"},
       "--time=12:00: not with --fix=a (the log gives the sights' dates and times)"},
      {{"--fix=a", "--now"}, "--now: not with --fix=a (the log gives the sights' dates and times)"},
      {{"--noon", "--tdt"}, "--tdt: not with --noon (its times are UT1)"},
      {{"--fix=a", "--format=csv"}, "--format=csv: not with --fix=a (text or json)"},
      {{"--noon", "--hs=30"}, "--hs=30: not with --noon (the noon predicts the sextant altitude)"},
      {{"--fix=a", "--eye=3"}, "--eye=3: needs --noon (the log gives each sight's own values)"},
      {{"--noon", "--eye=-3"}, "--eye=-3: height of eye must not be negative"},
      {{"--fix="}, "--fix=: the log needs a file name (- for standard input)"},
      {{"--fix=a", "--plot="}, "--plot=: the plotting sheet needs a file name"},
      {{"--fix=a", "--course=361"}, "--course=361: the course must be 0 to 360 degrees"},
      {{"--fix=a", "--speed=-0.5"}, "--speed=-0.5: the speed must not be negative"},
      {{"--fix=a", "--speed=fast"}, "--speed=fast: not a number of knots"},
      {{"--fix=a", "--fix-time=25:00"}, "--fix-time=25:00: hour must be 0 to 24"},
      {{"--noon=yes"}, "--noon: takes no value"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), place.begin(), place.end());
    const CommandLineAction a = action_for_arguments(arguments);
    EXPECT_EQ(a.kind, Kind::refuse) << c.err;
    EXPECT_EQ(a.status, 2);
    EXPECT_EQ(a.err, "velmorand: " + c.err + "\n");
  }
  // The place is needed as for a pass.
  EXPECT_EQ(action_for_arguments({"--noon", "--lat=40N"}).err,
            "velmorand: --lon: missing (the place needs --lat and --lon)\n");
  // Without --fix or --noon the sextant's values still need --sight.
  EXPECT_EQ(action_for_arguments({"--eye=3", "--lat=40N", "--lon=75W"}).err,
            "velmorand: --eye=3: needs --sight (the value is of a sextant sight)\n");
}

}  // namespace
}  // namespace velmorand
