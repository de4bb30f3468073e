// The rules of a wait with a driven clock: the target moved into its window,
// the wake judged on time or late, the lines on standard error, and a whole
// wait (run_wait) from the line before it to its status. The worked values
// are the design's: blinds at sunrise never before 07:00 (06:12 moves to
// 07:00), lights at sunset never after 22:00 (22:40 moves to 22:00), the
// default late bound of 30 s, the lines "velmorand: waiting for set-00:30
// until 2026-12-25T16:32:11-05:00 (2026-12-25T21:32:11Z)" and "velmorand:
// set-00:30 at 17:02:11 was missed by 2 h 13 min", statuses 0 and 3. The
// POSIX times of those dates are Python's (datetime.timestamp).
#include "app/wait_rules.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/iso_instant.hpp"
#include "app/wait_run.hpp"
#include "app/wall_clock.hpp"
#include "support/driven_clock.hpp"

namespace velmorand {
namespace {

using namespace std::chrono_literals;
using std::chrono::minutes;
using std::chrono::seconds;
using test::DrivenClock;

Instant at(long long posix_seconds) {
  return Instant{seconds{posix_seconds}};
}

constexpr long long utc_2026_12_25 = 1798156800;  // 2026-12-25T00:00:00Z
constexpr minutes eastern{-300};                  // UT-5

TEST(WaitRules, TheTargetMovesIntoItsWindowOnItsOwnZoneDay) {
  const Instant midnight_zone = at(utc_2026_12_25) - eastern;  // 2026-12-25T00:00 in UT-5
  auto zone_time = [&](minutes m, seconds s = 0s) { return midnight_zone + m + s; };
  const WaitWindow blinds{minutes{7 * 60}, std::nullopt};
  const WaitWindow lights{std::nullopt, minutes{22 * 60}};
  const WaitWindow both{minutes{7 * 60}, minutes{22 * 60}};
  struct Case {
    const char* what;
    Instant event;
    seconds offset;
    WaitWindow window;
    Instant target;
  } cases[] = {
      {"sunrise 06:12, never before 07:00", zone_time(372min), 0s, blinds, zone_time(420min)},
      {"sunrise 07:25 stays", zone_time(445min), 0s, blinds, zone_time(445min)},
      {"sunset 22:40, never after 22:00", zone_time(1360min), 0s, lights, zone_time(1320min)},
      {"sunset 21:59:59 stays", zone_time(1319min, 59s), 0s, lights, zone_time(1319min, 59s)},
      {"exactly 22:00 stays", zone_time(1320min), 0s, lights, zone_time(1320min)},
      {"22:00:00.5 is after 22:00", zone_time(1320min) + 500ms, 0s, lights, zone_time(1320min)},
      {"the offset first: 07:20 - 0:30 is 06:50, moved", zone_time(440min), -1800s, blinds,
       zone_time(420min)},
      {"the window of both", zone_time(1430min), 0s, both, zone_time(1320min)},
      {"past midnight, on its own day", zone_time(1430min), 3600s, lights, zone_time(1490min)},
      {"the zone's day before: 05:00 to 07:00 of the 24th", zone_time(-1140min), 0s, blinds,
       zone_time(-1020min)},
      {"the zone's day, not UT's: 01:00Z is 20:00 of the 24th", at(utc_2026_12_25 + 3600), 0s,
       blinds, at(utc_2026_12_25 + 3600)},
      {"no window: event plus offset", zone_time(600min), 4500s, {}, zone_time(675min)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(iso_zone_time(wait_target(c.event, c.offset, c.window, eastern), eastern),
              iso_zone_time(c.target, eastern));
  }
  // A not-before later than the not-after is refused; the same time twice is that time.
  EXPECT_EQ(window_check({minutes{22 * 60}, minutes{7 * 60}}),
            "the not-before time must not be later than the not-after time");
  EXPECT_EQ(window_check({minutes{420}, minutes{420}}), "");
  EXPECT_EQ(window_check(both), "");
  EXPECT_EQ(wait_target(zone_time(372min), 0s, {minutes{420}, minutes{420}}, eastern),
            zone_time(420min));
  // A zone east of Greenwich, and a fractional one taken at its minute: the
  // target moved to 07:00 shows as 07:00 in its ISO text.
  const minutes kolkata = *zone_offset_minutes(5.5);
  EXPECT_EQ(iso_zone_time(wait_target(at(utc_2026_12_25), 0s, blinds, kolkata), kolkata),
            "2026-12-25T07:00:00+05:30");
  const minutes odd = *zone_offset_minutes(12.021);
  EXPECT_EQ(iso_zone_time(wait_target(at(utc_2026_12_25 - 12 * 3600), 0s, blinds, odd), odd),
            "2026-12-25T07:00:00+12:01");
}

TEST(WaitRules, AWakeJudgedAgainstTheLateBound) {
  const Instant target = at(utc_2026_12_25) + 250ms;
  struct Case {
    std::chrono::microseconds after;
    seconds bound;
    WakeKind kind;
    long long lateness;
  } cases[] = {
      {0us, 30s, WakeKind::on_time, 0},
      {30999999us, 30s, WakeKind::on_time, 30},  // 30.999999 s is 30 whole seconds
      {31000000us, 30s, WakeKind::late, 31},
      {999999us, 0s, WakeKind::on_time, 0},  // --late=0: within the target's second
      {1000000us, 0s, WakeKind::late, 1},
      {-1us, 30s, WakeKind::early, 0},
      {7980s, 30s, WakeKind::late, 7980},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after.count());
    const WakeJudgement j = judge_wake(target, target + c.after, c.bound);
    EXPECT_EQ(j.kind, c.kind);
    EXPECT_EQ(j.lateness, seconds{c.lateness});
  }
}

TEST(WaitRules, LatenessAndTheLinesOnStandardError) {
  struct Case {
    long long seconds;
    const char* text;
  } cases[] = {
      {1, "1 s"},           {59, "59 s"},          {60, "1 min 0 s"},
      {725, "12 min 5 s"},  {3599, "59 min 59 s"}, {3600, "1 h 0 min"},
      {7980, "2 h 13 min"}, {8039, "2 h 13 min"},  {180000, "50 h 0 min"},
  };
  for (const Case& c : cases) EXPECT_EQ(lateness_text(seconds{c.seconds}), c.text) << c.seconds;

  // 2026-12-25T21:32:11Z is 1798234331.
  EXPECT_EQ(waiting_line("set-00:30", at(1798234331) + 200ms, eastern),
            "velmorand: waiting for set-00:30 until 2026-12-25T16:32:11-05:00 "
            "(2026-12-25T21:32:11Z)");
  // 2026-12-25T22:02:11Z is 17:02:11 in UT-5.
  EXPECT_EQ(missed_line("set-00:30", at(1798236131), eastern, 7980s),
            "velmorand: set-00:30 at 17:02:11 was missed by 2 h 13 min");
}

// What run_wait writes on standard error, and its status.
struct WaitRun {
  int status = -1;
  std::string err;
};

WaitRun run(const WaitPlan& plan, WallClock& clock) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* err = open_memstream(&buffer, &size);
  WaitRun r;
  r.status = run_wait(plan, clock, err);
  std::fclose(err);
  r.err.assign(buffer, size);
  std::free(buffer);
  return r;
}

TEST(WaitRules, AWholeWaitWithADrivenClock) {
  const Instant target = at(1798236131);  // 17:02:11 in UT-5
  const WaitPlan plan{"set-00:30", target, eastern, default_late_bound, false};
  const std::string waiting =
      "velmorand: waiting for set-00:30 until 2026-12-25T17:02:11-05:00 (2026-12-25T22:02:11Z)\n";
  {
    SCOPED_TRACE("woke 0.2 s after the target: on time");
    DrivenClock clock(target - 2h);
    clock.oversleep = 200ms;
    const WaitRun r = run(plan, clock);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, waiting);
    EXPECT_EQ(clock.sleeps, std::vector<Instant>{target});
  }
  {
    SCOPED_TRACE("woke 30.9 s after: on time by the default bound");
    DrivenClock clock(target - 2h);
    clock.oversleep = 30900ms;
    EXPECT_EQ(run(plan, clock).status, 0);
  }
  {
    SCOPED_TRACE("suspended, woke 2 h 13 min 20 s after: missed");
    DrivenClock clock(target - 2h);
    clock.oversleep = 2h + 13min + 20s;
    const WaitRun r = run(plan, clock);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, waiting + "velmorand: set-00:30 at 17:02:11 was missed by 2 h 13 min\n");
  }
  {
    SCOPED_TRACE("the same with --run-late");
    WaitPlan late = plan;
    late.run_late = true;
    DrivenClock clock(target - 2h);
    clock.oversleep = 2h + 13min + 20s;
    const WaitRun r = run(late, clock);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, waiting);
  }
  {
    SCOPED_TRACE("the target found already past on waking, --late=0");
    WaitPlan strict = plan;
    strict.late_bound = 0s;
    DrivenClock clock(target + 1500ms);
    const WaitRun r = run(strict, clock);
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(clock.sleeps.empty());  // not slept on
    EXPECT_EQ(r.err, waiting + "velmorand: set-00:30 at 17:02:11 was missed by 1 s\n");
  }
  {
    SCOPED_TRACE("a sleep that ends before the target is slept again");
    DrivenClock clock(target - 2h);
    clock.oversleep = 100ms;
    clock.short_sleeps = 2;
    EXPECT_EQ(run(plan, clock).status, 0);
    EXPECT_EQ(clock.sleeps, (std::vector<Instant>{target, target, target}));
  }
  {
    SCOPED_TRACE("a target beyond the longest wait is not slept on");
    DrivenClock clock(target - longest_wait - 1s);
    const WaitRun r = run(plan, clock);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(clock.sleeps.empty());
    EXPECT_EQ(r.err, waiting +
                         "velmorand: set-00:30: the target 2026-12-25T17:02:11-05:00 is more "
                         "than 370 days ahead of the system clock (2025-12-20T22:02:10Z)\n");
  }
  {
    SCOPED_TRACE("exactly the longest wait is slept");
    DrivenClock clock(target - longest_wait);
    EXPECT_EQ(run(plan, clock).status, 0);
    EXPECT_EQ(clock.sleeps.size(), 1u);
  }
  {
    SCOPED_TRACE("a sleep that fails");
    DrivenClock clock(target - 1h);
    clock.failure = EMFILE;
    const WaitRun r = run(plan, clock);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, waiting + "velmorand: the wait failed: Too many open files\n");
  }
}

}  // namespace
}  // namespace velmorand
