#pragma once
// What the command line asks of the modes for scripts: --next, --wait and
// --poll, and the values of the wait.

#include <chrono>
#include <string>
#include <vector>

#include "app/sun_event_names.hpp"
#include "app/wait_rules.hpp"
#include "app/wait_values.hpp"

namespace velmorand {

// The mode of a run from options for scripts, or none (a pass or a table).
enum class SunTimesMode { none, next, wait, poll };

struct SunTimesRequest {
  SunTimesMode mode = SunTimesMode::none;  // the mode given (the rules allow one)
  std::vector<NamedSunEvent> next_events;  // --next, in order
  // --wait=EVENT[+-OFFSET]: the event, the offset (seconds, at most 24 h
  // either way) and the value as typed ("set-00:30"), which the wait's lines
  // name.
  NamedSunEvent wait_event;
  std::chrono::seconds wait_offset{0};
  std::string wait_label;
  std::chrono::seconds late_bound = default_late_bound;  // --late
  bool run_late = false;                                 // --run-late
  WaitWindow window;                                     // --not-before, --not-after
};

}  // namespace velmorand
