#include "screens/screens.hpp"

#include "screens/events_screen.hpp"
#include "screens/navigation_screen.hpp"
#include "screens/orientation_lines.hpp"
#include "screens/sight_screen.hpp"
#include "screens/sun_report.hpp"
#include "screens/time_lines.hpp"

namespace velmorand {

void write_screen1(Screen& screen, const PassResult& pass) {
  const Observation& obs = pass.observation;
  screen.clear();
  write_date_line(screen, " DATE:", obs);
  write_clock_lines(screen, obs);
  write_julian_day_lines(screen, pass.time);
  write_orientation_block(screen, pass.nutation, pass.sidereal, pass.sun, obs);
  write_sun_block(screen, pass.sun, pass.elements.sun_distance_au);
}

void write_screen2(Screen& screen, const PassResult& pass) {
  screen.clear();
  write_navigation_screen(screen, pass.observation, pass.zone_time, pass.sun,
                          pass.observation_sight, pass.sidereal.gast_deg, pass.corrections);
}

void write_sight_screen(Screen& screen, const PassResult& pass) {
  if (!pass.sextant_sight) return;
  screen.clear();
  write_sight_screen(screen, pass.observation, *pass.sextant_sight);
}

void write_screen3(Screen& screen, const PassResult& pass) {
  const Observation& obs = pass.observation;
  const EventsResult& events = pass.events;
  screen.clear();
  const std::string_view place = place_text(obs.longitude_deg, obs.zone_hours);
  write_events_header(screen, obs);
  write_passage_lines(screen, events.passage, place);
  for (const EventResult& e : events.search.events) write_event_line(screen, e, place);
  write_events_closing(screen, events, obs);
}

}  // namespace velmorand
