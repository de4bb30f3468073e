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

}  // namespace velmorand
