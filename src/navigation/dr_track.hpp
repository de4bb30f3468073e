#pragma once
// The dead-reckoning track of a run of sights: the course and speed made good
// between the sights, and the DR position at any instant run from a known
// position on the track.

#include <vector>

#include "navigation/rhumb_line.hpp"
#include "navigation/ut1_instant.hpp"

namespace velmorand {

// A course and speed made good.
struct TrackLeg {
  double course_deg = 0;  // true course, degrees clockwise from north
  double speed_kn = 0;    // knots (nautical miles an hour), >= 0
};

// A sight's instant on the track and the leg that ends there.
struct TrackMark {
  double hours = 0;  // UT1 hours from the track's epoch
  TrackLeg leg_in;   // made good since the mark before (for the first mark: up to it)
};

// The track: marks in time order (hours never decreasing). Between two marks
// the later mark's leg is sailed; before the first mark the first mark's leg,
// after the last the last mark's leg, continue.
struct DrTrack {
  Ut1Instant epoch;              // the instant hours are counted from (the first sight's)
  std::vector<TrackMark> marks;  // at least one; an empty track does not move
};

// A position known on the track at an instant: the DR at the first sight, or
// the fix at the fix time.
struct TrackPoint {
  double hours = 0;  // UT1 hours from the track's epoch
  GeoPosition position;
};

// The DR position at to_hours, run along the track from a known point.
// Given: track; from, a position on the track and its instant; to_hours, the
// instant wanted (UT1 hours from the epoch, earlier or later than from's).
// Returned: the position reached, sailing each piece of the track between the
// two instants in turn (sail_rhumb_line) with its leg's course and the
// distance speed x hours, forward when to_hours is later, backward (the
// distance negative) when earlier. Running from a point to an instant and back
// returns the point to within rounding. NaN (as sail_rhumb_line) once a piece
// reaches a pole.
GeoPosition run_track(const DrTrack& track, const TrackPoint& from, double to_hours);

}  // namespace velmorand
