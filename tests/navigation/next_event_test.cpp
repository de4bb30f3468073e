// The crossings of any altitude and the transits of a date, and the next
// occurrence of an event found date by date. The crossings of an event's
// altitude keep the events of find_observer_events bit for bit (the same
// search); the search's agreement with an independent Sun is in
// tests/reference/next_event_reference_test.cpp.
#include "navigation/next_event.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "navigation/observer_events.hpp"
#include "navigation/sky_state.hpp"
#include "timescales/julian_day.hpp"

namespace velmorand {
namespace {

ObserverDay seeded_day(std::mt19937_64& rng) {
  std::uniform_int_distribution<int> year(1900, 2100), month(1, 12), day(1, 28), zone(-12, 14);
  std::uniform_real_distribution<double> latitude(-89.9, 89.9), longitude(-180, 180), unit(0, 1);
  const double lat =
      unit(rng) < 0.5 ? latitude(rng) : (unit(rng) < 0.5 ? -1 : 1) * (60 + 29.9 * unit(rng));
  const double lon = longitude(rng);
  const double z = unit(rng) < 0.5 ? std::round(lon / 15) : zone(rng);
  return {{{double(year(rng)), double(month(rng)), double(day(rng))}, 69}, lat, lon, z};
}

TEST(AltitudeCrossings, TheFirstOfEachDirectionIsTheDaysEventBitForBit) {
  std::mt19937_64 rng(32032026);
  int events = 0, without = 0;
  for (int i = 0; i < 400; ++i) {
    const ObserverDay day = seeded_day(rng);
    const ObserverEvents found = find_observer_events(day);
    for (const EventResult& e : found.events) {
      const double altitude =
          90 - event_kinds[event_index(e.kind, e.event_direction)].event_zenith_deg;
      const AltitudeCrossings all = find_altitude_crossings(day, altitude);
      const bool rising = e.event_direction == EventDirection::morning;
      const AltitudeCrossing* first = nullptr;
      for (const AltitudeCrossing& c : all.crossings)
        if (c.rising == rising) {
          first = &c;
          break;
        }
      SCOPED_TRACE(testing::Message() << "case " << i << " lat " << day.latitude_deg << " zone "
                                      << day.zone_hours << " altitude " << altitude);
      if (!has_time(e.status)) {
        ++without;
        EXPECT_EQ(first, nullptr);
        if (e.status == EventStatus::not_on_date) {
          EXPECT_FALSE(all.crossings.empty());
        } else {
          EXPECT_EQ(all.above_at_start, e.status == EventStatus::always_above);
        }
        continue;
      }
      ++events;
      ASSERT_NE(first, nullptr);
      EXPECT_EQ(first->ut1_hours, e.event_ut_hours);
      EXPECT_EQ(first->true_azimuth_deg, e.true_azimuth_deg);
      EXPECT_EQ(first->computed_altitude_deg, e.computed_altitude_deg);
      EXPECT_EQ(first->iterations, e.iterations);
      EXPECT_EQ(first->status, e.status);
    }
    // The day's transit, when it lies on the date, is the first of its transits.
    const std::vector<ObserverTransit> transits = find_transits(day);
    if (found.transit.transit_day == EventDay::same) {
      ASSERT_FALSE(transits.empty());
      EXPECT_EQ(transits.front().transit_ut_hours, found.transit.transit_ut_hours);
      EXPECT_EQ(transits.front().computed_altitude_deg, found.transit.computed_altitude_deg);
    }
  }
  EXPECT_GT(events, 2000);
  EXPECT_GT(without, 100);
}

// Every crossing of the date, in both directions and in order, each refined:
// at the equator a level between the night's lowest and the day's highest
// altitude is crossed once each way, a level above the highest never.
TEST(AltitudeCrossings, EveryCrossingOfAnyLevelInOrder) {
  const ObserverDay day{{{2026, 3, 20}, 69}, 0.5, 0, 0};
  for (const double level : {-60.0, -18.0, -0.8333, 6.0, 30.0, 85.0}) {
    const AltitudeCrossings all = find_altitude_crossings(day, level);
    ASSERT_EQ(all.crossings.size(), 2u) << level;
    EXPECT_TRUE(all.crossings[0].rising);
    EXPECT_FALSE(all.crossings[1].rising);
    EXPECT_LT(all.crossings[0].ut1_hours, 12);
    EXPECT_GT(all.crossings[1].ut1_hours, 12);
    for (const AltitudeCrossing& c : all.crossings) {
      EXPECT_EQ(c.status, EventStatus::found);
      const ObserverSun sun = observer_sun_at(day, c.ut1_hours);
      // Refined to 0.1 s: at most 15" of altitude at the equator's rate.
      EXPECT_NEAR(sun.topocentric_deg, level, 15.0 / 3600) << level;
    }
  }
  EXPECT_TRUE(find_altitude_crossings(day, 89.9).crossings.empty());
  // Past both midnights by a minute: a crossing there is found from either date.
  const AltitudeCrossings wide = find_altitude_crossings(day, -88, 1.0 / 60);
  for (const AltitudeCrossing& c : wide.crossings) {
    EXPECT_GE(c.ut1_hours, -1.0 / 60);
    EXPECT_LE(c.ut1_hours, 24 + 1.0 / 60);
  }
}

// The next occurrence from a sequence of instants ten minutes apart over four
// days: each is after its instant, never goes back, and the occurrences are a
// day apart (within the day's change of a few minutes), none skipped, also
// where the event falls on UT midnight (longitude 90 E at the equinox: sunrise
// near 00:00 UT).
TEST(NextEvent, DateByDateNoneSkippedAcrossMidnight) {
  struct Case {
    const char* what;
    SunEvent event;
    ObserverSite site;
  } cases[] = {
      {"sunrise near 0 h UT", sun_event_of(event_kinds[0]), {0.3, 90.5, 69}},
      {"sunset at 60 N", sun_event_of(event_kinds[4]), {60, -10, 69}},
      {"setting@6 at 45 S", {SunEvent::Kind::crossing, 6, false}, {-45, 170, 69}},
      {"transit near 0 h UT", {SunEvent::Kind::transit, 0, true}, {10, 179.9, 69}},
  };
  const double date_jd = julian_day({2026, 3, 19}, 0).jd;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<double> distinct;
    double previous = -1;
    for (double after = 0; after < 96; after += 1.0 / 6) {
      const NextEvent next = find_next_event(c.event, c.site, date_jd, after);
      ASSERT_TRUE(next.found) << after;
      EXPECT_GT(next.ut1_hours, after);
      EXPECT_GE(next.ut1_hours, previous);
      EXPECT_LT(next.ut1_hours - after, 24.2);
      if (distinct.empty() || next.ut1_hours - distinct.back() > 0.01)
        distinct.push_back(next.ut1_hours);
      previous = next.ut1_hours;
    }
    ASSERT_GE(distinct.size(), 4u);
    for (std::size_t i = 1; i < distinct.size(); ++i)
      EXPECT_NEAR(distinct[i] - distinct[i - 1], 24, 0.1) << i;
  }
}

// None within the search: the Sun never reaches 70 degrees at London, and at
// 89.9 S it does not rise between late March and September (searched from
// April over 100 days). Searched over a year, the first sunrise after that
// polar night comes near the September equinox.
TEST(NextEvent, NoneWithinTheSearch) {
  const double date_jd = julian_day({2026, 4, 10}, 0).jd;
  EXPECT_FALSE(
      find_next_event({SunEvent::Kind::crossing, 70, false}, {51.4767, 0, 69}, date_jd, 12).found);
  const ObserverSite pole{-89.9, 0, 69};
  EXPECT_FALSE(find_next_event(sun_event_of(event_kinds[0]), pole, date_jd, 12, 100).found);
  const NextEvent rise = find_next_event(sun_event_of(event_kinds[0]), pole, date_jd, 12);
  ASSERT_TRUE(rise.found);
  const CalendarDate date = calendar_date_of_julian_day(date_jd + rise.ut1_hours / 24);
  EXPECT_EQ(date.month, 9);
  EXPECT_GT(date.day, 15);
}

TEST(SkyState, TheStateFromTheAltitude) {
  struct Case {
    double altitude;
    SkyState state;
  } cases[] = {
      {45, SkyState::day},
      {-0.8333, SkyState::day},
      {-0.8334, SkyState::civil},
      {-6, SkyState::civil},
      {-6.0001, SkyState::nautical},
      {-12, SkyState::nautical},
      {-12.5, SkyState::astronomical},
      {-18, SkyState::astronomical},
      {-18.0001, SkyState::night},
      {-90, SkyState::night},
  };
  for (const Case& c : cases) EXPECT_EQ(sky_state(c.altitude), c.state) << c.altitude;
  EXPECT_EQ(sky_state(90 - event_kinds[0].event_zenith_deg), SkyState::day);
}

}  // namespace
}  // namespace velmorand
