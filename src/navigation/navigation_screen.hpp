#pragma once
// Screen 2: the observer's time and place, the Sun's almanac data for
// celestial navigation and the altitude corrections.

#include "app/state.hpp"
#include "console/screen.hpp"

namespace velmorand {

// The latitude line: degrees and minutes, the letter, "LATITUDE" from column 25.
void write_latitude_line(Screen& screen, const Observation& obs);
// The longitude line.
void write_longitude_line(Screen& screen, const Observation& obs);
// The zone line, with ", DAY LIGHT SAVINGS" when daylight saving is in force.
void write_zone_line(Screen& screen, const Observation& obs);

// The seventeen lines of the navigation screen.
void write_navigation_screen(Screen& screen, const AlmanacState& state);

}  // namespace velmorand
