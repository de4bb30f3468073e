#include "app/pass.hpp"

#include "app/dialog.hpp"
#include "console/entry_fields.hpp"
#include "navigation/sight_reduction.hpp"
#include "screens/events_screen.hpp"
#include "screens/navigation_screen.hpp"
#include "screens/orientation_lines.hpp"
#include "screens/screens.hpp"
#include "screens/sun_report.hpp"
#include "screens/time_lines.hpp"

namespace velmorand {

namespace {

EventDate event_date(const Observation& o) {
  return {o.obs_year, o.obs_month, o.obs_day, o.delta_t_seconds};
}

}  // namespace

void compute_time_block(AlmanacState& s) {
  Observation& o = s.observation;
  ConvertedClocks clocks = convert_clocks(o.time_scale, o.delta_t_seconds, o.ut1, o.tdt);
  o.ut1 = clocks.ut1;
  o.tdt = clocks.tdt;
  s.clock_day_carry = clocks.clock_day_carry;
  s.time = compute_time_arguments(o.obs_year, o.obs_month, o.obs_day, o.time_scale, o.ut1, o.tdt,
                                  s.clock_day_carry);
}

void compute_observation(AlmanacState& s) {
  const Observation& o = s.observation;
  const TimeArguments& t = s.time;
  s.nutation = compute_nutation(t.centuries_tdt);
  s.sidereal =
      compute_sidereal_time(t.days_ut1, t.centuries_ut1, s.nutation.nutation_longitude_arcsec,
                            s.nutation.true_obliquity_deg, o.longitude_deg);
  s.elements = compute_solar_elements(t.days_tdt, t.centuries_tdt);
  s.series = solar_position_series(t.jde);
  s.sun = compute_sun_place(s.series.true_longitude_deg, s.elements.sun_distance_au,
                            s.nutation.nutation_longitude_arcsec, s.nutation.true_obliquity_deg,
                            s.sidereal.gast_deg, t.ut1_day_fraction, o.longitude_deg);
  SightReduction sight =
      sight_reduction(s.sun.sun_lha_deg, s.sun.sun_dec_deg, o.latitude_deg, s.true_azimuth_deg);
  s.computed_altitude_deg = sight.hc_deg;
  s.true_azimuth_deg = sight.zn_deg;
  s.observation_sight = sight;
  s.corrections = compute_altitude_corrections(
      s.computed_altitude_deg, s.sun.sun_horizontal_parallax_deg, s.sun.sun_semidiameter_deg);
  s.zone_time = compute_zone_time(o.ut1, o.zone_hours);
}

void compute_meridian_block(AlmanacState& s) {
  const Observation& o = s.observation;
  s.event_table = prepare_event_table();
  s.events.time_offset_hours = time_offset_hours(o.longitude_deg, o.zone_hours);
  s.events.passage = compute_meridian_passage(event_date(o), o.latitude_deg,
                                              s.events.time_offset_hours, s.true_azimuth_deg);
  s.computed_altitude_deg = s.events.passage.computed_altitude_deg;
  s.true_azimuth_deg = s.events.passage.true_azimuth_deg;
}

void compute_event_block(AlmanacState& s, const std::function<void(const EventResult&)>& on_event) {
  const Observation& o = s.observation;
  s.events.search = run_event_search(event_date(o), o.latitude_deg, s.events.time_offset_hours,
                                     s.event_table, s.events.previous_event_time_hours,
                                     s.true_azimuth_deg, s.computed_altitude_deg, on_event);
}

void compute_pass(AlmanacState& s) {
  compute_time_block(s);
  compute_observation(s);
  compute_meridian_block(s);
  compute_event_block(s, [](const EventResult&) {});
}

void write_screen1(Screen& screen, const AlmanacState& s) {
  write_screen1(screen, s.observation, s.time, s.nutation, s.sidereal, s.sun, s.elements);
}

void write_screen2(Screen& screen, const AlmanacState& s) {
  write_screen2(screen, s.observation, s.zone_time, s.sun, s.observation_sight, s.sidereal,
                s.corrections);
}

void write_screen3(Screen& screen, const AlmanacState& s) {
  write_screen3(screen, s.observation, s.event_table, s.events);
}

bool run_pass(Console& console, AlmanacState& s) {
  Screen& screen = console.screen();
  run_observation_dialog(console, s.observation, s.dialog);

  // Screen 1: the date line, then the clock conversion, the clock lines, the
  // time arguments and the Julian-day lines, then everything else of the pass.
  screen.clear();
  write_date_line(screen, " DATE:", s.observation);
  compute_time_block(s);
  write_clock_lines(screen, s.observation);
  write_julian_day_lines(screen, s.time);
  compute_observation(s);
  write_orientation_block(screen, s.nutation, s.sidereal, s.sun, s.observation);
  write_sun_block(screen, s.sun, s.elements.sun_distance_au);
  screen.end_line();
  continue_wait(console, "  PRESS 'Y' TO CONTINUE");
  screen.clear();

  write_navigation_screen(screen, s.observation, s.zone_time, s.sun, s.observation_sight,
                          s.sidereal.gast_deg, s.corrections);
  screen.end_line();
  continue_wait(console, "   PRESS 'Y' TO CONTINUE");

  // Screen 3: each event line is written as soon as its event is found.
  s.event_table = prepare_event_table();
  screen.clear();
  write_events_header(screen, s.observation);
  compute_meridian_block(s);
  const std::string_view place = place_text(s.observation.longitude_deg, s.observation.zone_hours);
  write_passage_lines(screen, s.events.passage, place);
  compute_event_block(
      s, [&](const EventResult& e) { write_event_line(screen, e, s.event_table, place); });
  write_events_closing(screen, s.events, s.observation);
  screen.end_line();
  return do_again_wait(console, "   PRESS 'Y' TO DO AGAIN, OR 'N' TO QUIT");
}

}  // namespace velmorand
