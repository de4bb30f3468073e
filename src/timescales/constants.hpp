#pragma once
// Start-up constants shared by every computation.

#include <cmath>

namespace velmorand {

// pi as 4 x arctangent(1) in double precision (the nearest double to pi); the
// conversions between degrees and radians follow from it. deg_per_rad is what
// an angle in radians is multiplied by, or one in degrees divided by; rad_per_deg
// the reverse. The computations use whichever their formulas name, since the
// two routes round differently in the last digit.
inline const double pi = 4.0 * std::atan(1.0);
inline const double deg_per_rad = 180.0 / pi;  // degrees per radian, 57.29577951308232
inline const double rad_per_deg = pi / 180.0;  // radians per degree

// J2000.0 as a Julian day (2000 January 1, 12 h, TDT for ephemeris arguments and
// UT1 for sidereal time), and the days of a Julian century.
inline constexpr double j2000_jd = 2451545.0;
inline constexpr double days_per_julian_century = 36525.0;

// Arguments of arcsine and arccosine taken from measured or computed angles are
// kept within this magnitude so that the square root of 1 - x^2 never vanishes.
inline constexpr double inverse_trig_limit = 0.999999999999;

}  // namespace velmorand
