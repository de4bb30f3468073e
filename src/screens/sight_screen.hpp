#pragma once
// The sight screen: the reduction of a sextant altitude of the Sun from the
// reading to the intercept, laid out as the navigation screen.

#include "navigation/almanac.hpp"
#include "text/screen.hpp"

namespace velmorand {

// The fifteen lines of the sight screen, from the cursor (the caller clears
// the screen first and writes the foot and the continue wait after): the date
// and UT1 time lines of the navigation screen, the header naming the limb,
// then HS, IC, DIP, HA, REFR, SD, PA, HO, HC, INT, ZN and HS P with labels in
// columns 1 to 7 and explanations from column 25. The altitudes are written
// to 0.1' (three degree places when the magnitude is 99 degrees or more, as a
// reading off an artificial horizon may be); IC, DIP, REFR, SD and PA are the
// amounts added to the altitude, to 0.01', in minutes alone below one degree
// and with their degrees from one degree up; the intercept is its magnitude to
// 0.1 nautical mile followed by TOWARD or AWAY (nothing when Ho equals Hc).
void write_sight_screen(Screen& screen, const PassResult& pass, const SextantSight& sight);

}  // namespace velmorand
