#pragma once
// Test support: a forked child seen from the test, its state while it runs
// and its end with the CPU it used.

#include <sys/types.h>

#include <chrono>

#include "app/instant.hpp"

namespace velmorand::test {

// The child's state letter in /proc/PID/stat ('S' while it sleeps), or '?'.
char process_state(pid_t pid);

// The child's wait status, the system clock when it was seen to end (polled
// every millisecond) and its CPU seconds, user and system; status and CPU -1
// when it did not end within `hang_guard` (it is killed then).
struct ChildEnd {
  int status = -1;
  Instant at;
  double cpu_seconds = -1;
};
ChildEnd wait_for_child(pid_t pid, std::chrono::seconds hang_guard);

}  // namespace velmorand::test
