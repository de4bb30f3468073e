#pragma once
// One pass of the program: the dialog, the computations of the whole pass,
// then the three screens with their waits.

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
// The eight rise, set and twilight events.
void compute_event_block(AlmanacState& state);
// Everything a pass computes, in this order, without the dialog and without
// any output. The sight reductions chain through true_azimuth_deg (an hour
// angle of exactly 180 keeps the azimuth before it): the observation's
// reduction starts from the last event of the previous pass, the meridian
// passage from the observation's, the events from the passage's; the event
// search starts from the trial time the previous pass left.
void compute_pass(AlmanacState& state);

// The three screens of a computed state, each from a cleared screen.
void write_screen1(Screen& screen, const AlmanacState& state);
void write_screen2(Screen& screen, const AlmanacState& state);
void write_screen3(Screen& screen, const AlmanacState& state);

// One whole pass: the dialog, compute_pass, screen 1, the continue wait,
// screen 2, the continue wait, screen 3 and the do-again wait; false when the
// user quits there.
bool run_pass(Console& console, AlmanacState& state);

}  // namespace velmorand
