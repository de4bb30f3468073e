#pragma once
// The state of the sky at the observer from the Sun's altitude: day, the
// three twilights, or night.

#include <cstddef>

#include "navigation/event_kinds.hpp"

namespace velmorand {

// From the highest altitude down: the Sun's centre at or above the sunrise
// altitude (-0 deg 50'), then below it, below -6, below -12 and below -18
// degrees.
enum class SkyState { day, civil, nautical, astronomical, night };

// The state of the sky with the Sun's centre at `altitude_deg` (degrees,
// topocentric, as the events at the observer take it).
// Method: the altitudes of the event kinds (90 - event_zenith_deg of each
// kind's morning event in event_kinds, from sunrise down): the state of the
// first kind whose altitude the centre is at or above, in that order (day,
// civil, nautical, astronomical), else night. At exactly an event's altitude
// the state is the higher one, as the Sun's centre rises through it. A NaN
// altitude is night.
constexpr SkyState sky_state(double altitude_deg) {
  constexpr SkyState above[event_kind_count] = {SkyState::day, SkyState::civil, SkyState::nautical,
                                                SkyState::astronomical};
  for (std::size_t k = 0; k < event_kind_count; ++k)
    if (altitude_deg >= 90 - event_kinds[k].event_zenith_deg) return above[k];
  return SkyState::night;
}

static_assert(event_kinds[0].kind == EventKind::sun &&
                  event_kinds[3].kind == EventKind::astronomical_twilight,
              "the kinds from sunrise down to astronomical twilight");

}  // namespace velmorand
