#pragma once
// The system clock as a wait sees it, behind interfaces that a test can
// drive: the clock's reading and a sleep until an absolute instant; and the
// absolute timer that the sleep blocks on.

#include <chrono>

#include "app/instant.hpp"

namespace velmorand {

// The clock of the waits: the system clock (CLOCK_REALTIME) in the program,
// a driven clock in the tests.
class WallClock {
 public:
  virtual ~WallClock() = default;
  // The clock's reading now (UTC).
  virtual Instant now() = 0;
  // Blocks until the clock reads `target` or later, without using the CPU;
  // returns at once when it already does. 0 when the target was reached, or
  // the errno of the failure that ended the sleep before it.
  virtual int sleep_until(Instant target) = 0;
};

// A timer of the system clock that expires at an absolute instant (a
// timerfd of CLOCK_REALTIME in the program, a scripted timer in the tests).
class AbsoluteTimer {
 public:
  virtual ~AbsoluteTimer() = default;
  // Arms the timer to expire when the clock reads `target`, and to be
  // cancelled when the clock is set. 0, or the errno of the failure.
  virtual int arm(Instant target) = 0;
  // Blocks until the timer expires. 0 when it expired; ECANCELED when the
  // clock was set while it was armed (arm it again); EINTR when a
  // signal's handler interrupted the wait (it is still armed); another errno
  // on a failure.
  virtual int await_expiry() = 0;
};

// Sleeps on `timer` until the clock reads `target`: arms it at that instant,
// waits again after EINTR, and arms it again at the same instant after each
// ECANCELED, so that a clock set forward or back neither ends the sleep early
// nor lets it oversleep (the target stays an instant of the clock, not a
// length of time). After a suspend or hibernation the timer expires as soon
// as the machine wakes past the target. 0 when the timer expired; the errno
// of a failure to arm or to wait.
int sleep_on_timer(AbsoluteTimer& timer, Instant target);

// The longest wait that wait_until sleeps: the search looks for an event up
// to 367 days ahead and a wait adds at most 24 h to it, so a target farther
// than this from the clock's reading can only come from a clock far from the
// date (or a fault), and is not slept on.
inline constexpr std::chrono::days longest_wait{370};

struct WaitEnd {
  Instant woke;   // the clock's reading when the wait ended
  int error = 0;  // 0, or the errno of the failure that ended the sleep
};

// Waits until `clock` reads `target` or later, and returns its reading then.
// A target already reached, or more than longest_wait ahead of the clock,
// returns at once (for the latter, woke is before the target). The clock is
// read again after each sleep, and the sleep repeated while it still reads
// before the target, so only the clock's reading decides when the wait is
// over.
WaitEnd wait_until(WallClock& clock, Instant target);

}  // namespace velmorand
