#pragma once
// The date, clock and Julian-day lines that open screen 1, the clock field
// they share with the navigation screen, and the explanation column of the
// screens that follow.

#include <string_view>

#include "navigation/almanac.hpp"
#include "text/screen.hpp"

namespace velmorand {

// The date line after `label`: year, month, day, the scale ("GMT" when the
// time was typed on UT1, "TDT" for TDT), weekday and month name.
void write_date_line(Screen& screen, std::string_view label, const PassResult& pass);

// Whole hours with "##:", whole minutes, ":", seconds with `decimals` decimals
// (0 or 1); a second rounded up to 60 carries into the minutes and hours.
void write_clock_field(Screen& screen, ClockTime time, int decimals);

// The UT1 clock line after `label`, with Delta T.
void write_ut1_clock_line(Screen& screen, std::string_view label, const PassResult& pass);

// The UT1 line with Delta T and the TDT line.
void write_clock_lines(Screen& screen, const PassResult& pass);

// The column of the explanations on screens 2 and 3 and the sight screen.
inline constexpr int explanation_column = 25;

// Moves to the explanation column, writes `text` there and ends the line.
void write_explanation(Screen& screen, std::string_view text);

// The Julian day of UT1 with its calendar, and the Julian ephemeris day.
void write_julian_day_lines(Screen& screen, const TimeArguments& time);

}  // namespace velmorand
