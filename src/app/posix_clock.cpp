/*
 * Sleeps until an absolute CLOCK_REALTIME instant on a timerfd made afresh for each sleep_until
 * call and closed on return; failures travel back as errno values, with 0 for success.
 */
#include "app/posix_clock.hpp"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>

namespace velmorand {

TimerFd::TimerFd() : fd_(timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC)) {
  // Saved at once, since later calls may overwrite errno; arm and await_expiry return it while fd_
  // is negative.
  if (fd_ < 0) error_ = errno;
}

TimerFd::~TimerFd() {
  if (fd_ >= 0) close(fd_);
}

int TimerFd::arm(Instant target) {
  if (fd_ < 0) return error_;
  itimerspec when{};
  when.it_value = timespec_of(target);
  // A zero it_value would disarm the timer, a negative one is refused.
  if (when.it_value.tv_sec < 0 || (when.it_value.tv_sec == 0 && when.it_value.tv_nsec == 0)) {
    when.it_value.tv_sec = 0;
    when.it_value.tv_nsec = 1;
  }
  if (timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &when, nullptr) != 0)
    return errno;
  return 0;
}

int TimerFd::await_expiry() {
  if (fd_ < 0) return error_;
  std::uint64_t expirations = 0;
  const ssize_t n = read(fd_, &expirations, sizeof expirations);
  if (n == static_cast<ssize_t>(sizeof expirations)) return 0;
  // A clock change gives -1 with ECANCELED, which the caller needs to arm again; a short read sets
  // no errno, hence EIO.
  return n < 0 ? errno : EIO;
}

Instant SystemClock::now() {
  timespec reading{};
  clock_gettime(CLOCK_REALTIME, &reading);
  return instant_of(reading);
}

int SystemClock::sleep_until(Instant target) {
  TimerFd timer;
  if (timer.error() != 0) return timer.error();
  return sleep_on_timer(timer, target);
}

}  // namespace velmorand
