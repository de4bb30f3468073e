#pragma once
// Constants shared by every computation: the circle, the epochs and units of
// time, and the limit of the inverse trigonometric arguments. All are
// constexpr, so that they hold their values before any code runs, whatever
// the order in which the program's other constants are initialised.

namespace velmorand {

// pi as the nearest double to it, 3.141592653589793 (0x1.921fb54442d18p+1),
// which is also what 4 x arctangent(1) gives in double precision; the
// conversions between degrees and radians follow from it by one IEEE division
// each. deg_per_rad is what an angle in radians is multiplied by, or one in
// degrees divided by; rad_per_deg the reverse. The computations use whichever
// their formulas name, since the two routes round differently in the last
// digit.
inline constexpr double pi = 3.141592653589793;
inline constexpr double deg_per_rad = 180.0 / pi;  // degrees per radian, 57.29577951308232
inline constexpr double rad_per_deg = pi / 180.0;  // radians per degree

// J2000.0 as a Julian day (2000 January 1, 12 h, TDT for ephemeris arguments and
// UT1 for sidereal time), and the days of a Julian century.
inline constexpr double j2000_jd = 2451545.0;
inline constexpr double days_per_julian_century = 36525.0;

// J1900.0 as a Julian day: 1900 January 0.5, that is 1899 December 31 at 12 h,
// the epoch of Newcomb's solar theory, from which the solar series counts its
// days and centuries (of TDT).
inline constexpr double j1900_jd = 2415020.0;

// The Unix epoch, 1970 January 1 at 0 h UTC, as a Julian day (POSIX time
// counts 86400 seconds to each day from it).
inline constexpr double unix_epoch_jd = 2440587.5;

// Seconds of a day of 24 hours.
inline constexpr double seconds_per_day = 86400;

// Arguments of arcsine and arccosine taken from measured or computed angles are
// kept within this magnitude so that the square root of 1 - x^2 never vanishes.
inline constexpr double inverse_trig_limit = 0.999999999999;

}  // namespace velmorand
