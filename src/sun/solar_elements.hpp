#pragma once
// The Sun's mean anomaly, the Earth's orbital eccentricity, the equation of
// centre, the true anomaly and the radius vector.

namespace velmorand {

struct SolarElements {
  double sun_mean_anomaly_deg = 0;        // M, degrees, 0..360
  double earth_orbit_eccentricity = 0;    // e
  double sun_equation_of_centre_deg = 0;  // C, degrees
  double sun_true_anomaly_deg = 0;        // M + C, degrees, 0..360
  double sun_distance_au = 0;             // R, astronomical units
};

// From days_tdt and centuries_tdt since J2000.0 (TDT).
SolarElements compute_solar_elements(double days_tdt, double centuries_tdt);

}  // namespace velmorand
