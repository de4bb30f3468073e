#pragma once
// Greenwich mean and apparent sidereal time and local apparent sidereal time.

namespace velmorand {

struct SiderealTime {
  double gmst_deg = 0;                   // GMST, degrees, 0..360
  double gmst_hours = 0;                 // GMST, hours, 0..24
  double equation_of_equinoxes_sec = 0;  // seconds of time
  double equation_of_equinoxes_deg = 0;  // degrees
  double gast_deg = 0;                   // GAST = GHA of Aries, degrees, 0..360
  double last_deg = 0;                   // LAST, degrees, 0..360
};

// The instant, the nutation and the place that the sidereal times depend on.
struct SiderealTimeArguments {
  double days_ut1 = 0;                   // days of UT1 since J2000.0
  double centuries_ut1 = 0;              // the same in Julian centuries
  double nutation_longitude_arcsec = 0;  // delta psi, seconds of arc
  double true_obliquity_deg = 0;         // degrees
  double longitude_deg = 0;              // the observer's, degrees, east positive
};

// Greenwich mean sidereal time, degrees, not reduced into one turn:
// 280.46061837 + 360.98564736629 d + 0.000388 T^2, the IAU 1982 expression in
// days without its cubic term (Meeus, Astronomical Algorithms, 2nd ed., eq.
// 12.4, with his 0.000387933 T^2 rounded), summed in that order and T^2 formed
// before its coefficient.
// Given: days_ut1, d, days of UT1 since J2000.0 (Julian day 2451545.0 of UT1);
// centuries_ut1, T, the same interval in Julian centuries.
// Returned: degrees, growing by about 361 a day; non-finite inputs give a
// non-finite result. Both the sidereal time of the observation's instant
// (compute_sidereal_time) and that of the event searches
// (event_sidereal_time_terms) reduce it.
double mean_sidereal_time_deg(double days_ut1, double centuries_ut1);

// Sidereal times of the observation's instant.
//
// Given (SiderealTimeArguments):
//   days_ut1        days of UT1 since J2000.0 (Julian day 2451545.0 of UT1)
//   centuries_ut1   the same interval in Julian centuries (days_ut1 / 36525)
//   nutation_longitude_arcsec  delta psi, seconds of arc (compute_nutation, TDT)
//   true_obliquity_deg  the true obliquity of the ecliptic, degrees (the same)
//   longitude_deg   the observer's longitude, degrees, east positive
// Returned:
//   gmst_deg, gmst_hours  Greenwich mean sidereal time:
//                   mean_sidereal_time_deg(days_ut1, centuries_ut1) reduced
//                   into 0..360; hours = degrees / 15
//   equation_of_equinoxes_sec, _deg  delta psi x cos(true obliquity), in seconds
//                   of time (/ 15) and in degrees (/ 3600), with the sign of delta
//                   psi; within about +-1.2 s
//   gast_deg        GMST + the equation of the equinoxes, reduced into 0..360:
//                   the Greenwich hour angle of the true equinox (of Aries)
//   last_deg        GAST + longitude_deg, reduced into 0..360
//
// All reductions use normalize_degrees, so a result is 0 <= value < 360 except
// that a sum a few 1e-14 degrees below 0 gives exactly 360. Against ERFA over
// 1800..2200 (UT1 = TT): GMST within 0.0002 s of eraGmst82, GAST within 0.00045 s
// of eraGst94 (the abridged nutation and the missing complementary terms of
// 1994). Non-finite inputs give non-finite results.
SiderealTime compute_sidereal_time(const SiderealTimeArguments& arguments);

}  // namespace velmorand
