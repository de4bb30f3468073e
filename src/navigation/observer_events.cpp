#include "navigation/observer_events.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "navigation/parallax_in_altitude.hpp"
#include "navigation/sight_reduction.hpp"
#include "sun/sun_of_date.hpp"
#include "sun/sun_place.hpp"
#include "timescales/constants.hpp"
#include "timescales/time_arguments.hpp"

namespace velmorand {

namespace {

// A refinement step below 0.05 s (in hours) ends a refinement.
constexpr double refined_hours = 0.05 / 3600;
// A transit step below 10 s (in hours) is the last.
constexpr double transit_step_hours = 10.0 / 3600;
// At most this many evaluations of the Sun's place refine one instant.
constexpr int max_refinements = 8;

// The hour angle's rate bound (15.01 degrees an hour) and the declination's
// (0.0172 degree an hour): in radians they bound the curvature of the sine of
// the altitude, |s''| <= cos(lat) (w^2 + 2 w d + d^2 + dd) + |sin lat| (d^2 +
// dd) with w and d these rates and dd < 3e-7 the declination's second
// derivative. They are turned into radians where they are used.
constexpr double hour_angle_rate_deg = 15.01;
constexpr double declination_rate_deg = 0.0172;
// Samples of the date an hour apart before any halving.
constexpr double base_step_hours = 1;
// Below this, a touch of the level is too shallow to be looked for: the most
// that s can pass beyond the level inside an interval no longer halved
// (5e-7 of the sine, 0.1" of altitude).
constexpr double shallow_sine = 5e-7;
// Solutions on the quadratics to 1e-7 hour (0.4 ms).
constexpr double predicted_hours = 1e-7;

// The azimuth that a sight reduction keeps at an hour angle of exactly 180,
// where no quadrant rule applies: the Sun below the pole, 360 (north) at a
// north latitude, 180 (south) at a south one.
double below_pole_azimuth(double latitude_deg) {
  return latitude_deg < 0 ? 180 : 360;
}

// The Sun's place of the observation's method at ut1_hours from 0 h UT1 of
// the date, the sight reduction at the observer (its Hc geocentric) and the
// topocentric altitude of the Sun's centre.
using PlaceAt = ObserverSun;

PlaceAt place_at(const ObserverDay& d, double ut1_hours) {
  return observer_sun_at(d, ut1_hours);
}

// The sine of the altitude and its rate per hour on the quadratics.
struct Predicted {
  double u = 0;        // UT1 hours from 0 h UT1 of the date
  double s = 0;        // sine of the altitude of the Sun's centre
  double ds = 0;       // its rate, per hour
  double lha_deg = 0;  // local hour angle, degrees, not reduced
  double dlha = 0;     // its rate, degrees per hour
};

// A node of the quadratics: the instant (UT1 hours), the declination and the
// local hour angle (degrees).
struct Node {
  double u = 0, dec_deg = 0, lha_deg = 0;
};

// The event search's Sun at ut1_hours from 0 h UT1 of the date, at the
// observer's longitude.
Node trial_node(const ObserverDay& d, double ut1_hours) {
  const TrialSun sun = sun_at_trial_instant(d.date, ut1_hours / 24);
  return {ut1_hours, sun.event_sun_dec_deg, sun.event_sun_gha_deg + d.longitude_deg};
}

// Quadratics through three nodes at the start, middle and end of the date:
// sin dec, cos dec and the hour angle less 15 degrees an hour.
class Predictor {
 public:
  Predictor(double latitude_deg, const Node& n0, const Node& n1, const Node& n2)
      : mid_(n1.u), half_(n1.u - n0.u) {
    const double lat = latitude_deg / deg_per_rad;
    sin_lat_ = std::sin(lat);
    cos_lat_ = std::cos(lat);
    const Node* n[3] = {&n0, &n1, &n2};
    double e[3];
    for (int i = 0; i < 3; ++i) {
      const double dec = n[i]->dec_deg / deg_per_rad;
      fit(sin_dec_, i, std::sin(dec));
      fit(cos_dec_, i, std::cos(dec));
      e[i] = n[i]->lha_deg - 15 * n[i]->u;
      // The hour angle less 15 degrees an hour changes by well under a degree
      // a day: its three values are made continuous.
      if (i > 0) e[i] -= 360 * std::round((e[i] - e[0]) / 360);
      fit(offset_, i, e[i]);
    }
  }

