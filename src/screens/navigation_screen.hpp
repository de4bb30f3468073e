#pragma once
// Screen 2: the observer's time and place, the Sun's almanac data for
// celestial navigation and the altitude corrections.

#include "navigation/altitude_corrections.hpp"
#include "navigation/observation.hpp"
#include "navigation/sight_reduction.hpp"
#include "sun/sun_place.hpp"
#include "text/screen.hpp"

namespace velmorand {

// The latitude line: degrees and minutes, the letter, "LATITUDE" from column 25.
void write_latitude_line(Screen& screen, const Observation& obs);
// The longitude line.
void write_longitude_line(Screen& screen, const Observation& obs);
// The zone line, with ", DAY LIGHT SAVINGS" when daylight saving is in force.
void write_zone_line(Screen& screen, const Observation& obs);

// The seventeen lines of the navigation screen: the observation, its zone
// time, the Sun's place, the sight reduction of the observation, GAST and
// the altitude corrections.
void write_navigation_screen(Screen& screen, const Observation& obs, ClockTime zone_time,
                             const SunPlace& sun, const SightReduction& sight, double gast_deg,
                             const AltitudeCorrections& corrections);

}  // namespace velmorand
