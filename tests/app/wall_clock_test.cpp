// The sleep on an absolute timer, with a scripted timer in place of the
// timerfd: the clock set during the sleep (ECANCELED) arms the timer again at
// the same instant, a signal's handler (EINTR) goes on waiting, and a failure
// ends the sleep with its errno. The suite never sets the system clock: what
// a real clock change does is shown by hand (src/app/posix_clock.hpp).
#include "app/wall_clock.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <deque>
#include <vector>

namespace velmorand {
namespace {

using namespace std::chrono_literals;

// A timer that answers each arm and each wait with the next of its scripted
// results (an arm beyond its script succeeds).
class ScriptedTimer final : public AbsoluteTimer {
 public:
  ScriptedTimer(std::deque<int> waits, std::deque<int> arms)
      : wait_results_(std::move(waits)), arm_results_(std::move(arms)) {}
  int arm(Instant target) override {
    armed.push_back(target);
    return next(arm_results_, 0);
  }
  int await_expiry() override {
    ++waits;
    return next(wait_results_, EDEADLK);  // more waits than the script has
  }

  std::vector<Instant> armed;
  int waits = 0;

 private:
  static int next(std::deque<int>& results, int beyond) {
    if (results.empty()) return beyond;
    const int r = results.front();
    results.pop_front();
    return r;
  }
  std::deque<int> wait_results_;
  std::deque<int> arm_results_;
};

TEST(WallClock, ASleepOnATimerArmsItAgainWhenTheClockIsSet) {
  const Instant target = Instant{1798236131s};
  struct Case {
    const char* what;
    std::deque<int> waits;
    std::deque<int> arms;
    int result;
    std::size_t arm_count;
    int wait_count;
  } cases[] = {
      {"expires", {0}, {}, 0, 1, 1},
      {"the clock set once, then expires", {ECANCELED, 0}, {}, 0, 2, 2},
      {"set twice, a signal's handler between", {ECANCELED, EINTR, ECANCELED, 0}, {}, 0, 3, 4},
      {"a signal's handler: waits again, not armed again", {EINTR, EINTR, 0}, {}, 0, 1, 3},
      {"a read that fails", {EBADF}, {}, EBADF, 1, 1},
      {"arming that fails", {0}, {EINVAL}, EINVAL, 1, 0},
      {"set, then arming again fails", {ECANCELED, 0}, {0, ENOMEM}, ENOMEM, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedTimer timer(c.waits, c.arms);
    EXPECT_EQ(sleep_on_timer(timer, target), c.result);
    EXPECT_EQ(timer.armed.size(), c.arm_count);
    for (Instant armed : timer.armed) EXPECT_EQ(armed, target);  // the same instant each time
    EXPECT_EQ(timer.waits, c.wait_count);
  }
}

}  // namespace
}  // namespace velmorand