  // Moves the quadratics onto the place of the observation's method at one
  // instant: the declination and the hour angle by the constant differences
  // there (the two places differ by a few seconds of arc that change by less
  // than 0.1" in a day).
  void calibrate(const PlaceAt& place) {
    const double x = (place.ut1_hours - mid_) / half_;
    const double sd = value(sin_dec_, x), cd = value(cos_dec_, x);
    const double d_dec = place.dec_deg / deg_per_rad - std::atan2(sd, cd);
    sin_dec_.c0 += cd * d_dec;
    cos_dec_.c0 -= sd * d_dec;
    const double d_lha = place.lha_deg - (15 * place.ut1_hours + value(offset_, x));
    offset_.c0 += d_lha - 360 * std::round(d_lha / 360);
  }

  double cos_lat() const { return cos_lat_; }

  Predicted at(double u) const {
    const double x = (u - mid_) / half_;
    Predicted r;
    r.u = u;
    const double sd = value(sin_dec_, x), cd = value(cos_dec_, x);
    const double dsd = slope(sin_dec_, x), dcd = slope(cos_dec_, x);
    r.lha_deg = 15 * u + value(offset_, x);
    r.dlha = 15 + slope(offset_, x);
    const double h = r.lha_deg / deg_per_rad;
    const double ch = std::cos(h), sh = std::sin(h);
    r.s = sin_lat_ * sd + cos_lat_ * cd * ch;
    r.ds = sin_lat_ * dsd + cos_lat_ * (dcd * ch - cd * sh * r.dlha / deg_per_rad);
    return r;
  }

 private:
  // Values at x = -1, 0, +1 turned into f(x) = c0 + c1 x + c2 x^2.
  struct Quadratic {
    double y[3] = {0, 0, 0};
    double c0 = 0, c1 = 0, c2 = 0;
  };
  static void fit(Quadratic& q, int i, double y) {
    q.y[i] = y;
    q.c0 = q.y[1];
    q.c1 = (q.y[2] - q.y[0]) / 2;
    q.c2 = (q.y[0] - 2 * q.y[1] + q.y[2]) / 2;
  }
  static double value(const Quadratic& q, double x) { return q.c0 + x * (q.c1 + x * q.c2); }
  double slope(const Quadratic& q, double x) const { return (q.c1 + 2 * x * q.c2) / half_; }

  double mid_, half_;
  double sin_lat_ = 0, cos_lat_ = 0;
  Quadratic sin_dec_, cos_dec_, offset_;
};

// A crossing of a level on the quadratics.
struct Crossing {
  double u = 0;  // UT1 hours
  bool rising = true;
};

// The crossings of the sine of one level over the date, in order of time.
class CrossingScan {
 public:
  CrossingScan(const Predictor& p, double level_sine) : p_(p), level_(level_sine) {
    const double w = hour_angle_rate_deg / deg_per_rad, d = declination_rate_deg / deg_per_rad;
    k_ = p.cos_lat() * (w * w + 2 * w * d) + 1e-6;
  }

  std::vector<Crossing> run(const std::vector<Predicted>& samples) {
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) interval(samples[i], samples[i + 1]);
    return std::move(found_);
  }

