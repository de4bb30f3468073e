#include "navigation/almanac.hpp"

#include "navigation/observer_events.hpp"
#include "sun/sun_of_date.hpp"

namespace velmorand {

namespace {

// The observer's transit, events and daylight in place of the screens' own:
// TRAN with its altitude, side and day mark (the equations of time and E-T,
// the Greenwich meridian's, stay), the eight events and DUR.
void take_observer_events(EventsResult& e, const ObserverEvents& found) {
  MeridianPassage& p = e.passage;
  p.meridian_transit_hours = found.transit.transit_zone_hours;
  p.transit_day = found.transit.transit_day;
  p.computed_altitude_deg = found.transit.computed_altitude_deg;
  p.true_azimuth_deg = found.transit.true_azimuth_deg;
  p.transit_side = found.transit.transit_side;
  EventSearchResult& s = e.search;
  s.events = found.events;
  const EventResult& rise = s.events[event_index(EventKind::sun, EventDirection::morning)];
  const EventResult& set = s.events[event_index(EventKind::sun, EventDirection::evening)];
  s.sunrise_ut_hours = rise.event_ut_hours;
  s.sunset_ut_hours = set.event_ut_hours;
  s.daylight_duration_hours = found.daylight_duration_hours;
}

}  // namespace

PassOutcome compute_pass(const PassInput& input, const PassCarry& carry,
                         const PassSettings& settings) {
  PassOutcome out;
  PassResult& r = out.result;
  r.input = input;
  const PassInput& o = r.input;

  // The clock of the scale that was not typed, then the time arguments.
  r.clocks = convert_clocks(o.time_scale, o.delta_t_seconds, o.clock);
  r.time = compute_time_arguments(o.date, o.time_scale, r.clocks);
  const TimeArguments& t = r.time;
  r.zone_hours = zone_in_force_hours(o.zone);
  r.date_jd = julian_day(o.date, 0).jd;
  r.weekday_index = weekday_index(r.date_jd);

  // The observer's instant: nutation, sidereal time, the Sun's place, its
  // sight reduction, the altitude corrections and the zone time.
  const SunOfDate of_date = sun_of_date(t, o.longitude_deg);
  r.nutation = of_date.nutation;
  r.sidereal = of_date.sidereal;
  r.elements = of_date.elements;
  r.sun = of_date.sun;
  r.observer_altitude = sight_reduction(
      {.lha_deg = r.sun.sun_lha_deg, .dec_deg = r.sun.sun_dec_deg, .lat_deg = o.latitude_deg},
      carry.true_azimuth_deg);
  const SunDisc disc{.semidiameter_deg = r.sun.sun_semidiameter_deg,
                     .horizontal_parallax_deg = r.sun.sun_horizontal_parallax_deg};
  r.corrections = compute_altitude_corrections(r.observer_altitude.hc_deg, disc);
  if (o.sextant) r.sextant_sight = reduce_sextant_sight(*o.sextant, disc, r.observer_altitude);
  r.zone_time = compute_zone_time(r.clocks.ut1, r.zone_hours);

  // The day: the time offset, the meridian passage and the eight events.
  EventsResult& e = r.events;
  e.time_offset_hours = time_offset_hours(o.longitude_deg, r.zone_hours);
  const EventPlace place{.date = {.calendar_date = o.date, .delta_t_seconds = o.delta_t_seconds},
                         .latitude_deg = o.latitude_deg,
                         .time_offset_hours = e.time_offset_hours};
  e.passage = compute_meridian_passage(place, r.observer_altitude.zn_deg);
  if (settings.event_method == EventMethod::observer) {
    take_observer_events(e, find_observer_events({.date = place.date,
                                                  .latitude_deg = o.latitude_deg,
                                                  .longitude_deg = o.longitude_deg,
                                                  .zone_hours = r.zone_hours}));
    // Nothing of the observer's events depends on a pass before: the carry
    // goes on as it came, so that every pass of the run is worked from its
    // observation alone (the first pass's carry, 0, throughout the run).
    out.carry = carry;
    e.search.previous_event_time_hours = carry.previous_event_time_hours;
    return out;
  }
  e.search = run_event_search(place, {.previous_event_time_hours = carry.previous_event_time_hours,
                                      .previous_zn_deg = e.passage.true_azimuth_deg});

  out.carry.true_azimuth_deg = e.search.events.back().true_azimuth_deg;
  out.carry.previous_event_time_hours = e.search.previous_event_time_hours;
  return out;
}

}  // namespace velmorand
