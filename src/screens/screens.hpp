#pragma once
// The three screens of a pass, each from a cleared screen to its last line of
// values (the foot and the waits belong to the pass).

#include "navigation/almanac.hpp"
#include "text/screen.hpp"

namespace velmorand {

// Screen 1: the time block, the orientation block and the Sun block.
void write_screen1(Screen& screen, const PassResult& pass);

// Screen 2: the navigation screen for the observation's own sight reduction.
void write_screen2(Screen& screen, const PassResult& pass);

// The sight screen, between screens 2 and 3 when the pass reduced a sextant
// sight (pass.sextant_sight); nothing when it did not.
void write_sight_screen(Screen& screen, const PassResult& pass);

// Screen 3: the header, the meridian passage, the eight event lines and the
// closing lines.
void write_screen3(Screen& screen, const PassResult& pass);

}  // namespace velmorand
