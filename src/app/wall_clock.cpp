/*
 * Ties a wait to an instant instead of a duration: sleep_on_timer resumes or re-arms an
 * interrupted timer, and wait_until believes only a fresh clock reading.
 */
#include "app/wall_clock.hpp"

#include <cerrno>

namespace velmorand {

int sleep_on_timer(AbsoluteTimer& timer, Instant target) {
  int error = timer.arm(target);
  while (error == 0) {
    error = timer.await_expiry();
    if (error == 0) return 0;
    if (error == EINTR) {
      error = 0;  // still armed
    } else if (error == ECANCELED) {
      error = timer.arm(target);  // the clock was set: the same instant again
    }
  }
  // Reached when arming failed or the wait gave an errno other than EINTR and ECANCELED.
  return error;
}

WaitEnd wait_until(WallClock& clock, Instant target) {
  for (;;) {
    const Instant now = clock.now();
    if (now >= target || target - now > longest_wait) return {now, 0};
    if (const int error = clock.sleep_until(target); error != 0) return {clock.now(), error};
  }
}

}  // namespace velmorand
