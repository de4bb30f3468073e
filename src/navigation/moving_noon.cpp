#include "navigation/moving_noon.hpp"

#include <cmath>

namespace velmorand {

namespace {

// The interval over which the hour angle's rate at the start is measured,
// hours (6 minutes).
constexpr double probe_hours = 0.1;
// Below this rate (degrees an hour) the hour angle is taken not to advance.
constexpr double least_rate_deg_per_hour = 1;
// A step below 0.05 s (in hours) is the last.
constexpr double settled_step_hours = 0.05 / 3600;
constexpr int max_evaluations = 12;
// The azimuth a first pass keeps at an hour angle of exactly 180.
constexpr double first_pass_azimuth_deg = 0;

struct Evaluated {
  double u = 0;  // UT1 hours from 0 h of the date searched from
  GeoPosition dr;
  SunPlace sun;
  double lha_deg = 0;  // reduced into -180..180
};

}  // namespace

MovingNoon find_moving_noon(const DrTrack& track, const TrackPoint& known, const Ut1Instant& after,
                            double delta_t_seconds, const SextantSightEntry& entry) {
  MovingNoon noon;
  noon.date = after.date;
  // Track hours of 0 h of the date searched from.
  const double base = hours_between(track.epoch, {after.date, {0, 0, 0}});
  const auto at = [&](double u) {
    Evaluated e;
    e.u = u;
    e.dr = run_track(track, known, base + u);
    e.sun = sun_at_hours(after.date, u, delta_t_seconds, e.dr.longitude_deg).sun;
    e.lha_deg = std::remainder(e.sun.sun_lha_deg, 360.0);
    return e;
  };

  // The rate of the hour angle at the start, the Sun's and the vessel's
  // together, from a second evaluation a little later; the first guess from it.
  const double u0 = hours_of_clock(after.clock);
  const Evaluated start = at(u0);
  double rate = std::remainder(at(u0 + probe_hours).lha_deg - start.lha_deg, 360.0) / probe_hours;
  Evaluated e = start;
  if (rate > least_rate_deg_per_hour) {
    // Degrees of hour angle still to go to the transit sought (0 when the
    // start is a transit).
    const double to_go =
        start.lha_deg == 0 ? 0 : 360 - (start.lha_deg < 0 ? start.lha_deg + 360 : start.lha_deg);
    // The hour angle counted from the transit sought: -to_go at the start,
    // the reduced hour angle near the transit.
    double previous_u = u0, previous_angle = -to_go;
    double u = u0 + to_go / rate;
    for (int i = 1; i <= max_evaluations; ++i) {
      e = at(u);
      noon.iterations = i;
      if (u != previous_u) rate = (e.lha_deg - previous_angle) / (u - previous_u);
      if (!(rate > least_rate_deg_per_hour)) break;
      const double step = -e.lha_deg / rate;
      if (std::fabs(step) < settled_step_hours) {
        noon.found = true;
        break;
      }
      previous_u = u;
      previous_angle = e.lha_deg;
      u = u + step;
    }
  }

  noon.ut1_hours = e.u;
  const HmsSum clock = add_seconds_to_hms({0, 0, 0}, e.u * 3600);
  noon.ut1 = clock.time;
  noon.day_carry = clock.day_carry;
  noon.dr = e.dr;
  noon.sun = e.sun;
  noon.at_transit = sight_reduction(
      {.lha_deg = e.sun.sun_lha_deg, .dec_deg = e.sun.sun_dec_deg, .lat_deg = e.dr.latitude_deg},
      first_pass_azimuth_deg);
  const SextantSight preset =
      reduce_sextant_sight(entry,
                           {.semidiameter_deg = e.sun.sun_semidiameter_deg,
                            .horizontal_parallax_deg = e.sun.sun_horizontal_parallax_deg},
                           noon.at_transit);
  noon.predicted_hs_deg = preset.predicted_hs_deg;
  noon.predicted_hs_converged = preset.predicted_hs_converged;
  return noon;
}

}  // namespace velmorand
