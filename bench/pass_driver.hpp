#pragma once
// The one place of the benchmarks that knows the program's pass: the dialog,
// compute_pass and its result, the writers and the event search. The benchmarks of
// ours.cpp and floor.cpp, the peers and the call counter go through these
// functions only, so that a change to the pass's interface is met here.

#include <cstddef>

namespace velmorand::bench {

// The benchmark observation, answered once through the real dialog: 2004
// September 30, 12:00:00 UT1, Delta T 64.57 s, 40 N 75 W, zone -5, no daylight
// saving.
struct ObservationFigures {
  double jde = 0;              // the observation's instant, Julian ephemeris day (TDT)
  double delta_t_seconds = 0;  // TDT - UT1
  double date_jd_ut = 0;       // 0 h UT of its date, Julian day
  double latitude_deg = 0;     // north positive
  double longitude_deg = 0;    // east positive
};
const ObservationFigures& observation();

// One whole pass's computation after the dialog, from the dialog's
// observation and the first pass's carry.
void compute_one_pass();

// The same, returning the time of the computation alone, in nanoseconds of
// the steady clock.
double time_one_pass_ns();

// The eight rise, set and twilight events of the observation, as the pass runs
// them (the carried trial time and the sight-reduction values as the meridian
// block leaves them).
void search_events_once();

// The text of the three screens from the computed state, each taken out of the
// screen as a flush takes it; returns the bytes of the three.
std::size_t write_three_screens();

}  // namespace velmorand::bench
