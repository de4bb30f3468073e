#pragma once
// The lines of a sight's reduction that the sight screen and the fix's screen
// share, laid out as the navigation screen: a label in columns 1 to 7, the
// value, the explanation from column 25.

#include <string_view>

#include "navigation/sextant_sight.hpp"
#include "text/screen.hpp"

namespace velmorand {

// An altitude (degrees) to 0.1' after its seven-character label (" HO   ="),
// with two degree places (a blank first, so that the degree sign stays in
// column 12) below 99 degrees and three from 99 up, so that no rounding of
// the minutes overflows the field.
void write_altitude_line(Screen& screen, std::string_view label, double value_deg,
                         std::string_view explanation);

// A correction (minutes of arc, the amount added) to 0.01' after its label
// (" IC   = "): minutes alone below one degree, with the degrees from one
// degree up, so that none is lost.
void write_correction_line(Screen& screen, std::string_view label, double value_arcmin,
                           std::string_view explanation);

// " TOWARD", " AWAY", or nothing when Ho equals Hc.
std::string_view direction_word(InterceptDirection direction);

// " INT  = " and the intercept's magnitude to 0.1 nautical mile with TOWARD
// or AWAY, "INTERCEPT, NAUTICAL MILES".
void write_intercept_line(Screen& screen, const SextantSight& sight);

// " ZN   = " and the true azimuth to 0.1 degree, "AZIMUTH TRUE".
void write_azimuth_line(Screen& screen, double zn_deg);

}  // namespace velmorand
