// The modes for scripts inside the test, on a clock the test drives: the lines
// and JSON of --next and --poll, the wait's choice of occurrence and target
// (the first whose moved target is after now), the wake judged on time or
// late (status 0 or 3, --run-late, --late), and the refusals of bad values
// (status 2, one line). The instants come from next_occurrence, the search
// --next writes (checked against ERFA in tests/reference/
// next_event_reference_test.cpp); the worked values of the wait's rules are
// the design's (blinds never before 07:00, lights never after 22:00, the
// default late bound of 30 s, "set-00:30 at 17:02:11 was missed by 2 h 13
// min").
#include "app/sun_times.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/iso_instant.hpp"
#include "app/wait_rules.hpp"
#include "report/sun_times_report.hpp"
#include "support/json_reading.hpp"
#include "support/mode_runs.hpp"

namespace velmorand {
namespace {

using namespace std::chrono_literals;
using std::chrono::minutes;
using std::chrono::seconds;
using test::DrivenClock;
using test::run_mode;

constexpr Instant christmas{seconds{1798156800}};  // 2026-12-25T00:00:00Z
const std::vector<std::string> london = {"--lat=51:28.6N", "--lon=0"};

std::vector<std::string> at_london(std::vector<std::string> more) {
  more.insert(more.begin(), london.begin(), london.end());
  return more;
}

const ObserverSite london_site{51 + 28.6 / 60, 0, 69.2};

// The occurrence of a named event after `after` at London, with the Delta T
// the run takes for 2026 (the dialog's table, which ends in 2050: 0 outside).
Occurrence occurrence(const std::string& name, Instant after) {
  DrivenClock clock(after);
  const CommandLineAction action = action_for_arguments(at_london({"--poll"}));
  const SetupReading setup = sun_times_setup(action.request, after, {2026, 12, 25});
  const std::optional<Occurrence> found =
      next_occurrence(read_sun_event(name).event, setup.setup->site, after);
  EXPECT_TRUE(found) << name;
  return found.value_or(Occurrence{after, 0, 0});
}

TEST(SunTimes, NextWritesALineOrAnObjectForEachEventInTheZoneAtItsInstant) {
  DrivenClock clock(christmas);
  const test::ModeRun text =
      run_mode(at_london({"--zone=-5", "--next=rise,setting@6,transit,rise"}), clock);
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.err, "");
  std::string want;
  for (const std::string name : {"rise", "setting@6", "transit", "rise"}) {
    const Occurrence o = occurrence(name, christmas);
    want += name + "  " + iso_zone_time(o.at, minutes{-300}) + "  " + iso_utc(o.at) + "  AZ " +
            fixed_text(o.true_azimuth_deg, 1) + "\n";
  }
  EXPECT_EQ(text.out, want);
  EXPECT_TRUE(text.out.starts_with("rise  2026-12-25T03:0")) << text.out;  // 08:0x UT

