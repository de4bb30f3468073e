#pragma once
// One pass of the program: the dialog, the three screens and their waits, and
// the computations between them in the order the screens need them.

#include <functional>

#include "app/state.hpp"
#include "console/console.hpp"

namespace velmorand {

// The clock of the scale that was not typed, then the time arguments.
void compute_time_block(AlmanacState& state);
// Nutation, sidereal time, the Sun's place, the sight reduction of the
// observation, the altitude corrections and the zone time.
void compute_observation(AlmanacState& state);
// The event table, the time offset and the meridian passage of screen 3.
void compute_meridian_block(AlmanacState& state);
// The eight rise, set and twilight events, each handed on as it is found.
void compute_event_block(AlmanacState& state,
                         const std::function<void(const EventResult&)>& on_event);
// Everything a pass computes, without the dialog and without any output.
void compute_pass(AlmanacState& state);

// Screen texts from a computed state (for the events screen, from the stored
// events). Each starts on a cleared screen.
void write_screen1(Screen& screen, const AlmanacState& state);
void write_screen2(Screen& screen, const AlmanacState& state);
void write_screen3(Screen& screen, const AlmanacState& state);

// One whole pass; false when the user quits at the do-again wait.
bool run_pass(Console& console, AlmanacState& state);

}  // namespace velmorand
