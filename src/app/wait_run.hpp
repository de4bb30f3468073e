#pragma once
// A wait for an event from start to end: the signals that end it, the line
// that says what it waits for, the sleep, and the status of the wake.

#include <chrono>
#include <cstdio>
#include <string>

#include "app/instant.hpp"
#include "app/wait_values.hpp"
#include "app/wall_clock.hpp"

namespace velmorand {

struct WaitPlan {
  std::string label;             // the event and its offset as typed: "set-00:30"
  Instant target;                // wait_target of the occurrence waited for
  std::chrono::minutes zone{0};  // the zone's offset on the target's day, minutes east
  std::chrono::seconds late_bound = default_late_bound;  // --late
  bool run_late = false;                                 // --run-late
};

// Waits on `clock` until the plan's target and returns the program's status.
//
// First SIGINT, SIGTERM, SIGHUP and SIGQUIT are put back to their default
// action (end_waits_by_default_signals), so that they end the wait and the
// program with their own status; then `err` gets waiting_line and the wait
// begins (wait_until). On waking:
//   0  on time, or late with run_late (nothing more is written);
//   3  late without run_late: missed_line on `err`;
//   1  the sleep failed ("velmorand: the wait failed: <reason>"), or the
//      target lies more than longest_wait ahead of the clock and was not
//      slept on ("velmorand: <label>: the target ... is more than 370 days
//      ahead of the system clock").
// Writing on `err` is not checked, as no refusal line is: a closed standard
// error does not stop a wait.
int run_wait(const WaitPlan& plan, WallClock& clock, std::FILE* err);

}  // namespace velmorand
