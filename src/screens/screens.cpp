#include "screens/screens.hpp"

#include "screens/events_screen.hpp"
#include "screens/navigation_screen.hpp"
#include "screens/orientation_lines.hpp"
#include "screens/sun_report.hpp"
#include "screens/time_lines.hpp"

namespace velmorand {

void write_screen1(Screen& screen, const Observation& obs, const TimeArguments& time,
                   const Nutation& nutation, const SiderealTime& sidereal, const SunPlace& sun,
                   const SolarElements& elements) {
  screen.clear();
  write_date_line(screen, " DATE:", obs);
  write_clock_lines(screen, obs);
  write_julian_day_lines(screen, time);
  write_orientation_block(screen, nutation, sidereal, sun, obs);
  write_sun_block(screen, sun, elements.sun_distance_au);
}

void write_screen2(Screen& screen, const Observation& obs, ClockTime zone_time, const SunPlace& sun,
                   const SightReduction& observation_sight, const SiderealTime& sidereal,
                   const AltitudeCorrections& corrections) {
  screen.clear();
  write_navigation_screen(screen, obs, zone_time, sun, observation_sight, sidereal.gast_deg,
                          corrections);
}

void write_screen3(Screen& screen, const Observation& obs, const EventsState& events) {
  screen.clear();
  const std::string_view place = place_text(obs.longitude_deg, obs.zone_hours);
  write_events_header(screen, obs);
  write_passage_lines(screen, events.passage, place);
  for (const EventResult& e : events.search.events) write_event_line(screen, e, place);
  write_events_closing(screen, events, obs);
}

}  // namespace velmorand
