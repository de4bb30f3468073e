#pragma once
// Screen 2: the observer's time and place, the Sun's almanac data for
// celestial navigation and the altitude corrections.

#include "navigation/almanac.hpp"
#include "navigation/altitude_corrections.hpp"
#include "text/screen.hpp"

namespace velmorand {

// The latitude line: degrees and minutes, the letter, "LATITUDE" from column 25.
void write_latitude_line(Screen& screen, const PassInput& input);
// The longitude line.
void write_longitude_line(Screen& screen, const PassInput& input);
// The zone line: the zone in force, with ", DAY LIGHT SAVINGS" when daylight
// saving is in force.
void write_zone_line(Screen& screen, const PassResult& pass);

// The seventeen lines of the navigation screen: the observer's instant, place
// and zone time, the Sun's place, the sight reduction at the observer, GAST
// and the altitude corrections.
void write_navigation_screen(Screen& screen, const PassResult& pass);

}  // namespace velmorand
