#pragma once
// The Sun's apparent place of date: right ascension, declination, hour angles,
// equation of time, semi-diameter, distance and horizontal parallax.

namespace velmorand {

// Constants of the Sun's place, each in the unit its name gives.
//
// The Sun's annual aberration in longitude at 1 au, 20.4898" (Meeus,
// Astronomical Algorithms, 2nd ed., ch. 25: - 20.4898" / R), in degrees to nine
// decimals; divided by the Sun's distance in au.
inline constexpr double aberration_at_1au_deg = 0.005691611;
// The Sun's semi-diameter seen from 1 au, 15' 59.63" (Auwers' value; Meeus,
// Astronomical Algorithms, 2nd ed., ch. 55), seconds of arc; divided by the
// distance in au.
inline constexpr double sun_semidiameter_at_1au_arcsec = 959.63;
// Kilometres per astronomical unit as this program computes the Sun's distance
// with it. The IAU fixed the au at 149597870.7 km exactly (2012, Resolution
// B2), 0.09 km more (6e-10 of it); the program keeps its own value so that the
// distances and parallaxes it prints stay as they were.
inline constexpr double km_per_au = 149597870.61;
// The Earth's equatorial radius, km, as the Sun's equatorial horizontal
// parallax is computed with it: 6378136.3 m, the value of the JGM-3 and EGM96
// gravity models (the IERS Conventions 2010 give 6378136.6 m).
inline constexpr double earth_equatorial_radius_km = 6378.1363;

// North or south: of the equator for a declination, of the zenith for the
// Sun at transit.
enum class Hemisphere { north, south };

// The apparent geocentric place of the Sun, referred to the true equinox and
// equator of date.
struct SunPlace {
  double sun_apparent_longitude_deg = 0;              // degrees, not reduced into 0..360
  double sun_ra_hours = 0;                            // right ascension, hours, 0..24
  double sun_dec_deg = 0;                             // declination, degrees, north positive
  Hemisphere sun_dec_hemisphere = Hemisphere::north;  // south when sun_dec_deg < 0
  double sun_gha_deg = 0;           // Greenwich hour angle, westward, 0 <= value < 360
  double sun_lha_deg = 0;           // local hour angle, westward, 0..360 after one fold each way
  double equation_of_time_min = 0;  // apparent minus mean solar time, minutes, -20..+20
  double sun_semidiameter_deg = 0;  // degrees
  double sun_distance_km = 0;       // kilometres
  double sun_horizontal_parallax_deg = 0;  // equatorial horizontal parallax, degrees
};

// Folds the one-day jump of a raw equation of time (minutes) back towards
// -20..+20: once 1440 off when above 20, then once 1440 on when below -20.
// Values beyond one day either way stay outside the range.
double fold_equation_of_time(double raw_min);

// What the Sun's apparent place is computed from: the geometric Sun of the
// solar series and elements (TDT), the nutation (TDT), the sidereal time and
// the clock (UT1), and the observer's longitude.
struct SunPlaceArguments {
  double series_true_longitude_deg = 0;  // mean equinox of date, degrees
  double sun_distance_au = 0;            // radius vector R, astronomical units
  double nutation_longitude_arcsec = 0;  // seconds of arc
  double true_obliquity_deg = 0;         // degrees
  double gast_deg = 0;                   // Greenwich apparent sidereal time, degrees
  double ut1_day_fraction = 0;           // the UT1 clock as a fraction of the day
  double longitude_deg = 0;              // the observer's, degrees, east positive
};

// The Sun's apparent place of date for the observation's instant.
// Given (SunPlaceArguments):
//   series_true_longitude_deg  the solar series' true longitude, mean equinox of date, degrees
//   sun_distance_au            radius vector R, astronomical units
//   nutation_longitude_arcsec  nutation in longitude, seconds of arc
//   true_obliquity_deg         true obliquity of the ecliptic, degrees
//   gast_deg                   Greenwich apparent sidereal time, degrees
//   ut1_day_fraction           the UT1 clock as a fraction of the day
//   longitude_deg              the observer's longitude, degrees, east positive
// Method: the apparent longitude is the true longitude plus the nutation less
// the aberration, aberration_at_1au_deg / R (20.49" at 1 AU); right ascension and
// declination follow with ecliptic latitude zero (full_circle_arctangent and
// arcsine). GHA = GAST - 15 RA reduced into 0..360; LHA = GHA + longitude with
// at most one fold each way. The equation of time (apparent minus mean solar
// time) is 4 x GHA + 720 - 1440 x ut1_day_fraction minutes, folded by
// fold_equation_of_time. Semi-diameter sun_semidiameter_at_1au_arcsec / R;
// distance km_per_au x R; horizontal parallax the arcsine of
// earth_equatorial_radius_km over the distance. TDT quantities (the series,
// nutation, obliquity) and UT1 ones (GAST, the clock) are taken as given.
SunPlace compute_sun_place(const SunPlaceArguments& arguments);

}  // namespace velmorand
