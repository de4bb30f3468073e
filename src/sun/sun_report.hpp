#pragma once
// The Sun block that ends screen 1.

#include "app/state.hpp"
#include "console/screen.hpp"

namespace velmorand {

// The frame title, then RA, GHA, DEC, EQT, DIST, SD and HP.
void write_sun_block(Screen& screen, const AlmanacState& state);

}  // namespace velmorand
