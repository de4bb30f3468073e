/*
 * Writes the lines of the rise, set and transit screen from results computed beforehand; the code
 * here only chooses marks, words and columns. The place text is worked out once by the caller and
 * handed to both the passage lines and the event lines, so that all of them name the same clock.
 * The order of calls matters: the header ends with the heading of the passage lines, and the
 * passage lines end with the heading of the event lines. The functions share nothing but the
 * screen, and each ends its last line so that the next can start on a new one.
 */
#include "screens/events_screen.hpp"

#include <array>

#include "screens/names.hpp"
#include "screens/navigation_screen.hpp"
#include "screens/time_lines.hpp"
#include "text/number_format.hpp"
#include "text/sexagesimal.hpp"

namespace velmorand {

namespace {

constexpr int value_column = 9;  // sign or day mark of the times

// The labels of the two equation-of-time lines, at 0 h and 12 h UT1 as the
// passage's equation_of_time_hours.
constexpr std::array<std::string_view, 2> passage_labels = {"     00 HR, GMT, MIDNIGHT",
                                                            "     12 HR, GMT, NOON"};

// The mark of a time's day before its digits: "f" following, "p" previous,
// a blank for the entered date.
std::string_view day_mark(EventDay day) {
  // The entered date gives a blank and not an empty text, so the digits after the mark keep their
  // column on every day.
  return day == EventDay::following ? "f" : day == EventDay::previous ? "p" : " ";
}

// The words after the explanation of a time on another day than the entered one.
std::string_view day_text(EventDay day) {
  // Empty for the entered date, so callers write it without a test. It follows the place text,
  // giving for example ", LOCAL TIME, FOLLOWING DAY".
  return day == EventDay::following  ? ", FOLLOWING DAY"
         : day == EventDay::previous ? ", PREVIOUS DAY"
                                     : "";
}

}  // namespace

std::string_view place_text(double longitude_deg, double zone_hours) {
  // Both values must be exactly 0: longitude 0 in zone 1 is already local time, and so is
  // longitude 0.1 in zone 0. A longitude of -0 compares equal to 0 and still counts as GMT.
  return longitude_deg == 0 && zone_hours == 0 ? ", GMT" : ", LOCAL TIME";
}

void write_events_header(Screen& screen, const PassResult& pass) {
  write_date_line(screen, " DATE = ", pass);
  write_latitude_line(screen, pass.input);
  write_longitude_line(screen, pass.input);
  write_zone_line(screen, pass);
  screen.write("   SUN MERIDIAN PASSAGE:");
  screen.end_line();
}

void write_passage_lines(Screen& screen, const MeridianPassage& p, std::string_view place) {
  // One index serves both arrays, so label 0 must stay with the value at 0 h and label 1 with the
  // value at 12 h.
  for (std::size_t i = 0; i < passage_labels.size(); ++i) {
    screen.write(" EQT  = ");
    write_signed_hms(screen, p.equation_of_time_hours[i], 2, 1);
    screen.write(passage_labels[i]);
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
  if (p.transit_day == EventDay::same) {
    write_signed_hms(screen, p.meridian_transit_hours, 2, 0);
  } else {
    // A transit of a neighbouring day lies in 0..24 on that day: its day
    // mark stands where the sign would.
    screen.write(day_mark(p.transit_day));
    write_hms(screen, p.meridian_transit_hours, 2, 0);
  }
  screen.write(" (");
  // The side letter and the whole degrees stand together: an altitude of 62.4 to the south prints
  // as "(s62)".
  screen.write(p.transit_side == Hemisphere::south ? "s" : "n");
  write_number_with_mask(screen, "##", p.computed_altitude_deg);
  screen.write(")");
  screen.move_to_column(explanation_column);
  screen.write("MERIDIAN TRANSIT");
  screen.write(place);
  screen.write(day_text(p.transit_day));
  screen.end_line();

  screen.write("   SUN RISE, SET AND TWILIGHT:");
  screen.end_line();
}

void write_event_line(Screen& screen, const EventResult& e, std::string_view place) {
  // Kind and direction together pick one table row. It is looked up before the status is tested
  // because both branches print its name and word.
  const EventKindRow& row = event_kinds[event_index(e.kind, e.event_direction)];
  // The time, azimuth and day are read only for a status that has a time; without one the status
  // text takes the place of the label and the digits, and no place or day is named.
  if (has_time(e.status)) {
    screen.write(row.label);
    screen.move_to_column(value_column);
    screen.write(day_mark(e.event_day));
    write_hms(screen, e.event_time_hours, 2, 0);
    screen.write(" (");
    write_number_with_mask(screen, "###", e.true_azimuth_deg);
    screen.write(")");
    screen.move_to_column(explanation_column);
    screen.write(row.event_name);
    screen.write(" ");
    screen.write(row.event_word);
    screen.write(place);
    screen.write(day_text(e.event_day));
    screen.end_line();
  } else {
    // NOT THIS DAY is the fallback for a status without a time that is neither of the two tested,
    // so a status added to the enum would print as this.
    screen.write(e.status == EventStatus::always_below   ? " ALWAYS BELOW"
                 : e.status == EventStatus::always_above ? " ALWAYS ABOVE"
                                                         : " NOT THIS DAY");
    screen.move_to_column(explanation_column);
    screen.write(row.event_name);
    screen.write(" ");
    screen.write(row.event_word);
    screen.end_line();
  }
}

void write_events_closing(Screen& screen, const PassResult& pass) {
  const EventsResult& events = pass.events;
  const double longitude_deg = pass.input.longitude_deg;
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
  // The zone and the longitude are printed inside the explanation, as given by the pass; the
  // offset itself is not recomputed from them here.
  write_number_plain(screen, pass.zone_hours);
  screen.write("& LONGITUDE ");
  write_dm(screen, longitude_deg, 3, 1);
  screen.write(longitude_letter(longitude_deg));
  screen.end_line();

  screen.move_to_column(13);
  screen.write("+-:01 SECOND TIMES");
  screen.end_line();
}

}  // namespace velmorand
