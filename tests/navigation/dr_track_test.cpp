// The DR track: which leg is sailed between, before and after the marks, and
// runs forward and back along it.
#include "navigation/dr_track.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace velmorand {
namespace {

double miles_apart(const GeoPosition& a, const GeoPosition& b) {
  const double dlat = (b.latitude_deg - a.latitude_deg) * 60;
  const double dlon = std::remainder(b.longitude_deg - a.longitude_deg, 360.0) * 60 *
                      std::cos((a.latitude_deg + b.latitude_deg) / 2 * 3.14159265358979 / 180);
  return std::hypot(dlat, dlon);
}

// Marks at 0, 2 and 5 hours: 10 kn on 045 up to the first (and before it),
// 12 kn on 090 from 0 to 2 h, 8 kn on 180 from 2 to 5 h (and after).
DrTrack three_legs() {
  DrTrack t;
  t.marks = {{0, {45, 10}}, {2, {90, 12}}, {5, {180, 8}}};
  return t;
}

// Each run against the same legs sailed one by one with sail_rhumb_line.
TEST(DrTrack, SailsTheLegOfEachStretch) {
  const DrTrack track = three_legs();
  const GeoPosition p0{30, -40};
  const TrackPoint first{0, p0};
  const GeoPosition at2 = sail_rhumb_line(p0, 90, 24);
  const GeoPosition at5 = sail_rhumb_line(at2, 180, 24);
  struct Case {
    double hours;
    GeoPosition wanted;
  };
  const Case cases[] = {
      {0, p0},
      {1.5, sail_rhumb_line(p0, 90, 18)},
      {2, at2},
      {3.25, sail_rhumb_line(at2, 180, 10)},
      {5, at5},
      {7, sail_rhumb_line(at5, 180, 16)},    // after the last mark: its leg goes on
      {-1.5, sail_rhumb_line(p0, 45, -15)},  // before the first: the first mark's leg, backward
  };
  for (const Case& c : cases) {
    const GeoPosition got = run_track(track, first, c.hours);
    EXPECT_LT(miles_apart(got, c.wanted), 1e-9) << "at " << c.hours << " h";
  }
  // From a point on the last leg back to the first mark's instant, and to
  // before it: the same positions.
  const TrackPoint late{7, run_track(track, first, 7)};
  EXPECT_LT(miles_apart(run_track(track, late, 0), p0), 1e-9);
  EXPECT_LT(miles_apart(run_track(track, late, -1.5), sail_rhumb_line(p0, 45, -15)), 1e-9);
  EXPECT_LT(miles_apart(run_track(track, late, 3.25), sail_rhumb_line(at2, 180, 10)), 1e-9);
}

// Two marks at one instant: the stretch between them is empty and the later
// one's leg is never sailed; an empty track does not move.
TEST(DrTrack, MarksAtOneInstantAndNoMarks) {
  DrTrack t;
  t.marks = {{0, {0, 10}}, {1, {90, 10}}, {1, {270, 99}}, {3, {0, 6}}};
  const GeoPosition p0{-10, 100};
  const GeoPosition at1 = sail_rhumb_line(p0, 90, 10);
  EXPECT_LT(miles_apart(run_track(t, {0, p0}, 1), at1), 1e-9);
  EXPECT_LT(miles_apart(run_track(t, {0, p0}, 2), sail_rhumb_line(at1, 0, 6)), 1e-9);
  EXPECT_LT(miles_apart(run_track(t, {2, sail_rhumb_line(at1, 0, 6)}, 0), p0), 1e-9);
  const DrTrack empty;
  const GeoPosition still = run_track(empty, {0, p0}, 5);
  EXPECT_EQ(still.latitude_deg, p0.latitude_deg);
  EXPECT_EQ(still.longitude_deg, p0.longitude_deg);
}

}  // namespace
}  // namespace velmorand