 private:
  // s less the level, and its rate, turned so that g at a is positive.
  void interval(const Predicted& a, const Predicted& b) {
    const double ga = a.s - level_, gb = b.s - level_;
    const double h = b.u - a.u;
    const bool too_short = k_ * h * h / 8 < shallow_sine;
    if ((ga > 0) == (gb > 0)) {
      const double sign = ga > 0 ? 1 : -1;
      if (too_short || no_crossing(sign * ga, sign * a.ds, sign * gb, sign * b.ds, h)) return;
    } else {
      const double sign = gb > 0 ? 1 : -1;  // rising: s' should stay positive
      if (too_short || monotonic(sign * a.ds, sign * b.ds, h)) {
        found_.push_back({solve(a, b), gb > 0});
        return;
      }
    }
    const Predicted m = p_.at((a.u + b.u) / 2);
    interval(a, m);
    interval(m, b);
  }

  // g > 0 throughout, from g and g' at both ends (ga, gb > 0) and |g''| <= K:
  // g >= ga + da x - K x^2 / 2 and g >= gb - db (h - x) - K (h - x)^2 / 2, and
  // g >= the chord less K h^2 / 8.
  bool no_crossing(double ga, double da, double gb, double db, double h) const {
    const double low = std::min(ga, gb);
    if (low - k_ * h * h / 8 > 0) return true;
    // The two parabolas differ by a line; where they meet, the larger of the
    // two is least.
    const double c0 = ga - gb + db * h + k_ * h * h / 2;
    const double c1 = da - db - k_ * h;
    double bound = low;
    if (c1 != 0) {
      const double x = -c0 / c1;
      if (x > 0 && x < h) bound = std::min(bound, ga + da * x - k_ * x * x / 2);
    }
    return bound > 0;
  }

  // g' > 0 throughout, from g' at both ends and |g''| <= K.
  bool monotonic(double da, double db, double h) const {
    const double x = (da - db + k_ * h) / (2 * k_);
    double bound;
    if (x <= 0)
      bound = db - k_ * h;
    else if (x >= h)
      bound = da - k_ * h;
    else
      bound = da - k_ * x;
    return bound > 0;
  }

  // The crossing in [a, b] on the quadratics: Newton steps, bisection when a
  // step leaves the bracket.
  double solve(Predicted a, Predicted b) const {
    const bool a_below = a.s - level_ <= 0;
    double u = a.u + (b.u - a.u) * (level_ - a.s) / (b.s - a.s);
    for (int i = 0; i < 60; ++i) {
      const Predicted r = p_.at(u);
      const double g = r.s - level_;
      if (g == 0) return u;
      if ((g <= 0) == a_below)
        a = r;
      else
        b = r;
      double next = r.ds != 0 ? u - g / r.ds : a.u;
      if (!(next > a.u && next < b.u)) next = (a.u + b.u) / 2;
      const double step = std::fabs(next - u);
      u = next;
      if (step < predicted_hours || b.u - a.u < predicted_hours) break;
    }
    return u;
  }

