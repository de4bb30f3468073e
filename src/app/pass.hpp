#pragma once
// One pass of the program: the dialog, the computations of the whole pass,
// then the three screens with their waits.

#include "app/dialog.hpp"
#include "console/console.hpp"
#include "navigation/almanac.hpp"

namespace velmorand {

// What the command line chose for every pass of a run: how the passes compute
// their events, and whether a sextant sight is reduced (with the dialog: its
// group asked after daylight saving, its screen after screen 2).
struct RunSettings {
  PassSettings pass;
  bool sextant_sight = false;
};

// What the program keeps from one pass to the next: the dialog's answers
// (each the next dialog's default), the dialog's memory and the carry of the
// computation.
struct ProgramState {
  DialogAnswers answers;
  DialogMemory dialog;
  PassCarry carry;
  RunSettings settings;  // from the command line, the same for every pass
};

// One whole pass: the dialog, compute_pass, screen 1, the continue wait,
// screen 2, the continue wait, with the sight setting the sight screen and the
// continue wait, then screen 3 and the do-again wait; false when the user
// quits there.
bool run_pass(Console& console, ProgramState& state);

}  // namespace velmorand
