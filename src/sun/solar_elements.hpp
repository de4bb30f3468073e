#pragma once
// The Sun's mean anomaly, the Earth's orbital eccentricity, the equation of
// centre, the true anomaly and the radius vector.

namespace velmorand {

struct SolarElements {
  double sun_mean_anomaly_deg = 0;        // M, degrees, 0..360
  double earth_orbit_eccentricity = 0;    // e, about 0.0167
  double sun_equation_of_centre_deg = 0;  // C, degrees, within about +-1.92
  double sun_true_anomaly_deg = 0;        // M + C, degrees, 0..360
  double sun_distance_au = 0;             // R, astronomical units, about 0.983..1.017
};

// The Sun's geometric distance from its mean orbital elements.
//
// Given:
//   days_tdt       days of TDT since J2000.0 (the Julian ephemeris day less
//                  2451545.0); T below is the same interval in Julian
//                  centuries, days_tdt / 36525
// Returned:
//   sun_mean_anomaly_deg  357.5291 + 0.985600281998631 days_tdt - 0.0001559 T^2 -
//                  0.00000048 T^3 (the linear term per day, the others per
//                  century), reduced into 0..360 with normalize_degrees
//   earth_orbit_eccentricity  0.016708634 - 0.000042037 T - 0.0000001267 T^2
//   sun_equation_of_centre_deg  (1.9146 - 0.004817 T - 0.000014 T^2) sin M +
//                  (0.019993 - 0.000101 T) sin 2M + 0.00029 sin 3M, degrees; 2M
//                  and 3M formed from the reduced M
//   sun_true_anomaly_deg  M + C reduced into 0..360; 0 at perihelion
//   sun_distance_au  R = 1.000001018 (1 - e^2) / (1 + e cos(true anomaly)),
//                  astronomical units; smallest (about 0.9833) at perihelion in
//                  early January
//
// Method: the Earth's orbit as a Kepler ellipse with slowly varying mean
// elements; the equation of centre to the third harmonic. Against ERFA's
// Earth-Sun distance (eraEpv00) over 1900..2100 R is within about 12000 km
// (8e-5 AU), the perturbations of the Moon and planets being left out.
SolarElements compute_solar_elements(double days_tdt);

}  // namespace velmorand
