#include "navigation/dr_track.hpp"

#include <cstddef>

namespace velmorand {

namespace {

// The leg sailed between the instants a < b, which lie between two
// neighbouring marks (or beyond the first or the last): the leg of the first
// mark at or after b, or the last mark's.
const TrackLeg& leg_between(const DrTrack& track, double b) {
  for (const TrackMark& m : track.marks)
    if (b <= m.hours) return m.leg_in;
  return track.marks.back().leg_in;
}

GeoPosition sail_piece(const DrTrack& track, const GeoPosition& at, double a, double b,
                       double sign) {
  const TrackLeg& leg = leg_between(track, b);
  return sail_rhumb_line(at, leg.course_deg, sign * leg.speed_kn * (b - a));
}

}  // namespace

GeoPosition run_track(const DrTrack& track, const TrackPoint& from, double to_hours) {
  GeoPosition p = from.position;
  if (track.marks.empty() || to_hours == from.hours) return p;
  const std::vector<TrackMark>& marks = track.marks;
  if (to_hours > from.hours) {
    double t = from.hours;
    for (const TrackMark& m : marks) {
      if (m.hours <= t) continue;
      if (m.hours >= to_hours) break;
      p = sail_piece(track, p, t, m.hours, +1);
      t = m.hours;
    }
    return sail_piece(track, p, t, to_hours, +1);
  }
  double t = from.hours;
  for (std::size_t i = marks.size(); i-- > 0;) {
    const double h = marks[i].hours;
    if (h >= t) continue;
    if (h <= to_hours) break;
    p = sail_piece(track, p, h, t, -1);
    t = h;
  }
  return sail_piece(track, p, to_hours, t, -1);
}

}  // namespace velmorand