  const Predictor& p_;
  double level_;
  double k_ = 0;
  std::vector<Crossing> found_;
};

// The crossing near u refined with the place at the instant: Newton steps on
// the topocentric altitude with the quadratics' rate of the geocentric one
// (the two rates differ by a part in 20000, the parallax's change).
struct Refined {
  PlaceAt place;
  int iterations = 0;
  bool settled = false;  // the last step was below refined_hours
};

Refined refine_event(const ObserverDay& d, const Predictor& p, double altitude_deg, double u) {
  Refined r;
  for (;;) {
    r.place = place_at(d, u);
    ++r.iterations;
    const Predicted q = p.at(u);
    const double cos_alt = std::cos(r.place.sight.hc_deg / deg_per_rad);
    const double rate_deg = q.ds / cos_alt * deg_per_rad;  // degrees per hour
    // No rate, no step: the refinement ends where it stands, unsettled.
    if (rate_deg == 0) return r;
    double step = -(r.place.topocentric_deg - altitude_deg) / rate_deg;
    // A touch of the level: the slope gives no sound step beyond a few minutes.
    step = std::clamp(step, -0.1, 0.1);
    if (std::fabs(step) < refined_hours) {
      r.settled = true;
      return r;
    }
    if (r.iterations >= max_refinements) return r;
    u += step;
  }
}

// The local hour angle in -180..180 degrees.
double signed_hour_angle(double lha_deg) {
  return lha_deg - 360 * std::round(lha_deg / 360);
}

// The transit and the Sun's place there.
struct TransitFound {
  ObserverTransit transit;
  PlaceAt place;
};

// The turn of the hour angle to target_deg (not reduced) nearest u, on the
// quadratics.
double solve_turn(const Predictor& p, double target_deg, double u) {
  for (int i = 0; i < 4; ++i) {
    const Predicted q = p.at(u);
    u -= (q.lha_deg - target_deg) / q.dlha;
  }
  return u;
}

// The transit nearest u refined with the place at the instant: its instant,
// zone time and day mark, the altitude and side on the meridian, and the
// place of its last evaluation.
TransitFound refine_transit(const ObserverDay& d, const Predictor& p, double u) {
  ObserverTransit t;
  PlaceAt place;
  for (;;) {
    place = place_at(d, u);
    ++t.iterations;
    const double step = -signed_hour_angle(place.lha_deg) / p.at(u).dlha;
    // The hour angle is all but linear in time (its rate changes by less
    // than 1e-5 degree an hour in an hour), so a step of seconds lands within
    // microseconds of the zero; the declination, which alone gives the
    // altitude, moves by less than 0.01" in such a step.
    if (std::fabs(step) < transit_step_hours || t.iterations >= max_refinements) {
      u += step;
      break;
    }
    u += step;
  }
  t.transit_ut_hours = u;
  double zone = u + d.zone_hours;
  t.transit_day = EventDay::same;
  if (zone < 0) {
    zone += 24;
    t.transit_day = EventDay::previous;
  } else if (zone >= 24) {
    zone -= 24;
    t.transit_day = EventDay::following;
  }
  t.transit_zone_hours = zone;
  // On the meridian: hour angle 0 with the declination of the instant. The
  // altitude is the sight reduction's Hc, geocentric, as screen 3's TRAN
  // shows it under either method (its parallax moves no transit: the
  // parallax in hour angle is 0 on the meridian).
  const AltitudeAzimuth sight =
      sight_reduction({.lha_deg = 0, .dec_deg = place.dec_deg, .lat_deg = d.latitude_deg},
                      below_pole_azimuth(d.latitude_deg));
  t.computed_altitude_deg = sight.hc_deg;
  t.true_azimuth_deg = sight.zn_deg;
  t.transit_side =
      t.true_azimuth_deg > 90 && t.true_azimuth_deg < 270 ? Hemisphere::south : Hemisphere::north;
  return {t, place};
}

// The first transit at or after first_u, or, when there is none up to last_u,
// the nearest one before or after; the quadratics are calibrated on its
// place.
TransitFound find_transit(const ObserverDay& d, Predictor& p, double first_u, double last_u) {
  // The first whole turn of the hour angle at or after the date's start.
  const Predicted start = p.at(first_u);
  const double turns = std::ceil(start.lha_deg / 360);
  double u = solve_turn(p, 360 * turns, first_u);
  if (u > last_u) {
    // None on the date: the nearer of the one after it and the one before it.
    const double before = solve_turn(p, 360 * (turns - 1), first_u);
    if (first_u - before < u - last_u) u = before;
  }
  const TransitFound found = refine_transit(d, p, u);
  p.calibrate(found.place);
  return found;
}

// The Sun over a window of UT1 hours of the date, ready for the scan of any
// level: the quadratics through its start, middle and end, calibrated on the
// place of its first transit, and their samples an hour apart (the last at
// the window's end).
class DateScan {
 public:
  DateScan(const ObserverDay& d, double first_u, double mid_u, double last_u)
      : d_(d),
        first_u_(first_u),
        last_u_(last_u),
        p_(d.latitude_deg, trial_node(d, first_u), trial_node(d, mid_u), trial_node(d, last_u)),
        transit_(find_transit(d, p_, first_u, last_u)) {
    const int steps = static_cast<int>(std::lround((last_u - first_u) / base_step_hours));
    for (int i = 0; i <= steps; ++i) samples_.push_back(p_.at(first_u + i * base_step_hours));
    // A window that is not whole hours: the last sample at its end.
    if (samples_.back().u < last_u) samples_.push_back(p_.at(last_u));
  }

