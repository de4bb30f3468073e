#pragma once
// Delta T = TDT - UT1 by year, 1620 to 2050, the default offered by the dialog.

#include <array>

namespace velmorand {

// Columns 0..5 x rows 0..100: column c holds the century 1600 + 100 c (c = 0..4),
// row r the year r of the century; column 5 holds the row's own number; row 100
// stays 0. Seconds of time.
using DeltaTTable = std::array<std::array<double, 101>, 6>;
extern const DeltaTTable delta_t_table;

// The tabulated value for the year: column floor(year / 100) - 16, row the year
// of the century rounded half to even; no interpolation. Only meaningful for
// 1620 <= year <= 2050, the range the dialog looks up.
double delta_t_lookup(double year);

}  // namespace velmorand
