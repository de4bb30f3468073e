#pragma once
// The observations whose screens are kept as exact text (tests/screens), whose
// figures are checked against ERFA and libnova (tests/reference), and which the
// real program is run on (tests/e2e).

#include <vector>

#include "support/observation_fixture.hpp"

namespace velmorand::test::kept {

// 2004 September 30, 12:00:00 UT1, Delta T 64.57 s, 40 N 75 W, zone -5: the
// instant of the kept screens 1 and 2, whose figures are checked against ERFA
// (tests/reference/kept_screens_reference_test.cpp).
Answers worked_instant();
// The same instant typed on TDT: 12:01:04.57 TDT.
Answers worked_instant_on_tdt();
// 2004 December 15, 18:30 UT1, Delta T from the table, 33 52 S 151 12 E, zone
// +10 with daylight saving.
Answers south_and_east_with_daylight_saving();
// 2004 March 20, Delta T 64.5 s, 40 N 75 W, zone -5.
Answers equinox();
// 2004 June 21, Delta T 64.5 s, 70 N 0 E, zone 0: the Sun never sets.
Answers midnight_sun();
// 2004 December 21, Delta T 64.5 s, 70 N 0 E, zone 0: no sunrise.
Answers polar_night();

// All of them, in the order above.
std::vector<Answers> all();

}  // namespace velmorand::test::kept
