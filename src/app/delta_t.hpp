#pragma once
// Delta T = TDT - UT1 by year, 1620 to 2050, the default offered by the dialog.

#include <array>
#include <cstddef>

namespace velmorand {

inline constexpr std::size_t delta_t_years = 100;    // rows: the years 0..99 of a century
inline constexpr std::size_t delta_t_centuries = 5;  // columns: 1600, 1700, .. 2000

// Row r (0..99), column c (0..4): the year 1600 + 100 c + r, seconds of time;
// 1600-1619 and 2051-2099 hold 0.
using DeltaTTable = std::array<std::array<double, delta_t_centuries>, delta_t_years>;
extern const DeltaTTable delta_t_table;

// The tabulated value for the year rounded to a whole year (a half to the
// even year): row the year of the century, column the century from 1600; no
// interpolation. 0 outside 1600..2099; only meaningful for 1620 <= year <= 2050,
// the range the dialog looks up.
double delta_t_lookup(double year);

}  // namespace velmorand
