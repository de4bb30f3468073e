#pragma once
// Apparent sidereal time at Greenwich for any instant, with its own four-term
// nutation and cubic mean obliquity (used by the rise, set and transit searches).

namespace velmorand {

struct EventSiderealTime {
  double gmst_deg = 0;                   // GMST, degrees, reduced into 0..360
  double node_deg = 0;                   // Om, the Moon's mean node, degrees, 0..360
  double sun_mean_longitude_deg = 0;     // L, degrees, 0..360
  double moon_mean_longitude_deg = 0;    // Lm, degrees, 0..360
  double mean_obliquity_deg = 0;         // e0, degrees
  double nutation_longitude_arcsec = 0;  // delta psi, seconds of arc
  double nutation_obliquity_arcsec = 0;  // delta epsilon, seconds of arc
  double true_obliquity_deg = 0;         // e0 + delta epsilon, degrees
  double equation_of_equinoxes_deg = 0;  // delta psi x cos(true obliquity), degrees
  double gast_deg = 0;                   // GAST, degrees, 0 <= value < 360
};

// Apparent sidereal time at Greenwich, with every intermediate value.
//
// Given:
//   jd_ut1  the instant as a Julian day of UT1
//   jde     the same instant as a Julian ephemeris day (TDT); jde - jd_ut1 is
//           Delta T
// Returned (degrees unless marked):
//   gmst_deg   mean_sidereal_time_deg(Du, Tu) (earth/sidereal_time.hpp:
//              280.46061837 + 360.98564736629 Du + 0.000388 Tu^2), Du days and
//              Tu Julian centuries of UT1 since J2000.0, reduced into 0..360
//   node_deg   moon_node_longitude_deg(T), T Julian centuries of TDT since
//              J2000.0, reduced into 0..360
//   sun_mean_longitude_deg   280.4664567 + 36000.76983 T + 0.0003032028 T^2 +
//              T^3 / 49931, reduced
//   moon_mean_longitude_deg  218.3165 + 481267.8813 T, reduced
//   mean_obliquity_deg  (84381.448 - 46.815 T - 0.00059 T^2 + 0.001813 T^3) /
//              3600, the IAU 1980 cubic
//   nutation_longitude_arcsec  -17.2 sin Om - 1.32 sin 2L - 0.23 sin 2Lm +
//              0.21 sin 2Om (good to about 0.5"), with the sign convention of
//              compute_nutation
//   nutation_obliquity_arcsec  9.2 cos Om + 0.57 cos 2L + 0.1 cos 2Lm -
//              0.09 cos 2Om (good to about 0.1")
//   true_obliquity_deg, equation_of_equinoxes_deg  as their names say
//   gast_deg   GMST + the equation of the equinoxes, reduced into 0..360: the
//              Greenwich hour angle of the true equinox
//
// Reductions use normalize_degrees (0 <= value < 360; a sum a few 1e-14 below 0
// gives exactly 360). Against eraGst94 over 1800..2200 (UT1 = TT) GAST agrees
// within 0.024 s of time. Non-finite inputs give non-finite results.
EventSiderealTime event_sidereal_time_terms(double jd_ut1, double jde);

// event_sidereal_time_terms(jd_ut1, jde).gast_deg: GAST in degrees, 0..360.
double apparent_sidereal_time_at(double jd_ut1, double jde);

}  // namespace velmorand
