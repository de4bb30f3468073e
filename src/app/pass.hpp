#pragma once
// One pass of the program: the dialog, the computations of the whole pass,
// then the three screens with their waits.

#include "app/dialog.hpp"
#include "console/console.hpp"
#include "navigation/almanac.hpp"
#include "navigation/observation.hpp"

namespace velmorand {

// What the program keeps from one pass to the next: the observation (each
// answer is the next dialog's default), the dialog's memory and the carry of
// the computation.
struct ProgramState {
  Observation observation;
  DialogMemory dialog;
  PassCarry carry;
  PassSettings settings;  // from the command line, the same for every pass
};

// One whole pass: the dialog, compute_pass, screen 1, the continue wait,
// screen 2, the continue wait, with the sight setting the sight screen and the
// continue wait, then screen 3 and the do-again wait; false when the user
// quits there.
bool run_pass(Console& console, ProgramState& state);

}  // namespace velmorand