  const TransitFound& transit() const { return transit_; }
  const std::vector<Predicted>& samples() const { return samples_; }

  // The sine of the geocentric level at which the Sun's centre stands at the
  // topocentric `altitude_deg`, with the horizontal parallax of the transit
  // (it changes by under 0.01" in a day; each refinement then uses its own
  // instant's).
  double level_sine(double altitude_deg) const {
    const double hp_deg = transit_.place.horizontal_parallax_deg;
    return std::sin(geocentric_altitude_for_topocentric_deg(altitude_deg, hp_deg) / deg_per_rad);
  }

  std::vector<Crossing> scan(double level_sine) const {
    return CrossingScan(p_, level_sine).run(samples_);
  }

  Refined refine(double altitude_deg, double u) const {
    return refine_event(d_, p_, altitude_deg, u);
  }

  // The transits after the first, in the window: each a day of the hour
  // angle later, refined.
  std::vector<TransitFound> later_transits() const {
    std::vector<TransitFound> later;
    double u = transit_.transit.transit_ut_hours;
    for (;;) {
      const double next = solve_turn(p_, p_.at(u).lha_deg + 360, u + 24);
      if (next > last_u_) break;
      later.push_back(refine_transit(d_, p_, next));
      u = later.back().transit.transit_ut_hours;
    }
    return later;
  }

  double first_u() const { return first_u_; }
  double last_u() const { return last_u_; }

 private:
  const ObserverDay& d_;
  double first_u_, last_u_;
  Predictor p_;
  TransitFound transit_;
  std::vector<Predicted> samples_;
};

// The window of the date with `overlap_hours` beyond each end.
DateScan overlapping_date(const ObserverDay& d, double overlap_hours) {
  const double first_u = -d.zone_hours;
  return DateScan(d, first_u - overlap_hours, first_u + 12, 24 - d.zone_hours + overlap_hours);
}

}  // namespace

ObserverEvents find_observer_events(const ObserverDay& d) {
  ObserverEvents out;
  // The date in UT1 hours from 0 h UT1 of the date.
  const double first_u = -d.zone_hours;
  const double last_u = 24 - d.zone_hours;

  // The transit, and with its place the quadratics' offsets, before the scan.
  const DateScan date(d, first_u, first_u + 12, last_u);
  out.transit = date.transit().transit;
  // The levels of the scan: the geocentric altitude at which the Sun's centre
  // stands at each event's altitude as seen from the observer.
  const std::vector<Predicted>& samples = date.samples();

  std::vector<Crossing> sunrise_level;
  double sunrise_sine = 0;
  // Each kind's level is scanned once, for its morning and its evening event.
  for (std::size_t k = 0; k < event_kind_count; ++k) {
    const EventKind kind = event_kinds[k].kind;
    const double altitude_deg = 90 - event_kinds[k].event_zenith_deg;  // topocentric
    const double level = date.level_sine(altitude_deg);
    if (kind == EventKind::sun) sunrise_sine = level;
    std::vector<Crossing> crossings = date.scan(level);
    for (const EventDirection direction : {EventDirection::morning, EventDirection::evening}) {
      EventResult& e = out.events[event_index(kind, direction)];
      e.event_direction = direction;
      e.kind = kind;
      const bool rising = direction == EventDirection::morning;
      const auto first = std::find_if(crossings.begin(), crossings.end(),
                                      [rising](const Crossing& c) { return c.rising == rising; });
      if (first == crossings.end()) {
        const bool above = samples.front().s > level;
        e.status = !crossings.empty() ? EventStatus::not_on_date
                   : above            ? EventStatus::always_above
                                      : EventStatus::always_below;
        continue;
      }
      const Refined r = date.refine(altitude_deg, first->u);
      e.status = r.settled ? EventStatus::found : EventStatus::unsettled;
      e.iterations = r.iterations;
      e.event_ut_hours = r.place.ut1_hours;
      e.event_time_hours = r.place.ut1_hours + d.zone_hours;
      e.event_day = EventDay::same;
      e.true_azimuth_deg = r.place.sight.zn_deg;
      e.computed_altitude_deg = r.place.sight.hc_deg;
      // The day's length from the refined crossings where they are the events.
      if (kind == EventKind::sun) first->u = r.place.ut1_hours;
    }
    if (kind == EventKind::sun) sunrise_level = crossings;
  }

  // Daylight: the runs of the date above the sunrise altitude.
  bool above = samples.front().s > sunrise_sine;
  double since = first_u, daylight = 0;
  for (const Crossing& c : sunrise_level) {
    const double at = std::clamp(c.u, first_u, last_u);
    if (above) daylight += at - since;
    since = at;
    above = c.rising;
  }
  if (above) daylight += last_u - since;
  out.daylight_duration_hours = daylight;
  return out;
}

