#pragma once
// The Sun's apparent place of date: right ascension, declination, hour angles,
// equation of time, semi-diameter, distance and horizontal parallax.

#include <string_view>

namespace velmorand {

inline constexpr std::string_view apparent_frame_title =
    "APPARENT GEOCENTRIC, REFERRED TO TRUE EQUINOX & EQUATOR OF DATE:";

struct SunPlace {
  double sun_apparent_longitude_deg = 0;
  double frame_longitude_deg = 0;
  double frame_obliquity_deg = 0;
  std::string_view frame_title = apparent_frame_title;
  double sun_ra_hours = 0;  // 0..24
  double sun_dec_deg = 0;   // north positive
  std::string_view sun_dec_hemisphere = "N";
  double sun_gha_deg = 0;           // 0..360
  double sun_lha_deg = 0;           // 0..360 after one fold each way
  double equation_of_time_min = 0;  // minutes of time, folded into -20..+20
  double sun_semidiameter_deg = 0;
  double sun_distance_km = 0;
  double sun_horizontal_parallax_deg = 0;
};

// Folds the one-day jump of a raw equation of time (minutes) back towards
// -20..+20: once 1440 off when above 20, then once 1440 on when below -20.
double fold_equation_of_time(double raw_min);

// The apparent place from the series' true longitude (degrees), R (AU), the
// nutation in longitude (seconds of arc), the true obliquity (degrees), GAST
// (degrees), the UT1 day fraction and the east longitude (degrees).
SunPlace compute_sun_place(double series_true_longitude_deg, double sun_distance_au,
                           double nutation_longitude_arcsec, double true_obliquity_deg,
                           double gast_deg, double ut1_day_fraction, double longitude_deg);

}  // namespace velmorand
