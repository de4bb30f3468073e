#pragma once
// The Sun's geocentric longitude and the obliquity from Newcomb's theory with
// 41 planetary and lunar perturbation terms (epoch 1900 January 0.5).

namespace velmorand {

struct SolarSeries {
  double apparent_longitude_deg = 0;  // true longitude less aberration plus nutation; not reduced
  double true_longitude_deg = 0;      // mean equinox of date, with the +0.5" correction
  double obliquity_deg = 0;           // mean obliquity plus the nutation term
};

// The series' intermediate values, for checks of each step.
struct SolarSeriesTerms {
  double n_days = 0;       // jde - 2415020
  double t_centuries = 0;  // n_days / 36525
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

// Every step of the series for the Julian ephemeris day jde.
SolarSeriesTerms solar_series_terms(double jde);

// The three results of the series for jde.
SolarSeries solar_position_series(double jde);

// Step 7 of the series: 2592000 added to L (seconds of arc), then 1296000
// subtracted while L is greater than 1296000, so that L ends in 0 < L <= 1296000.
// Beyond 10^6 turns the remainder comes from fmod (a remainder of 0 counts as
// 1296000); a value still not above 1296000 after the addition is left as it is;
// a value that is not finite passes through.
double bring_series_longitude_into_range(double longitude_arcsec);

}  // namespace velmorand
