#pragma once
// The Sun's upper transit at a moving vessel (the noon sight's instant) and
// the sextant altitude to expect then.

#include "navigation/dr_track.hpp"
#include "navigation/sextant_sight.hpp"
#include "navigation/sight_reduction.hpp"
#include "navigation/ut1_instant.hpp"
#include "sun/sun_place.hpp"

namespace velmorand {

struct MovingNoon {
  bool found = false;  // false when the iteration did not settle (see below)
  CalendarDate date;   // the date of the instant searched from
  // The transit, UT1 hours from 0 h of date, not reduced (24.5 is 00:30 of
  // the next day).
  double ut1_hours = 0;
  ClockTime ut1;                // the transit's UT1 clock, 0 <= hour < 24
  double day_carry = 0;         // the whole days by which that clock lies after date
  GeoPosition dr;               // the DR at the transit
  SunPlace sun;                 // the Sun's place then, hour angle at the DR
  AltitudeAzimuth at_transit;   // Hc (the altitude on the meridian) and Zn at the DR
  double predicted_hs_deg = 0;  // the sextant altitude whose Ho is that Hc, degrees
  bool predicted_hs_converged = false;
  int iterations = 0;  // evaluations of the Sun's place after the first guess
};

// The first upper transit of the Sun at the moving DR at or after an instant.
// Given:
//   track            the DR track
//   known            a position on it: the first sight's DR at hours 0, or a
//                    fix (RunningFix::track with its fix_hours and position)
//   after            the instant searched from (UT1)
//   delta_t_seconds  TDT - UT1, seconds
//   entry            the sextant entries of the noon sight (limb, index
//                    error, eye, horizon, air; its hs_deg is not used)
// Method: the Sun's local hour angle at the DR of the instant, the DR run
// along the track from known (run_track), the Sun of a pass at the instant
// (sun_at_hours): the vessel's longitude moves while the Sun does, so the
// transit solves LHA(t, lon(t)) = 0. The rate r of the hour angle at the start
// (the Sun's, about 15 degrees an hour, with the vessel's in longitude) is
// measured over the next 0.1 hour; from the hour angle L at the start the
// first guess is (360 - L) / r hours later (the start itself when L = 0); then
// Newton steps on the hour angle reduced into -180..180, the rate taken from
// the last two evaluations (secant), until a step is under 0.05 s, at most 12
// evaluations. The last evaluated instant is returned with its DR, Sun, Hc and
// Zn (sight_reduction, the azimuth of a first pass), and the predicted sextant
// altitude of reduce_sextant_sight(entry, the Sun's disc, Hc).
// The next transit rather than the one of the date: the navigator presets the
// sextant for the noon to come (after a morning sight or a fix), and the
// transit of the date may already be past.
// found is false (the values those of the last evaluation) when the steps do
// not settle, or when the hour angle does not advance (r <= 1 degree an hour:
// a vessel running west near a pole as fast as the Sun), where a transit is
// not a single instant.
MovingNoon find_moving_noon(const DrTrack& track, const TrackPoint& known, const Ut1Instant& after,
                            double delta_t_seconds, const SextantSightEntry& entry);

}  // namespace velmorand
