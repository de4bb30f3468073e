// compute_pass as a value: what it carries from one sight reduction to the
// next and from pass to pass, and that the carry is all it keeps.
#include <gtest/gtest.h>

#include "navigation/almanac.hpp"
#include "support/kept_observations.hpp"

namespace velmorand::test {
namespace {

// An hour angle of exactly 180 matches no quadrant rule: the observation's
// azimuth is then the carried one, which is the previous pass's last event's.
TEST(Pass, AzimuthAtAnHourAngleOf180ComesFromTheCarry) {
  const PassOutcome first = computed_outcome({kept::worked_instant()});
  const EventResult& last = first.result.events.search.events.back();
  EXPECT_EQ(first.carry.true_azimuth_deg, last.true_azimuth_deg);
  // The Sun's GHA does not depend on the longitude: put the observer where
  // the Sun's local hour angle is exactly 180 and compute the pass again.
  PassInput o = first.result.input;
  o.longitude_deg = 180 - first.result.sun.sun_gha_deg;
  ASSERT_EQ(first.result.sun.sun_gha_deg + o.longitude_deg, 180);
  const PassOutcome second = compute_pass(o, first.carry);
  ASSERT_EQ(second.result.sun.sun_lha_deg, 180);
  EXPECT_EQ(second.result.observer_altitude.zn_deg, last.true_azimuth_deg);
  // The altitude is still computed: the Sun near its lower transit.
  EXPECT_LT(second.result.observer_altitude.hc_deg, -40);
  // Another carry, another azimuth: nothing else of the first pass is kept.
  PassCarry other = first.carry;
  other.true_azimuth_deg = 123.25;
  EXPECT_EQ(compute_pass(o, other).result.observer_altitude.zn_deg, 123.25);
}

// The event search of a pass starts from the trial time the previous pass
// left (its last iteration's), and a second pass of the same observation
// finds the same events to the 0.1 s of the search.
TEST(Pass, TrialTimeCarriesFromPassToPass) {
  const PassOutcome first = computed_outcome({kept::equinox()});
  const EventSearchResult& search = first.result.events.search;
  const double left = first.carry.previous_event_time_hours;
  EXPECT_EQ(left, search.previous_event_time_hours);
  EXPECT_NEAR(left, search.events.back().event_ut_hours, 1.0 / 36000);
  const PassOutcome second = compute_pass(first.result.input, first.carry);
  for (std::size_t n = 0; n < search.events.size(); ++n)
    EXPECT_NEAR(second.result.events.search.events[n].event_time_hours,
                search.events[n].event_time_hours, 1.0 / 36000)
        << "event " << n;
}

// The same observation and carry give the same pass, bit for bit: the result
// depends on nothing else.
TEST(Pass, SameObservationAndCarryGiveTheSamePass) {
  const PassOutcome first = computed_outcome({kept::midnight_sun()});
  const PassInput o = first.result.input;
  const PassOutcome a = compute_pass(o, first.carry);
  const PassOutcome b = compute_pass(o, first.carry);
  EXPECT_EQ(screen_text(a.result, 1), screen_text(b.result, 1));
  EXPECT_EQ(screen_text(a.result, 2), screen_text(b.result, 2));
  EXPECT_EQ(screen_text(a.result, 3), screen_text(b.result, 3));
  EXPECT_EQ(a.carry.true_azimuth_deg, b.carry.true_azimuth_deg);
  EXPECT_EQ(a.carry.previous_event_time_hours, b.carry.previous_event_time_hours);
  // The typed clock is converted in the result only: the input keeps it.
  EXPECT_EQ(a.result.input.clock.second, o.clock.second);
  EXPECT_NE(a.result.clocks.tdt.second, o.clock.second);
}

}  // namespace
}  // namespace velmorand::test