  const test::ModeRun json =
      run_mode(at_london({"--zone=5.75", "--dst", "--next=set", "--format=json"}), clock);
  ASSERT_EQ(json.status, 0) << json.err;
  const rapidjson::Document doc = test::parse_json(json.out);
  ASSERT_TRUE(doc.IsArray());
  ASSERT_EQ(doc.Size(), 1u);
  const Occurrence set = occurrence("set", christmas);
  EXPECT_EQ(test::json_text(doc, "/0/event"), "set");
  EXPECT_EQ(test::json_text(doc, "/0/zone_time"), iso_zone_time(set.at, minutes{405}));
  EXPECT_EQ(test::json_text(doc, "/0/utc"), iso_utc(set.at));
  EXPECT_EQ(test::json_number(doc, "/0/azimuth_deg"), set.true_azimuth_deg);
  EXPECT_EQ(doc[0].MemberCount(), 4u);
}

// An event that does not occur: no line (nulls in JSON) and a line naming it
// and the place on standard error, status 3; the others are written.
TEST(SunTimes, AnEventThatDoesNotOccurEndsWithStatusThree) {
  DrivenClock clock(christmas);
  const test::ModeRun text = run_mode(at_london({"--zone=0", "--next=rise,setting@70"}), clock);
  EXPECT_EQ(text.status, 3);
  EXPECT_EQ(text.out.substr(0, 6), "rise  ");
  EXPECT_EQ(text.out.find('\n'), text.out.size() - 1);
  EXPECT_EQ(text.err,
            "velmorand: setting@70 does not occur within 367 days of 2026-12-25T00:00:00Z at "
            "51.4767N 0.0000E\n");
  const test::ModeRun json =
      run_mode(at_london({"--zone=0", "--next=setting@70,set", "--format=json"}), clock);
  EXPECT_EQ(json.status, 3);
  const rapidjson::Document doc = test::parse_json(json.out);
  EXPECT_TRUE(test::json_null(doc, "/0/zone_time"));
  EXPECT_TRUE(test::json_null(doc, "/0/utc"));
  EXPECT_TRUE(test::json_null(doc, "/0/azimuth_deg"));
  EXPECT_FALSE(test::json_null(doc, "/1/utc"));
  // The wait for it: nothing to wait for.
  const test::ModeRun wait = run_mode(at_london({"--zone=0", "--wait=setting@70"}), clock);
  EXPECT_EQ(wait.status, 3);
  EXPECT_TRUE(clock.sleeps.empty());
}

// --date and --time give the instant of --next and --poll (UT1); only --time:
// the date given as today.
TEST(SunTimes, DateAndTimeGiveTheStart) {
  DrivenClock clock(christmas);
  const test::ModeRun from_date =
      run_mode(at_london({"--zone=0", "--next=rise", "--date=2026-06-01", "--time=3:00"}), clock);
  const Occurrence june = occurrence("rise", Instant{seconds{1780282800}});  // 2026-06-01T03:00:00Z
  EXPECT_TRUE(from_date.out.starts_with("rise  " + iso_zone_time(june.at, minutes{0}) + "  " +
                                        iso_utc(june.at) + "  AZ "))
      << from_date.out;
  const test::ModeRun poll =
      run_mode(at_london({"--zone=0", "--poll", "--time=12:00"}), clock, {2026, 12, 25});
  EXPECT_TRUE(poll.out.starts_with("day  2026-12-25T12:00:00+00:00  2026-12-25T12:00:00Z  ALT 15."))
      << poll.out;
  const test::ModeRun night = run_mode(at_london({"--zone=1", "--poll"}), clock);
  EXPECT_TRUE(
      night.out.starts_with("night  2026-12-25T01:00:00+01:00  2026-12-25T00:00:00Z  ALT -"))
      << night.out;
}

// The wait's target: the first occurrence whose target (the event, the
// offset, moved into the window) is after now.
TEST(SunTimes, TheWaitTakesTheFirstOccurrenceWhoseMovedTargetIsAfterNow) {
  const Occurrence rise = occurrence("rise", christmas);          // 08:0x UT
  const Occurrence set = occurrence("set", christmas);            // 15:5x UT
  const Occurrence next_rise = occurrence("rise", rise.at + 1s);  // the 26th's
  const Instant nine = christmas + 9h;
  struct Case {
    const char* what;
    std::vector<std::string> options;
    Instant now;
    Instant target;
  } cases[] = {
      {"sunrise, asked before it", {"--wait=rise"}, christmas + 1h, rise.at},
      {"sunrise, asked after it: the next day's", {"--wait=rise"}, rise.at + 1s, next_rise.at},
      {"sunrise never before 09:00, asked after the sunrise, before 09:00: 09:00 that morning",
       {"--wait=rise", "--not-before=09:00"},
       rise.at + 10min,
       nine},
      {"sunrise never before 09:00, asked at 09:00: the next morning's 09:00",
       {"--wait=rise", "--not-before=09:00"},
       nine,
       nine + 24h},
      {"an hour after sunset, asked half an hour after it: that evening",
       {"--wait=set+1:00"},
       set.at + 30min,
       set.at + 1h},
      {"half an hour before sunrise, asked 10 minutes before it: the next morning's",
       {"--wait=rise-00:30"},
       rise.at - 10min,
       next_rise.at - 30min},
      {"sunset never after 15:00, asked at 15:30: the next day's 15:00",
       {"--wait=set", "--not-after=15:00"},
       christmas + 15h + 30min,
       christmas + 24h + 15h},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrivenClock clock(c.now);
    std::vector<std::string> options = at_london(c.options);
    options.push_back("--zone=0");
    const test::ModeRun run = run_mode(options, clock);
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_EQ(clock.sleeps[0], c.target)
        << iso_utc(clock.sleeps[0]) << " for " << iso_utc(c.target);
    EXPECT_EQ(run.err, waiting_line(c.options[0].substr(7), c.target, minutes{0}) + "\n");
  }
}

// On waking the clock is read again: later than the late bound is a missed
// target, status 3 with its line, unless --run-late; within it, status 0.
TEST(SunTimes, AWakePastTheTargetIsMissedUnlessRunLate) {
  const Occurrence set = occurrence("set", christmas);
  const Instant target = set.at - 30min;
  struct Case {
    const char* what;
    std::vector<std::string> options;
    std::chrono::microseconds oversleep;
    int status;
    std::string after_waiting;
  } cases[] = {
      {"on time", {}, 0us, 0, ""},
      {"30.9 s late: within the default 30 s", {}, 30900ms, 0, ""},
      {"31 s late",
       {},
       31s,
       3,
       "velmorand: set-00:30 at " + zone_clock_text(target, minutes{-300}) +
           " was missed by 31 s\n"},
      {"2 h 13 min late (a suspend)",
       {},
       2h + 13min + 5s,
       3,
       "velmorand: set-00:30 at " + zone_clock_text(target, minutes{-300}) +
           " was missed by 2 h 13 min\n"},
      {"2 h late with --run-late", {"--run-late"}, 2h, 0, ""},
      {"an hour late with --late=7200", {"--late=7200"}, 1h, 0, ""},
      {"a second late with --late=0",
       {"--late=0"},
       1s,
       3,
       "velmorand: set-00:30 at " + zone_clock_text(target, minutes{-300}) +
           " was missed by 1 s\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrivenClock clock(christmas);
    clock.oversleep = c.oversleep;
    std::vector<std::string> options = at_london({"--zone=-5", "--wait=set-00:30"});
    options.insert(options.end(), c.options.begin(), c.options.end());
    const test::ModeRun run = run_mode(options, clock);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, waiting_line("set-00:30", target, minutes{-300}) + "\n" + c.after_waiting);
    EXPECT_GE(clock.readings, 2);  // read at the start and again on waking
  }
}

// Bad values and options that exclude each other: status 2, one line.
TEST(SunTimes, BadValuesAreRefusedWithOneLine) {
  struct Case {
    std::vector<std::string> options;
    std::string line;
  } cases[] = {
      {{"--next=sunrise"},
       "--next=sunrise: the event must be transit, rise, civil_begin, nautical_begin, "
       "astronomical_begin, set, civil_end, nautical_end, astronomical_end, rising@DEG or "
       "setting@DEG"},
      {{"--next=rise,"}, "--next=rise,: the events must be a comma list, as rise,set"},
      {{"--next=rising@95"},
       "--next=rising@95: the altitude after @ must be degrees, -90 to 90, as setting@6"},
      {{"--next=setting@1e1"},
       "--next=setting@1e1: the altitude after @ must be degrees, -90 to 90, as setting@6"},
      {{"--next=ri\x01se\xff"},
       "--next=ri\\x01se\\xff: the event must be transit, rise, civil_begin, nautical_begin, "
       "astronomical_begin, set, civil_end, nautical_end, astronomical_end, rising@DEG or "
       "setting@DEG"},
      {{"--wait=set+24:00:01"},
       "--wait=set+24:00:01: the offset must be at most 24 hours either way"},
      {{"--wait=set-0:60"}, "--wait=set-0:60: minutes and seconds must be below 60"},
      {{"--wait=set+"}, "--wait=set+: the offset must be +H:MM or -H:MM:SS, as -00:30 or +1:15:00"},
      {{"--wait=set", "--late=-1"},
       "--late=-1: the late bound must be a whole number of seconds, 0 to 31968000"},
      {{"--wait=set", "--not-before=7:5"},
       "--not-before=7:5: the time must be HH:MM, 00:00 to 23:59, as 07:00"},
      {{"--wait=set", "--not-before=22:00", "--not-after=07:00"},
       "--not-before=22:00 with --not-after=07:00: the not-before time must not be later than "
       "the not-after time"},
      {{"--next=rise", "--late=60"}, "--late=60: needs --wait (the value is of a wait)"},
      {{"--next=rise", "--run-late"}, "--run-late: needs --wait (the value is of a wait)"},
      {{"--next=rise", "--poll"}, "--poll: not with --next=rise (one kind of run at a time)"},
      {{"--poll", "--days=3"}, "--days=3: not with --poll (which writes no pass, table or chart)"},
      {{"--next=set", "--sight"},
       "--sight: not with --next=set (which writes no pass, table or chart)"},
      {{"--poll", "--tdt"}, "--tdt: not with --poll (its --date and --time are UT1)"},
      {{"--wait=rise", "--date=2026-12-25"},
       "--date=2026-12-25: not with --wait (a wait starts from the system clock)"},
      {{"--poll", "--events=greenwich"},
       "--events=greenwich: not with --poll (its events are found at the observer)"},
      {{"--next=rise", "--format=csv"}, "--format=csv: not with --next (text or json)"},
      {{"--next=rise", "--dst"},
       "--dst: needs --zone=H with --next (whose zone is otherwise local, daylight saving "
       "included)"},
      {{"--next=rise", "--config=a", "--no-config"}, "--config=a: not with --no-config"},
      {{"--next=rise", "--config="}, "--config=: the configuration needs a file name"},
  };
  for (const Case& c : cases) {
    DrivenClock clock(christmas);
    const test::ModeRun run = run_mode(at_london(c.options), clock);
    EXPECT_EQ(run.status, 2) << c.line;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "velmorand: " + c.line + "\n");
    EXPECT_TRUE(clock.sleeps.empty());
  }
}

}  // namespace
}  // namespace velmorand
