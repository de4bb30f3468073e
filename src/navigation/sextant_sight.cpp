#include "navigation/sextant_sight.hpp"

#include <cmath>

#include "navigation/parallax_in_altitude.hpp"
#include "navigation/refraction.hpp"

namespace velmorand {

namespace {

// Dip of the sea horizon, minutes of arc per square root of a metre.
constexpr double sea_dip_per_root_metre = 1.76;
// Distance of the sea horizon, nautical miles per square root of a metre.
constexpr double horizon_distance_per_root_metre = 2.08;
// Dip short of the horizon: minutes of arc per nautical mile, and per metre
// of eye over nautical miles.
constexpr double shore_dip_per_nm = 0.4156;
constexpr double shore_dip_height_term = 1.856;

// The iteration of the predicted sextant altitude: its step limit in degrees
// (0.01') and the most steps taken.
constexpr double predicted_hs_step_deg = 0.01 / 60;
constexpr int predicted_hs_max_steps = 100;

// The corrections from Hs to Ho, the one path of the reduction and of the
// iteration of the predicted sextant altitude.
struct Corrected {
  double index_correction_arcmin, dip_arcmin, apparent_altitude_deg, refraction_arcmin,
      refraction_pt_factor, semidiameter_arcmin, parallax_in_altitude_arcmin, observed_altitude_deg;
};

Corrected correct(const SextantSightEntry& e, double hs_deg, const SunDisc& sun) {
  Corrected c{};
  c.index_correction_arcmin = -e.index_error_arcmin;
  switch (e.horizon.kind) {
    case HorizonKind::sea:
      c.dip_arcmin = sea_horizon_dip_arcmin(e.eye_height_m);
      break;
    case HorizonKind::shore:
      c.dip_arcmin = shore_line_dip_arcmin(e.eye_height_m, e.horizon.shore_distance_nm);
      break;
    case HorizonKind::artificial:
      c.dip_arcmin = 0;
      break;
  }
  if (e.horizon.kind == HorizonKind::artificial)
    c.apparent_altitude_deg = (hs_deg + c.index_correction_arcmin / 60) / 2;
  else
    c.apparent_altitude_deg = hs_deg + c.index_correction_arcmin / 60 - c.dip_arcmin / 60;

  const Refraction r = compute_refraction(
      c.apparent_altitude_deg, {.pressure_mb = e.pressure_mb, .temperature_c = e.temperature_c});
  c.refraction_arcmin = r.refraction_arcmin;
  c.refraction_pt_factor = r.pt_factor;

  const double sd_deg = e.limb == Limb::lower ? sun.semidiameter_deg : -sun.semidiameter_deg;
  c.semidiameter_arcmin = sd_deg * 60;
  const double pa_deg =
      parallax_in_altitude_deg(c.apparent_altitude_deg, sun.horizontal_parallax_deg);
  c.parallax_in_altitude_arcmin = pa_deg * 60;
  c.observed_altitude_deg = c.apparent_altitude_deg - c.refraction_arcmin / 60 + pa_deg + sd_deg;
  return c;
}

}  // namespace

double sea_horizon_dip_arcmin(double eye_height_m) {
  return sea_dip_per_root_metre * std::sqrt(eye_height_m);
}

double shore_line_dip_arcmin(double eye_height_m, double distance_nm) {
  if (!(distance_nm < horizon_distance_per_root_metre * std::sqrt(eye_height_m)))
    return sea_horizon_dip_arcmin(eye_height_m);
  return shore_dip_per_nm * distance_nm + shore_dip_height_term * eye_height_m / distance_nm;
}

SextantSight reduce_sextant_sight(const SextantSightEntry& entry, const SunDisc& sun,
                                  const AltitudeAzimuth& computed) {
  const double hc_deg = computed.hc_deg;
  const Corrected c = correct(entry, entry.hs_deg, sun);
  SextantSight s;
  s.entry = entry;
  s.index_correction_arcmin = c.index_correction_arcmin;
  s.dip_arcmin = c.dip_arcmin;
  s.apparent_altitude_deg = c.apparent_altitude_deg;
  s.refraction_arcmin = c.refraction_arcmin;
  s.refraction_pt_factor = c.refraction_pt_factor;
  s.semidiameter_arcmin = c.semidiameter_arcmin;
  s.parallax_in_altitude_arcmin = c.parallax_in_altitude_arcmin;
  s.observed_altitude_deg = c.observed_altitude_deg;
  s.hc_deg = hc_deg;
  s.zn_deg = computed.zn_deg;
  s.intercept_nm = (c.observed_altitude_deg - hc_deg) * 60;
  s.direction = c.observed_altitude_deg > hc_deg   ? InterceptDirection::toward
                : c.observed_altitude_deg < hc_deg ? InterceptDirection::away
                                                   : InterceptDirection::none;

  // Ho grows with Hs at the rate 1 - dR/dHa (a half of that with an
  // artificial horizon), and dR/dHa is small above the horizon: stepping Hs
  // by the remaining Hc - Ho converges quickly.
  const double gain = entry.horizon.kind == HorizonKind::artificial ? 2 : 1;
  double hs = gain * hc_deg;
  s.predicted_hs_converged = false;
  for (int i = 0; i < predicted_hs_max_steps; ++i) {
    const double step = gain * (hc_deg - correct(entry, hs, sun).observed_altitude_deg);
    if (std::fabs(step) < predicted_hs_step_deg) {
      s.predicted_hs_converged = true;
      break;
    }
    hs = hs + step;
  }
  s.predicted_hs_deg = hs;
  return s;
}

}  // namespace velmorand
