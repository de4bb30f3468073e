#include "app/pass.hpp"

#include "app/dialog.hpp"
#include "console/entry_fields.hpp"
#include "screens/screens.hpp"

namespace velmorand {

namespace {

EventDate event_date(const Observation& o) {
  return {o.obs_year, o.obs_month, o.obs_day, o.delta_t_seconds};
}

}  // namespace

void compute_time_block(AlmanacState& s) {
  Observation& o = s.observation;
  const TimeScale typed = time_scale_of(o.time_scale);
  ConvertedClocks clocks = convert_clocks(typed, o.delta_t_seconds, o.ut1, o.tdt);
  o.ut1 = clocks.ut1;
  o.tdt = clocks.tdt;
  s.clock_day_carry = clocks.clock_day_carry;
  s.time = compute_time_arguments(o.obs_year, o.obs_month, o.obs_day, typed, o.ut1, o.tdt,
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
  s.observation_sight =
      sight_reduction(s.sun.sun_lha_deg, s.sun.sun_dec_deg, o.latitude_deg, s.true_azimuth_deg);
  s.computed_altitude_deg = s.observation_sight.hc_deg;
  s.true_azimuth_deg = s.observation_sight.zn_deg;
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

void compute_event_block(AlmanacState& s) {
  const Observation& o = s.observation;
  s.events.search =
      run_event_search(event_date(o), o.latitude_deg, s.events.time_offset_hours, s.event_table,
                       s.events.previous_event_time_hours, s.true_azimuth_deg);
  const EventResult& last = s.events.search.events.back();
  s.events.previous_event_time_hours = s.events.search.previous_event_time_hours;
  s.computed_altitude_deg = last.computed_altitude_deg;
  s.true_azimuth_deg = last.true_azimuth_deg;
}

void compute_pass(AlmanacState& s) {
  compute_time_block(s);
  compute_observation(s);
  compute_meridian_block(s);
  compute_event_block(s);
}

void write_screen1(Screen& screen, const AlmanacState& s) {
  write_screen1(screen, s.observation, s.time, s.nutation, s.sidereal, s.sun, s.elements);
}

void write_screen2(Screen& screen, const AlmanacState& s) {
  write_screen2(screen, s.observation, s.zone_time, s.sun, s.observation_sight, s.sidereal,
                s.corrections);
}

void write_screen3(Screen& screen, const AlmanacState& s) {
  write_screen3(screen, s.observation, s.events);
}

bool run_pass(Console& console, AlmanacState& s) {
  Screen& screen = console.screen();
  run_observation_dialog(console, s.observation, s.dialog);
  compute_pass(s);

  write_screen1(screen, s);
  screen.end_line();
  continue_wait(console, "  PRESS 'Y' TO CONTINUE");

  write_screen2(screen, s);
  screen.end_line();
  continue_wait(console, "   PRESS 'Y' TO CONTINUE");

  write_screen3(screen, s);
  screen.end_line();
  return do_again_wait(console, "   PRESS 'Y' TO DO AGAIN, OR 'N' TO QUIT");
}

}  // namespace velmorand
