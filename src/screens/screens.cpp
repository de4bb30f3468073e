/*
 * Puts whole screens together from the block writers, all fed from one finished pass. The order of
 * the calls is the order of the lines, and the clear has to come first, or it would wipe what was
 * just written.
 */
#include "screens/screens.hpp"

#include "screens/events_screen.hpp"
#include "screens/navigation_screen.hpp"
#include "screens/orientation_lines.hpp"
#include "screens/sight_screen.hpp"
#include "screens/sun_report.hpp"
#include "screens/time_lines.hpp"

namespace velmorand {

void write_screen1(Screen& screen, const PassResult& pass) {
  screen.clear();
  write_date_line(screen, " DATE:", pass);
  write_clock_lines(screen, pass);
  write_julian_day_lines(screen, pass.time);
  write_orientation_block(screen, pass.nutation, pass.sidereal, pass.sun, pass.input.longitude_deg);
  write_sun_block(screen, pass.sun, pass.elements.sun_distance_au);
}

void write_screen2(Screen& screen, const PassResult& pass) {
  screen.clear();
  write_navigation_screen(screen, pass);
}

void write_sight_screen(Screen& screen, const PassResult& pass) {
  // Tested before the clear, so a pass without a sextant sight leaves the screen before it
  // standing.
  if (!pass.sextant_sight) return;
  screen.clear();
  // The third argument selects the overload that writes the lines, so this is no recursion.
  write_sight_screen(screen, pass, *pass.sextant_sight);
}

void write_screen3(Screen& screen, const PassResult& pass) {
  screen.clear();
  const std::string_view place = place_text(pass.input.longitude_deg, pass.zone_hours);
  write_events_header(screen, pass);
  write_passage_lines(screen, pass.events.passage, place);
  for (const EventResult& e : pass.events.search.events) write_event_line(screen, e, place);
  write_events_closing(screen, pass);
}

}  // namespace velmorand
