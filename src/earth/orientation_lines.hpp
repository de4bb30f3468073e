#pragma once
// The nine Earth-orientation lines of screen 1: nutation, equation of the
// equinoxes, the Sun's longitude, obliquity, GMST, GAST and LAST.

#include "app/state.hpp"
#include "console/screen.hpp"

namespace velmorand {

void write_orientation_block(Screen& screen, const AlmanacState& state);

}  // namespace velmorand
