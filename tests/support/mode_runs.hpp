#pragma once
// Runs of the modes for scripts inside the test (test support): a clock the
// test drives, standard output and standard error in memory, and the whole
// run from the arguments through the command line to the status.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "app/sun_times.hpp"
#include "app/wall_clock.hpp"
#include "support/driven_clock.hpp"
#include "support/memory_file.hpp"

namespace velmorand::test {

struct ModeRun {
  int status = -1;
  std::string out, err;
};

// The arguments through action_for_arguments (no configuration file) and,
// when they ask for a mode, run_sun_times on `clock` with `today`; a
// refusal's status and line otherwise.
inline ModeRun run_mode(const std::vector<std::string>& arguments, WallClock& clock,
                        const CalendarDate& today = {2026, 12, 25}) {
  const CommandLineAction action = action_for_arguments(arguments);
  MemoryFile out, err;
  ModeRun run;
  if (action.kind == CommandLineAction::Kind::compute &&
      action.request.sun_times.mode != SunTimesMode::none)
    run.status = run_sun_times(action.request, clock, today, out.file(), err.file());
  else
    run.status = carry_out(action, out.file(), err.file());
  run.out = out.text();
  run.err = err.text();
  return run;
}

}  // namespace velmorand::test
