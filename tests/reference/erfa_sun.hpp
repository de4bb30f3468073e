#pragma once
// ERFA's apparent geocentric Sun of date, the independent reference of the
// Sun's place (test support). Route: eraEpv00 for the Earth, one light-time
// step for the Sun, eraAb for the annual aberration, eraPnm80 (IAU 1976
// precession, IAU 1980 nutation) to the true equator and equinox of date.

namespace velmorand {

struct ErfaSun {
  double ra_hours;
  double dec_deg;
  double longitude_deg;  // apparent, true ecliptic and equinox of date
  double distance_au;    // geometric, at t
};

// The Sun at the Julian ephemeris day jde (TT; TDB taken equal to TT).
ErfaSun erfa_apparent_sun(double jde);

// The Sun for one instant as ERFA has it: the astrometric "star" (barycentric
// direction after one light-time step, and its parallax) and the Earth's
// barycentric position (au), at TT tt1 + tt2.
struct ErfaSunAt {
  double rc, dc, px_arcsec;
  double earth_barycentric[3];
};
ErfaSunAt erfa_sun_as_star(double tt1, double tt2);

}  // namespace velmorand
