#include "navigation/events.hpp"

#include <cmath>
#include <cstddef>

#include "navigation/sight_reduction.hpp"
#include "sun/event_sidereal_time.hpp"
#include "sun/solar_series.hpp"
#include "sun/sun_place.hpp"
#include "timescales/angles.hpp"
#include "timescales/constants.hpp"
#include "timescales/julian_day.hpp"

namespace velmorand {

namespace {

// Two successive trial times closer than 0.1 second (in hours) end the search.
constexpr double event_convergence_hours = 1.0 / 36000;

// Morning events start from 6 h UT1, evening events from 18 h.
constexpr double morning_start_day_fraction = 6.0 / 24;
constexpr double evening_start_day_fraction = 0.75;

// The Julian day of 0 h of the entered date. julian_day adds the day fraction
// last, so this plus a fraction is the very double julian_day gives for it.
double date_julian_day(const EventDate& date) {
  return julian_day(date.calendar_date, 0).jd;
}

// sun_at_trial_instant with the Julian day of the date already known.
TrialSun sun_at(const EventDate& date, double date_jd, double ut1_day_fraction) {
  TrialSun s;
  const double f = ut1_day_fraction;
  s.ut1_day_fraction = f;
  s.tdt_day_fraction = f + date.delta_t_seconds / seconds_per_day;
  s.jd_ut1 = date_jd + f;
  s.jde = date_jd + s.tdt_day_fraction;
  s.gast_deg = apparent_sidereal_time_at(s.jd_ut1, s.jde);

  const SolarSeries series = solar_position_series(s.jde);
  s.event_apparent_longitude_deg = series.apparent_longitude_deg;
  s.series_obliquity_deg = series.obliquity_deg;

  const double lam = s.event_apparent_longitude_deg / deg_per_rad;
  const double eps = s.series_obliquity_deg / deg_per_rad;
  // Right ascension (hours) and declination (degrees) of the apparent Sun.
  s.event_sun_ra_hours =
      normalize_degrees(full_circle_arctangent(std::cos(eps) * std::sin(lam), std::cos(lam)) *
                        deg_per_rad) /
      15;
  s.event_sun_dec_deg = arcsine(std::sin(eps) * std::sin(lam)) * deg_per_rad;
  s.event_sun_gha_deg = normalize_degrees(s.gast_deg - 15 * s.event_sun_ra_hours);

  // Equation of time, minutes: 4 min per degree of the Sun's Greenwich hour
  // angle beyond that of the mean Sun (720 - 1440 f minutes), folded into
  // -20..+20 by one whole day.
  s.event_equation_of_time_min = fold_equation_of_time(4 * s.event_sun_gha_deg + (720 - 1440 * f));
  return s;
}

}  // namespace

TrialSun sun_at_trial_instant(const EventDate& date, double ut1_day_fraction) {
  return sun_at(date, date_julian_day(date), ut1_day_fraction);
}

double time_offset_hours(double longitude_deg, double zone_hours) {
  // Four minutes of time per degree of longitude.
  return (-4 * longitude_deg + 60 * zone_hours) / 60;
}

namespace {

// The running values of a search, carried from one event to the next.
struct SearchCarry {
  double day_fraction = 0;               // the next trial instant, fraction of the UT1 day
  double previous_event_time_hours = 0;  // the trial time of the last iteration
  double true_azimuth_deg = 0;           // Zn of the last sight reduction
  // The Sun at the latest trial instant. An event that has settled leaves its
  // last trial time as the next event's first, so that trial is not computed
  // twice.
  TrialSun sun;
  bool have_sun = false;
};

// What the iteration of one event ends with.
struct Settled {
  double arc_deg = 0;     // hour angle of the event, with the sign of the direction
  double time_hours = 0;  // UT1 at the Greenwich meridian
  EventStatus status = EventStatus::found;
  int iterations = 0;
};

// The latitude and the event's zenith distance z0, as the iteration uses them.
struct EventGeometry {
  double sin_lat = 0;
  double cos_lat = 0;
  double cos_z0 = 0;
};

// Fixed-point iteration on the time of day for the zenith distance of the
// geometry: the Sun's declination and equation of time at the trial instant
// give the hour angle at which its centre reaches the zenith distance, and so
// the next trial time; the hour angle is east of the meridian in the morning,
// west in the evening.
Settled iterate_event(const EventDate& date, double date_jd, const EventGeometry& g,
                      EventDirection direction, SearchCarry& c) {
  const double sign = direction == EventDirection::morning ? 1 : -1;
  const double sin_lat = g.sin_lat;
  const double cos_lat = g.cos_lat;
  const double cos_z0 = g.cos_z0;
  Settled out;
  for (;;) {
    ++out.iterations;
    if (!c.have_sun || c.sun.ut1_day_fraction != c.day_fraction) {
      c.sun = sun_at(date, date_jd, c.day_fraction);
      c.have_sun = true;
    }
    const double dec_rad = c.sun.event_sun_dec_deg / deg_per_rad;
    // cos t = (cos z0 - sin dec sin lat) / (cos lat |cos dec|).
    const double cos_arc =
        (cos_z0 - std::sin(dec_rad) * sin_lat) / (cos_lat * std::fabs(std::cos(dec_rad)));
    out.status = EventStatus::found;
    if (cos_arc >= 1) out.status = EventStatus::always_below;
    if (cos_arc <= -1) out.status = EventStatus::always_above;
    out.arc_deg = arccosine(limit_inverse_trig_argument(cos_arc)) * deg_per_rad * sign;
    // UT1 at which the Sun's Greenwich hour angle is -arc: 12 h less the
    // equation of time less the arc at 4 minutes per degree.
    out.time_hours = ((0 - out.arc_deg) * 4 - c.sun.event_equation_of_time_min + 720) / 60;
    if (std::fabs(out.time_hours - c.previous_event_time_hours) >= event_convergence_hours) {
      c.previous_event_time_hours = out.time_hours;
      c.day_fraction = out.time_hours / 24;
      // A search that has not settled after the last allowed iteration is
      // finished with its latest time; an event with a time is then
      // unsettled (an always status stays what its last iteration gave).
      if (out.iterations < max_event_iterations) continue;
      if (out.status == EventStatus::found) out.status = EventStatus::unsettled;
    }
    return out;
  }
}

// Zone time of an event, moved into the day by one day at most; exactly 24 stays.
void set_zone_time(EventResult& e, double ut_hours, double time_offset) {
  e.event_time_hours = ut_hours + time_offset;
  e.event_day = EventDay::same;
  if (e.event_time_hours > 24) {
    e.event_time_hours -= 24;
    e.event_day = EventDay::following;
  }
  if (e.event_time_hours < 0) {
    e.event_time_hours += 24;
    e.event_day = EventDay::previous;
  }
}

}  // namespace

double day_offset(EventDay day) {
  return day == EventDay::following ? 1 : day == EventDay::previous ? -1 : 0;
}

EventSearchResult run_event_search(const EventPlace& place, const EventSearchStart& start) {
  EventSearchResult out;
  const EventDate& date = place.date;
  const double latitude_deg = place.latitude_deg;
  const double lat_rad = latitude_deg / deg_per_rad;
  EventGeometry geometry;
  geometry.sin_lat = std::sin(lat_rad);
  geometry.cos_lat = std::cos(lat_rad);
  const double date_jd = date_julian_day(date);
  SearchCarry carry;
  carry.day_fraction = morning_start_day_fraction;
  carry.previous_event_time_hours = start.previous_event_time_hours;
  carry.true_azimuth_deg = start.previous_zn_deg;

  for (std::size_t n = 0; n < out.events.size(); ++n) {
    const EventKindRow& row = event_kinds[n];
    EventResult& e = out.events[n];
    e.event_direction = row.direction;
    e.kind = row.kind;
    // The evening events start from 18 h.
    if (n > 0 && row.direction != event_kinds[n - 1].direction)
      carry.day_fraction = evening_start_day_fraction;

    const double z0_rad = row.event_zenith_deg / deg_per_rad;
    geometry.cos_z0 = std::cos(z0_rad);
    const Settled settled = iterate_event(date, date_jd, geometry, e.event_direction, carry);
    e.status = settled.status;
    e.iterations = settled.iterations;
    e.event_ut_hours = settled.time_hours;

    // Azimuth at the event: the morning arc as an eastern hour angle above
    // 360, the evening arc as a western one below 0.
    const double lha_deg = settled.arc_deg >= 0 ? 360 + settled.arc_deg : settled.arc_deg;
    const AltitudeAzimuth sight = sight_reduction(
        {.lha_deg = lha_deg, .dec_deg = carry.sun.event_sun_dec_deg, .lat_deg = latitude_deg},
        carry.true_azimuth_deg);
    carry.true_azimuth_deg = sight.zn_deg;
    e.computed_altitude_deg = sight.hc_deg;
    e.true_azimuth_deg = sight.zn_deg;

    if (n == event_index(EventKind::sun, EventDirection::morning))
      out.sunrise_ut_hours = settled.time_hours;
    if (n == event_index(EventKind::sun, EventDirection::evening))
      out.sunset_ut_hours = settled.time_hours;
    set_zone_time(e, settled.time_hours, place.time_offset_hours);
  }

  out.previous_event_time_hours = carry.previous_event_time_hours;
  out.daylight_duration_hours = out.sunset_ut_hours - out.sunrise_ut_hours;
  if (out.daylight_duration_hours > 24) out.daylight_duration_hours = 24;
  return out;
}

MeridianPassage compute_meridian_passage(const EventPlace& place, double previous_zn_deg) {
  MeridianPassage p;
  p.passage_hours = {0, 12};

  TrialSun sun;
  const double date_jd = date_julian_day(place.date);
  for (std::size_t k = 0; k < p.passage_hours.size(); ++k) {
    sun = sun_at(place.date, date_jd, p.passage_hours[k] / 24);
    p.equation_of_time_hours[k] = sun.event_equation_of_time_min / 60;
  }
  // Transit at Greenwich: 12 h UT1 less the equation of time at noon; then in
  // zone time. Neither is brought into 0..24.
  p.equation_of_time_noon_hours = p.equation_of_time_hours[1];
  p.ephemeris_transit_hours = 12 - p.equation_of_time_noon_hours;
  p.meridian_transit_hours = p.ephemeris_transit_hours + place.time_offset_hours;

  // Altitude and side of the Sun on the meridian, with the declination of 12 h.
  const AltitudeAzimuth sight = sight_reduction(
      {.lha_deg = 0, .dec_deg = sun.event_sun_dec_deg, .lat_deg = place.latitude_deg},
      previous_zn_deg);
  p.computed_altitude_deg = sight.hc_deg;
  p.true_azimuth_deg = sight.zn_deg;
  p.transit_side =
      p.true_azimuth_deg > 90 && p.true_azimuth_deg < 270 ? Hemisphere::south : Hemisphere::north;
  return p;
}

}  // namespace velmorand