ObserverSun observer_sun_at(const ObserverDay& d, double ut1_hours) {
  const HmsSum clock = add_seconds_to_hms({0, 0, 0}, ut1_hours * 3600);
  const ConvertedClocks clocks = convert_clocks(TimeScale::ut1, d.date.delta_t_seconds, clock.time);
  const CalendarDate& date = d.date.calendar_date;
  const TimeArguments t = compute_time_arguments(
      {date.year, date.month, date.day + clock.day_carry}, TimeScale::ut1, clocks);
  const SunPlace sun = sun_of_date(t, d.longitude_deg).sun;
  ObserverSun p;
  p.ut1_hours = ut1_hours;
  p.dec_deg = sun.sun_dec_deg;
  p.lha_deg = sun.sun_lha_deg;
  p.horizontal_parallax_deg = sun.sun_horizontal_parallax_deg;
  p.sight = sight_reduction({.lha_deg = p.lha_deg, .dec_deg = p.dec_deg, .lat_deg = d.latitude_deg},
                            below_pole_azimuth(d.latitude_deg));
  p.topocentric_deg = topocentric_altitude_deg(p.sight.hc_deg, p.horizontal_parallax_deg);
  return p;
}

AltitudeCrossings find_altitude_crossings(const ObserverDay& d, double altitude_deg,
                                          double overlap_hours) {
  const DateScan date = overlapping_date(d, overlap_hours);
  const double level = date.level_sine(altitude_deg);
  AltitudeCrossings out;
  out.above_at_start = date.samples().front().s > level;
  for (const Crossing& c : date.scan(level)) {
    const Refined r = date.refine(altitude_deg, c.u);
    out.crossings.push_back({.rising = c.rising,
                             .status = r.settled ? EventStatus::found : EventStatus::unsettled,
                             .ut1_hours = r.place.ut1_hours,
                             .true_azimuth_deg = r.place.sight.zn_deg,
                             .computed_altitude_deg = r.place.sight.hc_deg,
                             .iterations = r.iterations});
  }
  // Two crossings of a touch may refine past each other.
  std::stable_sort(out.crossings.begin(), out.crossings.end(),
                   [](const AltitudeCrossing& a, const AltitudeCrossing& b) {
                     return a.ut1_hours < b.ut1_hours;
                   });
  return out;
}

std::vector<ObserverTransit> find_transits(const ObserverDay& d, double overlap_hours) {
  const DateScan date = overlapping_date(d, overlap_hours);
  std::vector<ObserverTransit> out;
  const ObserverTransit& first = date.transit().transit;
  if (first.transit_ut_hours >= date.first_u() && first.transit_ut_hours <= date.last_u())
    out.push_back(first);
  for (const TransitFound& later : date.later_transits()) out.push_back(later.transit);
  return out;
}

}  // namespace velmorand
