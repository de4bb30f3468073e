#pragma once
// Greenwich mean and apparent sidereal time and local apparent sidereal time.

namespace velmorand {

struct SiderealTime {
  double gmst_deg = 0;                   // GMST, degrees, 0..360
  double gmst_hours = 0;                 // GMST, hours
  double equation_of_equinoxes_sec = 0;  // seconds of time
  double equation_of_equinoxes_deg = 0;  // degrees
  double gast_deg = 0;                   // GAST = GHA of Aries, degrees, 0..360
  double last_deg = 0;                   // LAST, degrees, 0..360
};

// From days_ut1 and centuries_ut1 (since J2000.0, UT1), the nutation in
// longitude (seconds of arc), the true obliquity (degrees) and the east
// longitude (degrees). GMST has no cubic term.
SiderealTime compute_sidereal_time(double days_ut1, double centuries_ut1,
                                   double nutation_longitude_arcsec, double true_obliquity_deg,
                                   double longitude_deg);

}  // namespace velmorand
