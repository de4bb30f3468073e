#pragma once
// The screen of a running fix from sights of the Sun, and the lines of the
// noon at the moving DR, laid out as the navigation screen: labels in columns
// 1 to 7, values by write_dm, explanations from column 25.

#include <span>

#include "navigation/dated_clock.hpp"
#include "navigation/moving_noon.hpp"
#include "navigation/running_fix.hpp"
#include "text/screen.hpp"

namespace velmorand {

// The lines of a running fix (each ended):
//   a header naming the number of sights, the DR at the first sight (LAT,
//   LON) and Delta T;
//   for each sight, after an empty line, a header with its number and its
//   line of the log, its UT1 date and time, the course and speed made good to
//   it (RUN), the DR of its time (LAT, LON), HS with its limb, HO, HC at the
//   DR, the intercept with TOWARD or AWAY (INT) and ZN, as the sight screen
//   writes them; with three sights or more its residual at the fix (RES, to
//   0.01 mile, TOWARD or AWAY of its azimuth there);
//   after an empty line the fix: its UT1 date and time, LAT and LON, the DR of
//   the fix time, the run from the first DR to it (RUN, course and miles),
//   the fix from that DR (FROM), the solutions worked and whether the last
//   settled (ITER), with three sights or more the rms of the residuals (RMS),
//   the 95 % ellipse's semi-axes (ELL, miles to 0.01; with two sights for
//   lines of 1') and its major axis (AXIS); where the lines cross at under
//   15 degrees, "   LINES CROSS AT 9°: THE FIX IS WEAK ALONG 121°" (whole
//   degrees: the largest crossing angle, the major axis 0..179).
// Given: the fix, the log line of each of its sights (as many as fix.sights)
// and Delta T (seconds).
void write_fix_screen(Screen& screen, const RunningFix& fix, std::span<const int> log_lines,
                      double delta_t_seconds);

// The noon at the moving DR as its lines show it.
struct NoonShown {
  MovingNoon noon;
  bool after_fix = false;  // searched from the fix at the fix time, else from the DR given
  DatedClock zone_time;    // the transit in zone time
  DatedClock ut1_time;     // the transit on UT1
  double zone_hours = 0;   // the zone in force, hours east, daylight saving included
  bool daylight_saving = false;
  Limb limb = Limb::lower;    // the limb of the noon sight
  Ut1Instant searched_from;   // the instant the search starts from
  GeoPosition from_position;  // the position then: the fix, or the DR given
};

// The noon's lines (each ended): a header saying where the search starts
// (after the fix, or from the DR given), the zone date and ZT of the transit,
// ZONE, the UT1 date and clock, the DR at the transit (LAT, LON), HC on the
// meridian, ZN and HS P, the sextant altitude predicted for the limb.
void write_noon_lines(Screen& screen, const NoonShown& noon);

}  // namespace velmorand
