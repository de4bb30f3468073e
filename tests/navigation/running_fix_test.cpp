// The running fix: each sight's reduction equals the single observation's at
// its DR, lines built from a known track give that track's position back from
// a DR well off it, and the refusals and the weak-geometry flag.
#include "navigation/running_fix.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "navigation/almanac.hpp"

namespace velmorand {
namespace {

constexpr double deg = 3.14159265358979323846 / 180;
constexpr double delta_t = 69.2;

double miles_apart(const GeoPosition& a, const GeoPosition& b) {
  const double dlat = (b.latitude_deg - a.latitude_deg) * 60;
  const double dlon = std::remainder(b.longitude_deg - a.longitude_deg, 360.0) * 60 *
                      std::cos((a.latitude_deg + b.latitude_deg) / 2 * deg);
  return std::hypot(dlat, dlon);
}

// The fix of an outcome; a refusal fails the test (and gives an empty fix).
RunningFix fix_of(const FixOutcome& outcome) {
  if (const RunningFix* fix = std::get_if<RunningFix>(&outcome)) return *fix;
  ADD_FAILURE() << "refused: " << static_cast<int>(std::get<FixRefusal>(outcome));
  return {};
}

// A true track and sights taken on it: the true position at the first sight
// and the legs of the sights; each sextant altitude is the one whose Ho equals
// the Hc at the true position of its instant (the program's own reduction,
// worked back to 1e-9'), so that every line passes through the truth.
struct Voyage {
  GeoPosition first_truth;
  std::vector<LoggedSight> sights;
  DrTrack track() const {
    DrTrack t;
    t.epoch = sights.front().time;
    for (const LoggedSight& s : sights)
      t.marks.push_back({hours_between(t.epoch, s.time), {*s.course_deg, *s.speed_kn}});
    return t;
  }
  GeoPosition truth_at(double hours) const { return run_track(track(), {0, first_truth}, hours); }
  void take_sights() {
    const DrTrack t = track();
    for (LoggedSight& s : sights) {
      const GeoPosition p = run_track(t, {0, first_truth}, hours_between(t.epoch, s.time));
      s.entry.hs_deg = reduce_sight_at(s, p, delta_t).sextant.predicted_hs_deg;
      for (int i = 0; i < 5; ++i)
        s.entry.hs_deg -= reduce_sight_at(s, p, delta_t).sextant.intercept_nm / 60;
    }
  }
};

LoggedSight at(double day, double h, double m, double course, double speed) {
  LoggedSight s;
  s.time = {{2024, 6, day}, {h, m, 0}};
  s.entry.eye_height_m = 12;
  s.entry.index_error_arcmin = -1.5;
  s.course_deg = course;
  s.speed_kn = speed;
  return s;
}

// Sun-run-sun in the North Atlantic: a morning sight, one near noon, one in
// the afternoon, with a change of course and speed between.
Voyage atlantic_day() {
  Voyage v;
  v.first_truth = {35.2, -40.7};
  v.sights = {at(10, 10, 5, 250, 12), at(10, 13, 20, 250, 12), at(10, 16, 45, 215, 15)};
  v.take_sights();
  return v;
}

// A log of sights with its first DR.
SightLog log_of(const std::vector<LoggedSight>& sights, const GeoPosition& first_dr) {
  SightLog log;
  log.sights = sights;
  log.first_dr = first_dr;
  log.delta_t_seconds = delta_t;
  return log;
}

// A DR miles off the truth on a bearing.
GeoPosition off(const GeoPosition& truth, double bearing, double miles) {
  return sail_rhumb_line(truth, bearing, miles);
}

// From a DR 40 miles off, the fix settles on the true position of the fix
// time, at the last sight and at a later instant; no line is carried twice
// (each lies through the truth of its own instant, so any extra d cos(Zn - C)
// of the 100 miles run would show as miles of error).
TEST(RunningFix, LinesThroughAKnownTrackGiveItBack) {
  const Voyage v = atlantic_day();
  for (double bearing : {30.0, 200.0}) {
    SightLog log = log_of(v.sights, off(v.first_truth, bearing, 40));
    const RunningFix f = fix_of(compute_running_fix(log));
    ASSERT_EQ(f.sights.size(), 3u);
    EXPECT_EQ(f.status, FixStatus::settled);
    EXPECT_LE(f.iterations, 5);
    EXPECT_GT(f.iterations, 1);
    EXPECT_LT(f.last_step_nm, 0.01);
    EXPECT_NEAR(f.fix_hours, 6 + 40.0 / 60, 1e-12);
    EXPECT_LT(miles_apart(f.position, v.truth_at(f.fix_hours)), 0.005) << bearing;
    // The DR of the fix time is the DR run, 40 miles off the truth still
    // (the legs are the same), and the run is its course and distance from
    // the first DR.
    EXPECT_NEAR(miles_apart(f.dr, v.truth_at(f.fix_hours)), 40, 1.5);
    EXPECT_NEAR(f.run.distance_nm, miles_apart(log.first_dr, f.dr), 0.5);
    for (const FixSight& s : f.sights) {
      ASSERT_TRUE(s.residual_nm.has_value());
      EXPECT_LT(std::fabs(*s.residual_nm), 0.005);
      EXPECT_LT(std::fabs(s.at_fix.sextant.intercept_nm), 0.005);
      EXPECT_LT(miles_apart(s.at_fix.position, v.truth_at(s.hours)), 0.005);
    }
    ASSERT_TRUE(f.residual_rms_nm.has_value());
    EXPECT_LT(*f.residual_rms_nm, 0.005);
    EXPECT_FALSE(f.weak.has_value());
    EXPECT_GT(f.crossing_angle_deg, 30);

    log.fix_time = Ut1Instant{{2024, 6, 10}, {19, 0, 0}};
    const RunningFix later = fix_of(compute_running_fix(log));
    EXPECT_NEAR(later.fix_hours, 8 + 55.0 / 60, 1e-12);
    EXPECT_LT(miles_apart(later.position, v.truth_at(later.fix_hours)), 0.005);
  }
}

// The input a single pass would be given for a sight at a position.
PassInput observation_at(const LoggedSight& s, const GeoPosition& p) {
  PassInput o;
  o.date = s.time.date;
  o.clock = s.time.clock;
  o.time_scale = TimeScale::ut1;
  o.delta_t_seconds = delta_t;
  o.latitude_deg = p.latitude_deg;
  o.longitude_deg = p.longitude_deg;
  o.sextant = s.entry;
  return o;
}

// Each sight's Hc, Zn, Ho and intercept, at its DR and at the fix, are bit for
// bit those of a first pass (carry 0) with the sight setting for an
// observation at that position and instant.
TEST(RunningFix, EachSightIsTheSingleObservationAtItsPosition) {
  Voyage v = atlantic_day();
  v.sights[1].entry.limb = Limb::upper;
  v.sights[1].entry.horizon = {HorizonKind::shore, 2.5};
  v.sights[2].time.clock.second = 37.5;
  v.sights[2].entry.temperature_c = 28;
  v.sights[2].entry.pressure_mb = 1021;
  for (LoggedSight& s : v.sights) s.entry.hs_deg += 0.13;  // lines off the truth
  const SightLog log = log_of(v.sights, off(v.first_truth, 300, 25));
  const RunningFix f = fix_of(compute_running_fix(log));
  ASSERT_EQ(f.sights.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    for (const ReducedSight* r : {&f.sights[k].at_dr, &f.sights[k].at_fix}) {
      const PassOutcome pass = compute_pass(observation_at(v.sights[k], r->position), PassCarry{});
      ASSERT_TRUE(pass.result.sextant_sight.has_value());
      const SextantSight& single = *pass.result.sextant_sight;
      EXPECT_EQ(r->sextant.hc_deg, single.hc_deg) << "sight " << k;
      EXPECT_EQ(r->sextant.zn_deg, single.zn_deg) << "sight " << k;
      EXPECT_EQ(r->sextant.observed_altitude_deg, single.observed_altitude_deg) << "sight " << k;
      EXPECT_EQ(r->sextant.intercept_nm, single.intercept_nm) << "sight " << k;
      EXPECT_EQ(r->sextant.direction, single.direction) << "sight " << k;
      EXPECT_EQ(r->sun.sun_lha_deg, pass.result.sun.sun_lha_deg) << "sight " << k;
    }
  }
  // The first DR is the log's; the DR of the fix time is the last sight's.
  EXPECT_EQ(f.sights[0].at_dr.position.latitude_deg, log.first_dr.latitude_deg);
  EXPECT_EQ(f.sights[2].at_dr.position.latitude_deg, f.dr.latitude_deg);
  EXPECT_EQ(f.sights[2].run_to_fix.distance_nm, 0);
}

// Two sights a quarter of an hour apart in the morning cross at a few
// degrees: the fix is given, flagged weak along its major axis, which lies
// along the lines (the bisector of their directions, Zn + 90); three hours
// apart they cross at well over 15 degrees and are not flagged. With two
// sights the ellipse is that of a 1' line at the chi-square scale.
TEST(RunningFix, WeakGeometryBelowFifteenDegrees) {
  Voyage weak;
  weak.first_truth = {-20.5, 60.3};
  weak.sights = {at(21, 4, 0, 90, 10), at(21, 4, 15, 90, 10)};
  weak.take_sights();
  const RunningFix f =
      fix_of(compute_running_fix(log_of(weak.sights, off(weak.first_truth, 10, 8))));
  ASSERT_EQ(f.sights.size(), 2u);
  const double z1 = f.sights[0].at_fix.sextant.zn_deg, z2 = f.sights[1].at_fix.sextant.zn_deg;
  const double angle = std::fabs(std::remainder(z1 - z2, 180.0));
  ASSERT_LT(angle, weak_crossing_angle_deg);
  ASSERT_TRUE(f.weak.has_value());
  EXPECT_NEAR(f.weak->crossing_angle_deg, angle, 1e-9);
  EXPECT_EQ(f.weak->weak_along_deg, f.ellipse.major_axis_deg);
  const double bisector = std::remainder(z1 + 90 + std::remainder(z2 - z1, 180.0) / 2, 180.0);
  EXPECT_NEAR(std::remainder(f.weak->weak_along_deg - bisector, 180.0), 0, 1e-6);
  EXPECT_FALSE(f.residual_rms_nm.has_value());
  EXPECT_FALSE(f.sights[0].residual_nm.has_value());
  EXPECT_EQ(f.ellipse.sigma_nm, 1);
  EXPECT_NEAR(f.ellipse.scale, 5.9915, 1e-4);
  EXPECT_GT(f.ellipse.semi_major_nm, 10 * f.ellipse.semi_minor_nm);

  Voyage strong = weak;
  strong.sights[1].time.clock.hour = 7;
  strong.take_sights();
  const RunningFix g =
      fix_of(compute_running_fix(log_of(strong.sights, off(strong.first_truth, 10, 8))));
  EXPECT_GT(g.crossing_angle_deg, weak_crossing_angle_deg);
  EXPECT_FALSE(g.weak.has_value());
  EXPECT_LT(miles_apart(g.position, strong.truth_at(g.fix_hours)), 0.005);
}

TEST(RunningFix, RefusedWithoutTwoCrossingSightsOrAPosition) {
  const Voyage v = atlantic_day();
  const auto refusal = [](const SightLog& log) {
    const FixOutcome o = compute_running_fix(log);
    return std::holds_alternative<FixRefusal>(o) ? std::get<FixRefusal>(o)
                                                 : static_cast<FixRefusal>(-1);
  };
  SightLog log = log_of({}, v.first_truth);
  EXPECT_EQ(refusal(log), FixRefusal::too_few_sights);
  log.sights = {v.sights[0]};
  EXPECT_EQ(refusal(log), FixRefusal::too_few_sights);
  log.sights = {v.sights[1], v.sights[0]};
  EXPECT_EQ(refusal(log), FixRefusal::sights_out_of_order);
  log.sights = {v.sights[0], v.sights[1], v.sights[1]};  // two at one instant are a fix
  EXPECT_TRUE(std::holds_alternative<RunningFix>(compute_running_fix(log)));
  log.sights = {v.sights[1], v.sights[1]};  // one line twice
  EXPECT_EQ(refusal(log), FixRefusal::lines_parallel);
  // A DR that runs over the pole before the fix time, and one that is no position.
  log.sights = {v.sights[0], v.sights[2]};
  log.first_dr = {89.5, 0};
  log.sights[1].course_deg = 0;
  EXPECT_EQ(refusal(log), FixRefusal::dr_undefined);
  log.sights = {v.sights[0], v.sights[2]};
  log.first_dr = {95, 0};
  EXPECT_EQ(refusal(log), FixRefusal::dr_undefined);
}

// Sights without a course or speed take the log's defaults.
TEST(RunningFix, DefaultLegForSightsWithoutOne) {
  Voyage v = atlantic_day();
  for (LoggedSight& s : v.sights) s.course_deg = 123, s.speed_kn = 9;
  v.take_sights();
  std::vector<LoggedSight> bare = v.sights;
  for (LoggedSight& s : bare) s.course_deg.reset(), s.speed_kn.reset();
  SightLog log = log_of(bare, off(v.first_truth, 90, 20));
  log.default_leg = {123, 9};
  const RunningFix f = fix_of(compute_running_fix(log));
  for (const FixSight& s : f.sights) {
    EXPECT_EQ(s.leg.course_deg, 123);
    EXPECT_EQ(s.leg.speed_kn, 9);
  }
  EXPECT_LT(miles_apart(f.position, v.truth_at(f.fix_hours)), 0.005);
}

}  // namespace
}  // namespace velmorand
