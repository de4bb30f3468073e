#pragma once
// The system clock of Linux for the waits: CLOCK_REALTIME, and a timerfd
// armed at an absolute instant of it.
//
// A clock change during a wait (settimeofday, an NTP step, `date -s`) makes
// the timer's read fail with ECANCELED (TFD_TIMER_CANCEL_ON_SET), and
// sleep_on_timer arms it again at the same instant; after a suspend the
// kernel cancels the timer the same way on resume, so a target passed while
// the machine slept is reached at once. The suite cannot set the system
// clock; this is how to watch it by hand, as root, on a machine of your own
// (never on a shared one), with the test PosixWait.ManualClockChange, which
// waits VELMORAND_MANUAL_WAIT seconds and prints the target and the wake.
// With NTP stopped first (timedatectl set-ntp false), in one shell:
//
//   VELMORAND_MANUAL_WAIT=120 build/tests/velmorand_tests --gtest_filter='*ManualClockChange'
//
// and in another, one of:
//
//   date -s '+60 seconds'    the clock set forward: ends about 60 s sooner, on the target
//   date -s '-60 seconds'    set back: ends about 60 s later, on the target
//   rtcwake -m mem -s 180    suspended past the target: ends on waking
//
// What to look for: the wake's reading within a fraction of a second after
// the target, never before it, and never long after the machine wakes.

#include "app/wall_clock.hpp"

namespace velmorand {

// A timerfd of CLOCK_REALTIME, armed with TFD_TIMER_ABSTIME |
// TFD_TIMER_CANCEL_ON_SET and waited on by a blocking read.
class TimerFd final : public AbsoluteTimer {
 public:
  TimerFd();  // error() says whether the timer could be made
  ~TimerFd() override;
  TimerFd(const TimerFd&) = delete;
  TimerFd& operator=(const TimerFd&) = delete;

  // 0, or the errno of timerfd_create.
  int error() const { return error_; }
  // A target at or before the epoch of the clock (which timerfd_settime
  // cannot take) is armed at its first nanosecond: it has passed, and the
  // timer expires at once.
  int arm(Instant target) override;
  int await_expiry() override;

 private:
  int fd_ = -1;
  int error_ = 0;
};

// CLOCK_REALTIME, and sleeps on a TimerFd.
class SystemClock final : public WallClock {
 public:
  Instant now() override;
  int sleep_until(Instant target) override;
};

}  // namespace velmorand
