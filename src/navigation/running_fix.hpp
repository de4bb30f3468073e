#pragma once
// The running fix from sights of the Sun: each sight reduced at the DR of its
// own time, its line carried along the run to the fix time, and the
// least-squares position of the lines, iterated, with its residuals, its error
// ellipse and a flag where the lines cross at a small angle.

#include <optional>
#include <variant>
#include <vector>

#include "navigation/dr_track.hpp"
#include "navigation/position_lines.hpp"
#include "navigation/rhumb_line.hpp"
#include "navigation/sextant_sight.hpp"
#include "navigation/ut1_instant.hpp"
#include "sun/sun_place.hpp"

namespace velmorand {

// One sight as the log gives it.
struct LoggedSight {
  Ut1Instant time;          // the instant of the sight, UT1
  SextantSightEntry entry;  // the sextant altitude and the entries of its reduction
  // The true course (degrees) and the speed (knots) made good since the
  // sight before; for the first sight, made good up to it. Absent: the log's
  // defaults.
  std::optional<double> course_deg;
  std::optional<double> speed_kn;
};

// What a running fix is worked from.
struct SightLog {
  std::vector<LoggedSight> sights;     // in time order; two at least for a fix
  GeoPosition first_dr;                // the DR position at the first sight's instant
  TrackLeg default_leg;                // the course and speed of sights that give none
  double delta_t_seconds = 0;          // TDT - UT1, seconds, for every sight
  std::optional<Ut1Instant> fix_time;  // the instant of the fix; the last sight's when absent
};

// A sight reduced at one position.
struct ReducedSight {
  GeoPosition position;  // where the sight is worked from, at the sight's instant
  SunPlace sun;          // the Sun's place at the instant, hour angle at the position
  // Ho, and against the Hc and Zn of the position the intercept (nautical
  // miles, positive toward Zn) and its direction.
  SextantSight sextant;
};

// One sight of the fix.
struct FixSight {
  Ut1Instant time;
  double hours = 0;  // UT1 hours since the first sight, >= 0
  TrackLeg leg;      // the course and speed made good since the sight before (defaults filled in)
  // Reduced at the DR of its instant: its intercept and azimuth are those of
  // the line carried to the DR of the fix time.
  ReducedSight at_dr;
  RhumbRun run_to_fix;  // the rhumb line from its DR to the DR of the fix time
  // Reduced at the fix, run back along the track to the sight's instant.
  ReducedSight at_fix;
  // The line's distance from the fix (nautical miles, positive when the line
  // lies toward Zn), with three sights or more.
  std::optional<double> residual_nm;
};

enum class FixStatus {
  settled,    // the last step was under 0.01 mile
  unsettled,  // ten steps did not settle, or a step left the globe (the last good position kept)
};

// Lines that cross at less than 15 degrees.
struct WeakGeometry {
  double crossing_angle_deg = 0;  // the largest angle between any two lines, degrees
  double weak_along_deg = 0;      // the direction along which the fix is weak (the ellipse's
                                  // major axis), degrees true, 0 <= value < 180
};

// The least a largest crossing angle may be before the fix is weak, degrees.
inline constexpr double weak_crossing_angle_deg = 15;

// The probability of the error ellipse.
inline constexpr double error_ellipse_probability = 0.95;

struct RunningFix {
  Ut1Instant fix_time;
  double fix_hours = 0;          // UT1 hours from the first sight to the fix time
  DrTrack track;                 // the DR track: the sights' instants and legs
  GeoPosition dr;                // the DR of the fix time, run from the first sight's DR
  RhumbRun run;                  // the rhumb line from the first sight's DR to dr
  GeoPosition position;          // the fix, at the fix time
  RhumbRun dr_to_fix;            // the rhumb line from dr to the fix
  std::vector<FixSight> sights;  // in the log's order
  int iterations = 0;            // least-squares solutions worked, 1..10
  double last_step_nm = 0;       // the last solution's move, nautical miles
  FixStatus status = FixStatus::settled;
  double crossing_angle_deg = 0;     // the largest angle between any two lines (final azimuths)
  std::optional<WeakGeometry> weak;  // when that angle is under 15 degrees
  // The root mean square of the residuals, nautical miles, with three sights or more.
  std::optional<double> residual_rms_nm;
  // The 95 % error ellipse: with two sights for a line's error of 1' (sigma 1,
  // scale 5.9915, the chi-square point of 2 degrees of freedom); with n of
  // three or more for sigma^2 = sum r^2 / (n - 2), scale 2 F(2, n - 2; 0.95).
  ErrorEllipse ellipse;
};

// Why no fix was worked.
enum class FixRefusal {
  too_few_sights,       // a fix needs two sights
  sights_out_of_order,  // a sight is earlier than the sight before it
  dr_undefined,         // the DR of a sight or of the fix time is no position (a pole is reached)
  lines_parallel,       // the lines never cross (all azimuths the same or opposite)
};

using FixOutcome = std::variant<RunningFix, FixRefusal>;

// The running fix of a log of sights of the Sun.
// Given: the log (SightLog): the sights in time order, the DR at the first,
// the default course and speed, Delta T and the fix time.
// Method:
//   1. The DR run: the track's legs are the sights' courses and speeds (the
//      defaults where absent); the DR of each sight's instant and of the fix
//      time is run from the first sight's DR (run_track; after the last sight
//      the last leg continues, before the first sight the first's).
//   2. Each sight reduced at the DR of its instant: the Sun of the instant as a
//      pass computes it (sun_at_instant), the sight reduction at the DR's
//      latitude and the hour angle at its longitude with the azimuth of a
//      first pass (0) kept at an hour angle of exactly 180, and
//      reduce_sextant_sight with the Sun's disc of the instant. Hc, Zn and the
//      intercept equal those of the single observation at that DR and instant.
//   3. Carried along the run, each line keeps its intercept p and azimuth Zn
//      relative to the DR of the fix time: the run moves the line and the DR
//      alike, so the d cos(Zn - C) of a run of d miles on course C is already
//      in p and is not added.
//   4. The least-squares position about the fix time's DR
//      (cross_position_lines): latitude + (CD - BE) / G minutes, longitude +
//      (AE - BD) / (G cos lat) minutes with lat the latitude the step starts
//      from. Repeated from the new position, run back along the track to each
//      sight's instant and each sight reduced there again, until a step is
//      under 0.01 mile, at most 10 solutions: else unsettled. A position that
//      leaves the globe ends the iteration as unsettled at the position before.
//   5. At the final position: each sight's reduction (at_fix), the angle of
//      the crossing (largest_crossing_angle_deg of the final azimuths) and,
//      under 15 degrees, the weak geometry with the ellipse's major axis; with
//      three sights or more each residual (line_residual_nm of the crossing
//      about the fix) and their rms; the ellipse (error_ellipse).
// Returned: the fix, or the refusal: fewer than two sights, a sight earlier
// than the one before it, a DR that is no position, or lines parallel at the
// first solution (G = 0).
// Source: the Nautical Almanac's "position from intercept and azimuth by
// calculation", worked at each sight's own DR; Mercator sailing for the run.
FixOutcome compute_running_fix(const SightLog& log);

// A sight reduced at a position at its instant (step 2 above).
ReducedSight reduce_sight_at(const LoggedSight& sight, const GeoPosition& position,
                             double delta_t_seconds);

}  // namespace velmorand
