// The noon at a moving DR: at rest it is the observer's transit; under way the
// hour angle at the DR of the instant found is zero, the DR is the track's,
// and the transit is the first at or after the instant searched from.
#include "navigation/moving_noon.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "navigation/observer_events.hpp"

namespace velmorand {
namespace {

constexpr double delta_t = 69.2;

DrTrack one_leg(const Ut1Instant& epoch, double course, double speed) {
  DrTrack t;
  t.epoch = epoch;
  t.marks = {{0, {course, speed}}};
  return t;
}

// At rest the transit is find_observer_events' (which refines the same
// Sun's hour angle to 0.1 s), and Hc its altitude on the meridian.
TEST(MovingNoon, AtRestItIsTheObserversTransit) {
  const struct {
    double lat, lon, month, day;
  } places[] = {{40, -75, 9, 30}, {-33.9, 151.2, 1, 5}, {61, -150, 3, 15}, {5, 2, 11, 3}};
  for (const auto& p : places) {
    const Ut1Instant start{{2021, p.month, p.day}, {0, 0, 0}};
    // The observer's date in its own zone (the longitude's), so that the
    // transit of the date is the one after 0 h UT1 here.
    const ObserverEvents ev =
        find_observer_events({.date = {.calendar_date = start.date, .delta_t_seconds = delta_t},
                              .latitude_deg = p.lat,
                              .longitude_deg = p.lon,
                              .zone_hours = 0});
    const MovingNoon noon =
        find_moving_noon(one_leg(start, 0, 0), {0, {p.lat, p.lon}}, start, delta_t, {});
    ASSERT_TRUE(noon.found);
    EXPECT_NEAR(noon.ut1_hours, ev.transit.transit_ut_hours, 0.2 / 3600) << p.lat << " " << p.lon;
    EXPECT_NEAR(noon.at_transit.hc_deg, ev.transit.computed_altitude_deg, 1e-5);
    EXPECT_EQ(noon.dr.latitude_deg, p.lat);
    EXPECT_EQ(noon.day_carry, 0);
  }
}

// Under way the hour angle at the DR of the instant is 0 to within 0.05 s of
// the Sun's motion, the DR is the track's at that instant, and a vessel running
// east meets the Sun earlier (west, later) than one at rest, by about the
// longitude made good at 15 degrees an hour. Searched from just after a transit,
// the next one is a day later.
TEST(MovingNoon, UnderWay) {
  const Ut1Instant start{{2024, 3, 20}, {6, 0, 0}};
  const GeoPosition p0{10, -30};  // the Sun transits about 14:07 UT1
  const MovingNoon rest = find_moving_noon(one_leg(start, 0, 0), {0, p0}, start, delta_t, {});
  ASSERT_TRUE(rest.found);
  for (double course : {90.0, 270.0, 45.0}) {
    const DrTrack track = one_leg(start, course, 25);
    const MovingNoon noon = find_moving_noon(track, {0, p0}, start, delta_t, {});
    ASSERT_TRUE(noon.found) << course;
    EXPECT_LT(std::fabs(noon.sun.sun_lha_deg - 360 * std::round(noon.sun.sun_lha_deg / 360)),
              15 * 0.05 / 3600);
    const GeoPosition dr = run_track(track, {0, p0}, noon.ut1_hours - 6);
    EXPECT_EQ(noon.dr.latitude_deg, dr.latitude_deg);
    EXPECT_EQ(noon.dr.longitude_deg, dr.longitude_deg);
    const double made_good_deg = noon.dr.longitude_deg - p0.longitude_deg;
    const double earlier_h = rest.ut1_hours - noon.ut1_hours;
    EXPECT_NEAR(earlier_h, made_good_deg / 15, 0.02 * std::fabs(made_good_deg / 15)) << course;
    EXPECT_EQ(noon.ut1.hour, std::floor(noon.ut1_hours));
  }
  const Ut1Instant after{{2024, 3, 20}, {rest.ut1.hour, rest.ut1.minute, rest.ut1.second + 1}};
  const MovingNoon next = find_moving_noon(one_leg(after, 0, 0), {0, p0}, after, delta_t, {});
  ASSERT_TRUE(next.found);
  EXPECT_NEAR(next.ut1_hours - rest.ut1_hours, 24, 0.01);
  EXPECT_EQ(next.day_carry, 1);
  EXPECT_NEAR(next.ut1.hour + next.ut1.minute / 60 + next.ut1.second / 3600, next.ut1_hours - 24,
              1e-9);
}

// The predicted sextant altitude is the one the noon sight's entries take to
// Ho = Hc: fed back through the reduction it leaves an intercept under 0.01'.
TEST(MovingNoon, PredictedSextantAltitude) {
  const Ut1Instant start{{2024, 7, 1}, {9, 0, 0}};
  SextantSightEntry entry;
  entry.limb = Limb::upper;
  entry.eye_height_m = 15;
  entry.index_error_arcmin = 2;
  const MovingNoon noon =
      find_moving_noon(one_leg(start, 180, 18), {0, {45, -10}}, start, delta_t, entry);
  ASSERT_TRUE(noon.found && noon.predicted_hs_converged);
  entry.hs_deg = noon.predicted_hs_deg;
  const SextantSight back =
      reduce_sextant_sight(entry,
                           {.semidiameter_deg = noon.sun.sun_semidiameter_deg,
                            .horizontal_parallax_deg = noon.sun.sun_horizontal_parallax_deg},
                           noon.at_transit);
  EXPECT_LT(std::fabs(back.intercept_nm), 0.01);
  // On the meridian of 45 N in July the Sun is some 68 degrees up, due south.
  EXPECT_NEAR(noon.at_transit.hc_deg, 90 - noon.dr.latitude_deg + noon.sun.sun_dec_deg, 1e-5);
  EXPECT_NEAR(noon.at_transit.zn_deg, 180, 0.01);
}

}  // namespace
}  // namespace velmorand
