#pragma once
// The Sun's geocentric longitude and the obliquity from Newcomb's theory with
// 41 planetary and lunar perturbation terms (epoch 1900 January 0.5).

namespace velmorand {

struct SolarSeries {
  double apparent_longitude_deg = 0;  // degrees, about -0.0104 up to below 360; not reduced
  double true_longitude_deg = 0;      // degrees, above 0.000138, at most 360.000139
  double obliquity_deg = 0;           // degrees
};

// The series' intermediate values, for checks of each step.
struct SolarSeriesTerms {
  double n_days = 0;       // jde - j1900_jd, days of TDT since 1900 January 0.5
  double t_centuries = 0;  // n_days / days_per_julian_century
  double mean_longitude_arcsec = 0;
  double mean_anomaly_deg = 0;  // g
  double equation_of_centre_arcsec = 0;
  double venus_deg = 0, mars_deg = 0, jupiter_deg = 0, saturn_deg = 0;
  double moon_elongation_deg = 0, moon_anomaly_deg = 0;
  double venus_arcsec = 0, mars_arcsec = 0, jupiter_arcsec = 0, saturn_arcsec = 0;
  double moon_arcsec = 0, long_period_arcsec = 0;
  double node_deg = 0;  // Om
  SolarSeries result;
};

// The Sun's geocentric ecliptic longitude and the obliquity, with every
// intermediate value.
//
// Given:
//   jde  the instant as a Julian ephemeris day (TDT)
// Returned (SolarSeries):
//   true_longitude_deg  the geometric longitude of the Sun referred to the mean
//        equinox of date, degrees: the mean longitude, the equation of centre and
//        41 perturbation terms (Venus 12, Mars 11, Jupiter 7, Saturn 4, the Moon
//        4, long-period 3) in seconds of arc, brought into 0 < L <= 1296000 by
//        bring_series_longitude_into_range, plus a constant 0.5"
//   apparent_longitude_deg  the true longitude less 20.5" of aberration and
//        less 17.2" sin Om of nutation (Om = 259.183275 - reduce(1934.142008 T)
//        degrees, the node from 1900); not reduced again, so it can lie a little
//        below 0
//   obliquity_deg  23.452294 - 0.0130125 T + 9.2" cos Om / 3600, the mean
//        obliquity with the principal term of nutation
// with N = jde - 2415020 days and T = N / 36525 Julian centuries since 1900
// January 0.5. Angles in degrees; sines and cosines of an angle times
// rad_per_deg (the great inequality's with sin_degrees).
//
// Method: Newcomb's theory of the Sun (the mean longitude, anomaly and obliquity
// from the epoch 1900 January 0.5) with its principal periodic terms. Against
// ERFA's apparent Sun of date over 1900..2100 the apparent longitude, after the
// place of compute_sun_place, is within about 2.3".
SolarSeriesTerms solar_series_terms(double jde);

// solar_series_terms(jde).result: the three results of the series.
SolarSeries solar_position_series(double jde);

// The series' longitude L, seconds of arc, into 0 < L <= 1296000: 2592000 added,
// then 1296000 subtracted while L is greater than 1296000 (so an exact 1296000
// stays). Beyond 10^6 turns the remainder comes from fmod (a remainder of 0
// counts as 1296000); a value still not above 1296000 after the addition is
// left as it is; a value that is not finite passes through.
double bring_series_longitude_into_range(double longitude_arcsec);

}  // namespace velmorand
