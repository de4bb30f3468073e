#include "navigation/running_fix.hpp"

#include <cmath>
#include <cstddef>

#include "navigation/sight_reduction.hpp"
#include "timescales/constants.hpp"

namespace velmorand {

namespace {

// The azimuth a first pass keeps at an hour angle of exactly 180: a pass's
// carry starts at 0, and each sight is worked as a first pass would work it.
constexpr double first_pass_azimuth_deg = 0;
// A least-squares step below this (nautical miles) settles the fix.
constexpr double settled_step_nm = 0.01;
// The most least-squares solutions worked.
constexpr int max_solutions = 10;
// A line's standard error taken for a fix from two sights, nautical miles
// (1' of altitude).
constexpr double two_sight_sigma_nm = 1;

bool is_position(const GeoPosition& p) {
  return std::fabs(p.latitude_deg) < 90 && std::isfinite(p.longitude_deg);
}

std::vector<PositionLine> lines_of(const std::vector<ReducedSight>& reduced) {
  std::vector<PositionLine> lines;
  lines.reserve(reduced.size());
  for (const ReducedSight& r : reduced)
    lines.push_back({.intercept_nm = r.sextant.intercept_nm, .zn_deg = r.sextant.zn_deg});
  return lines;
}

// Every sight reduced at the track run from the point; nothing when the run
// reaches no position for one of them.
std::optional<std::vector<ReducedSight>> reduce_along(const SightLog& log, const RunningFix& f,
                                                      const TrackPoint& from) {
  std::vector<ReducedSight> reduced;
  reduced.reserve(f.sights.size());
  for (std::size_t k = 0; k < f.sights.size(); ++k) {
    const GeoPosition p = run_track(f.track, from, f.sights[k].hours);
    if (!is_position(p)) return std::nullopt;
    reduced.push_back(reduce_sight_at(log.sights[k], p, log.delta_t_seconds));
  }
  return reduced;
}

// The position moved by a crossing's move in latitude and departure (miles).
GeoPosition moved(const GeoPosition& p, const LineCrossing& x) {
  const double lat = p.latitude_deg + x.north_nm / 60;
  const double lon = p.longitude_deg + x.east_nm / (60 * std::cos(p.latitude_deg * rad_per_deg));
  return {lat, std::remainder(lon, 360.0)};
}

}  // namespace

ReducedSight reduce_sight_at(const LoggedSight& sight, const GeoPosition& position,
                             double delta_t_seconds) {
  ReducedSight r;
  r.position = position;
  r.sun = sun_at_instant(sight.time, delta_t_seconds, position.longitude_deg).sun;
  const AltitudeAzimuth computed = sight_reduction({.lha_deg = r.sun.sun_lha_deg,
                                                    .dec_deg = r.sun.sun_dec_deg,
                                                    .lat_deg = position.latitude_deg},
                                                   first_pass_azimuth_deg);
  const SunDisc disc{.semidiameter_deg = r.sun.sun_semidiameter_deg,
                     .horizontal_parallax_deg = r.sun.sun_horizontal_parallax_deg};
  r.sextant = reduce_sextant_sight(sight.entry, disc, computed);
  return r;
}

FixOutcome compute_running_fix(const SightLog& log) {
  const std::vector<LoggedSight>& logged = log.sights;
  if (logged.size() < 2) return FixRefusal::too_few_sights;

  // 1. The track and the DR run.
  RunningFix f;
  f.track.epoch = logged.front().time;
  for (const LoggedSight& s : logged) {
    FixSight fs;
    fs.time = s.time;
    fs.hours = hours_between(f.track.epoch, s.time);
    if (!f.sights.empty() && !(fs.hours >= f.sights.back().hours))
      return FixRefusal::sights_out_of_order;
    fs.leg = {.course_deg = s.course_deg.value_or(log.default_leg.course_deg),
              .speed_kn = s.speed_kn.value_or(log.default_leg.speed_kn)};
    f.track.marks.push_back({.hours = fs.hours, .leg_in = fs.leg});
    f.sights.push_back(fs);
  }
  f.fix_time = log.fix_time.value_or(logged.back().time);
  f.fix_hours = hours_between(f.track.epoch, f.fix_time);
  const TrackPoint first{.hours = 0, .position = log.first_dr};
  if (!is_position(log.first_dr)) return FixRefusal::dr_undefined;
  f.dr = run_track(f.track, first, f.fix_hours);
  if (!is_position(f.dr)) return FixRefusal::dr_undefined;
  f.run = rhumb_course_distance(log.first_dr, f.dr);

  // 2. Each sight at the DR of its instant.
  const std::optional<std::vector<ReducedSight>> at_dr = reduce_along(log, f, first);
  if (!at_dr) return FixRefusal::dr_undefined;
  for (std::size_t k = 0; k < f.sights.size(); ++k) {
    f.sights[k].at_dr = (*at_dr)[k];
    f.sights[k].run_to_fix = rhumb_course_distance((*at_dr)[k].position, f.dr);
  }

  // 3 and 4. The lines about the fix time's DR, and the iteration.
  GeoPosition estimate = f.dr;
  std::vector<ReducedSight> reduced = *at_dr;
  f.status = FixStatus::unsettled;
  for (int i = 1; i <= max_solutions; ++i) {
    const LineCrossing x = cross_position_lines(lines_of(reduced));
    if (!(std::isfinite(x.north_nm) && std::isfinite(x.east_nm))) {
      if (i == 1) return FixRefusal::lines_parallel;
      break;
    }
    const GeoPosition next = moved(estimate, x);
    const double step = std::hypot(x.north_nm, x.east_nm);
    const std::optional<std::vector<ReducedSight>> again =
        is_position(next) ? reduce_along(log, f, {.hours = f.fix_hours, .position = next})
                          : std::nullopt;
    f.iterations = i;
    f.last_step_nm = step;
    if (!again) break;
    estimate = next;
    reduced = *again;
    if (step < settled_step_nm) {
      f.status = FixStatus::settled;
      break;
    }
  }
  f.position = estimate;
  f.dr_to_fix = rhumb_course_distance(f.dr, f.position);

  // 5. The sights at the fix, the crossing, the residuals and the ellipse.
  const std::vector<PositionLine> lines = lines_of(reduced);
  const LineCrossing about_fix = cross_position_lines(lines);
  const std::size_t n = lines.size();
  double sum_r2 = 0;
  for (std::size_t k = 0; k < n; ++k) {
    f.sights[k].at_fix = reduced[k];
    if (n >= 3) {
      const double r = line_residual_nm(lines[k], about_fix);
      f.sights[k].residual_nm = r;
      sum_r2 += r * r;
    }
  }
  if (n >= 3) {
    f.residual_rms_nm = std::sqrt(sum_r2 / static_cast<double>(n));
    const double dof = static_cast<double>(n - 2);
    f.ellipse = error_ellipse(about_fix, std::sqrt(sum_r2 / dof),
                              2 * f_quantile_two(dof, error_ellipse_probability));
  } else {
    f.ellipse = error_ellipse(about_fix, two_sight_sigma_nm,
                              chi_square_quantile_two(error_ellipse_probability));
  }
  f.crossing_angle_deg = largest_crossing_angle_deg(lines);
  if (f.crossing_angle_deg < weak_crossing_angle_deg)
    f.weak = WeakGeometry{.crossing_angle_deg = f.crossing_angle_deg,
                          .weak_along_deg = f.ellipse.major_axis_deg};
  return f;
}

}  // namespace velmorand
