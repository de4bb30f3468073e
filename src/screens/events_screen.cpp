#include "screens/events_screen.hpp"

#include "console/number_format.hpp"
#include "console/sexagesimal.hpp"
#include "screens/navigation_screen.hpp"
#include "screens/time_lines.hpp"

namespace velmorand {

namespace {

constexpr int value_column = 9;         // sign or day mark of the times
constexpr int explanation_column = 25;  // the explanations

}  // namespace

std::string_view place_text(double longitude_deg, double zone_hours) {
  return longitude_deg == 0 && zone_hours == 0 ? ", GMT" : ", LOCAL TIME";
}

void write_events_header(Screen& screen, const Observation& obs) {
  write_date_line(screen, " DATE = ", obs);
  write_latitude_line(screen, obs);
  write_longitude_line(screen, obs);
  write_zone_line(screen, obs);
  screen.write("   SUN MERIDIAN PASSAGE:");
  screen.end_line();
}

void write_passage_lines(Screen& screen, const MeridianPassage& p, std::string_view place) {
  for (int i = 1; i <= 2; ++i) {
    screen.write(" EQT  = ");
    write_signed_hms(screen, p.equation_of_time_hours[static_cast<std::size_t>(i)], 2, 1);
    screen.write(p.passage_labels[static_cast<std::size_t>(i)]);
    screen.end_line();
  }

  screen.write(" E-T  =");
  screen.move_to_column(value_column);
  write_signed_hms(screen, p.ephemeris_transit_hours, 2, 0);
  screen.move_to_column(explanation_column);
  screen.write("EPHEMERIS TRANSIT, GMT");
  screen.end_line();

  screen.write(" TRAN =");
  screen.move_to_column(value_column);
  write_signed_hms(screen, p.meridian_transit_hours, 2, 0);
  screen.write(" (");
  screen.write(p.transit_side);
  write_number_with_mask(screen, "##", p.computed_altitude_deg);
  screen.write(")");
  screen.move_to_column(explanation_column);
  screen.write("MERIDIAN TRANSIT");
  screen.write(place);
  screen.end_line();

  screen.write("   SUN RISE, SET AND TWILIGHT:");
  screen.end_line();
}

void write_event_line(Screen& screen, const EventResult& e, const EventTable& table,
                      std::string_view place) {
  const std::size_t k = static_cast<std::size_t>(e.event_index);
  if (e.always_text.empty()) {
    screen.write(e.event_direction == 1 ? table.morning_labels[k] : table.evening_labels[k]);
    screen.move_to_column(value_column);
    screen.write(e.event_day_flag == 1 ? "f" : e.event_day_flag == -1 ? "p" : " ");
    write_hms(screen, e.event_time_hours, 2, 0);
    screen.write(" (");
    write_number_with_mask(screen, "###", e.true_azimuth_deg);
    screen.write(")");
    screen.move_to_column(explanation_column);
    screen.write(table.event_names[k]);
    screen.write(" ");
    screen.write(e.event_word);
    screen.write(place);
    if (e.event_day_flag == 1)
      screen.write(", FOLLOWING DAY");
    else if (e.event_day_flag == -1)
      screen.write(", PREVIOUS DAY");
    screen.end_line();
  } else {
    screen.write(e.always_text);
    screen.move_to_column(explanation_column);
    screen.write(table.event_names[k]);
    screen.write(" ");
    screen.write(e.event_word);
    screen.end_line();
  }
}

void write_events_closing(Screen& screen, const EventsState& events, const Observation& obs) {
  screen.write(" DUR  =");
  screen.move_to_column(value_column);
  write_signed_hms(screen, events.search.daylight_duration_hours, 2, 0);
  screen.move_to_column(explanation_column);
  screen.write("DURATION OF DAYLIGHT, RISE TO SET");
  screen.end_line();

  screen.write(" T-O  =");
  screen.move_to_column(value_column);
  write_signed_hms(screen, events.time_offset_hours, 2, 0);
  screen.move_to_column(explanation_column);
  screen.write("TIME OFFSET, TIME ZONE ");
  write_number_plain(screen, obs.zone_hours);
  screen.write("& LONGITUDE ");
  write_dm(screen, obs.longitude_deg, 3, 1);
  screen.write(obs.lon_hemisphere);
  screen.end_line();

  screen.move_to_column(13);
  screen.write("+-:01 SECOND TIMES");
  screen.end_line();
}

}  // namespace velmorand
