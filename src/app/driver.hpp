#pragma once
// The program's top level: start-up defaults, the banner and the passes.

#include "app/pass.hpp"
#include "console/console.hpp"
#include "timescales/julian_day.hpp"

namespace velmorand {

// The system's local calendar date, the date the first pass offers as its
// default.
CalendarDate read_system_date();

// The state at start-up: the first defaults of the dialog, an empty dialog
// memory and a zero carry.
ProgramState initial_state(const CalendarDate& today);

// The line that names the failure being handled in a catch block: "velmorand:
// out of memory" for std::bad_alloc, "velmorand: internal error: ..." for
// another exception; a run ends with status 1 after it.
std::string current_failure_line();

// Runs the program on the console: banner, then passes until the user quits,
// each computed with `settings` (--events, --sight).
// Returns the exit status: 0 when the user quits (N, or end of input at the
// do-again wait), 1 when the input ends anywhere else or the output is closed.
int run_program(Console& console, const CalendarDate& today, const RunSettings& settings = {});

}  // namespace velmorand
