#pragma once
// The nine Earth-orientation lines of screen 1: nutation, equation of the
// equinoxes, the Sun's longitude, obliquity, GMST, GAST and LAST.

#include "earth/nutation.hpp"
#include "earth/sidereal_time.hpp"
#include "sun/sun_place.hpp"
#include "text/screen.hpp"

namespace velmorand {

// DP, DE, EQE, LO (the Sun's apparent longitude), OBL (the true obliquity of
// the nutation), GMST, GAST (twice) and LAST; the last line ends with the
// observer's longitude (degrees, east positive) and its letter.
void write_orientation_block(Screen& screen, const Nutation& nutation, const SiderealTime& sidereal,
                             const SunPlace& sun, double longitude_deg);

}  // namespace velmorand
