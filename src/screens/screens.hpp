#pragma once
// The three screens of a pass, each from a cleared screen to its last line of
// values (the foot and the waits belong to the pass).

#include "console/screen.hpp"
#include "earth/nutation.hpp"
#include "earth/sidereal_time.hpp"
#include "navigation/altitude_corrections.hpp"
#include "navigation/events.hpp"
#include "navigation/observation.hpp"
#include "navigation/sight_reduction.hpp"
#include "sun/solar_elements.hpp"
#include "sun/sun_place.hpp"
#include "timescales/time_arguments.hpp"

namespace velmorand {

// Screen 1: the time block, the orientation block and the Sun block.
void write_screen1(Screen& screen, const Observation& obs, const TimeArguments& time,
                   const Nutation& nutation, const SiderealTime& sidereal, const SunPlace& sun,
                   const SolarElements& elements);

// Screen 2: the navigation screen for the observation's own sight reduction.
void write_screen2(Screen& screen, const Observation& obs, ClockTime zone_time, const SunPlace& sun,
                   const SightReduction& observation_sight, const SiderealTime& sidereal,
                   const AltitudeCorrections& corrections);

// Screen 3: the header, the meridian passage, the eight event lines and the
// closing lines.
void write_screen3(Screen& screen, const Observation& obs, const EventsState& events);

}  // namespace velmorand
