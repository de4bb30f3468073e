// The values compute_pass carries from one sight reduction to the next and
// from pass to pass.
#include "app/pass.hpp"

#include <gtest/gtest.h>

#include "support/kept_observations.hpp"

namespace velmorand::test {
namespace {

// Both clocks back at the typed time, as the dialog leaves them before a pass.
void as_typed(Observation& o) {
  o.ut1 = o.tdt = ClockTime{o.entry_hour, o.entry_minute, o.entry_second};
}

// An hour angle of exactly 180 matches no quadrant rule: the observation's
// azimuth is then the one the previous pass left, its last event's.
TEST(Pass, AzimuthAtAnHourAngleOf180ComesFromThePreviousPass) {
  AlmanacState s = computed_state(kept::worked_instant());
  const double last_event_zn = s.events.search.events.back().true_azimuth_deg;
  EXPECT_EQ(s.true_azimuth_deg, last_event_zn);
  EXPECT_EQ(s.computed_altitude_deg, s.events.search.events.back().computed_altitude_deg);
  // The Sun's GHA does not depend on the longitude: put the observer where
  // the Sun's local hour angle is exactly 180 and compute the pass again.
  s.observation.longitude_deg = 180 - s.sun.sun_gha_deg;
  ASSERT_EQ(s.sun.sun_gha_deg + s.observation.longitude_deg, 180);
  as_typed(s.observation);
  compute_pass(s);
  ASSERT_EQ(s.sun.sun_lha_deg, 180);
  EXPECT_EQ(s.observation_sight.zn_deg, last_event_zn);
  // The altitude is still computed: the Sun near its lower transit.
  EXPECT_LT(s.observation_sight.hc_deg, -40);
}

// The event search of a pass starts from the trial time the previous pass
// left (its last iteration's), and a second pass of the same observation
// finds the same events to the 0.1 s of the search.
TEST(Pass, TrialTimeCarriesFromPassToPass) {
  AlmanacState s = computed_state(kept::equinox());
  const double left = s.events.previous_event_time_hours;
  EXPECT_EQ(left, s.events.search.previous_event_time_hours);
  EXPECT_NEAR(left, s.events.search.events.back().event_ut_hours, 1.0 / 36000);
  const EventSearchResult first = s.events.search;
  as_typed(s.observation);
  compute_pass(s);
  for (std::size_t n = 0; n < first.events.size(); ++n)
    EXPECT_NEAR(s.events.search.events[n].event_time_hours, first.events[n].event_time_hours,
                1.0 / 36000)
        << "event " << n;
}

}  // namespace
}  // namespace velmorand::test
