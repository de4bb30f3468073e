#pragma once
// Apparent sidereal time at Greenwich for any instant, with its own four-term
// nutation and cubic mean obliquity (used by the rise, set and transit searches).

namespace velmorand {

struct EventSiderealTime {
  double gmst_deg = 0;  // reduced into 0..360
  double node_deg = 0;  // Om
  double sun_mean_longitude_deg = 0;
  double moon_mean_longitude_deg = 0;
  double mean_obliquity_deg = 0;
  double nutation_longitude_arcsec = 0;
  double nutation_obliquity_arcsec = 0;
  double true_obliquity_deg = 0;
  double equation_of_equinoxes_deg = 0;
  double gast_deg = 0;  // 0 <= value < 360
};

// Every step, for the instant as a UT1 Julian day and a Julian ephemeris day.
EventSiderealTime event_sidereal_time_terms(double jd_ut1, double jde);

// GAST in degrees, 0 <= value < 360.
double apparent_sidereal_time_at(double jd_ut1, double jde);

}  // namespace velmorand
