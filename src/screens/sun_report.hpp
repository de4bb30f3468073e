#pragma once
// The Sun block that ends screen 1.

#include <string_view>

#include "sun/sun_place.hpp"
#include "text/screen.hpp"

namespace velmorand {

// The frame title, then RA, GHA, DEC, EQT, DIST, SD and HP.
// "N" or "S", the letter written after a declination.
std::string_view declination_letter(Hemisphere hemisphere);

// sun_distance_au is the radius vector of the solar elements.
void write_sun_block(Screen& screen, const SunPlace& sun, double sun_distance_au);

}  // namespace velmorand
