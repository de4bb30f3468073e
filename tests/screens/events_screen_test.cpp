// The words of screen 3's event and transit lines, from the values of the
// results: direction, status, day and side.
#include "screens/events_screen.hpp"

#include <gtest/gtest.h>

#include "support/observation_fixture.hpp"

namespace velmorand::test {
namespace {

// The Screen is new on each call, so the string holds this one event's line and nothing left from
// an earlier case, with the newline that ends it.
std::string event_line(const EventResult& e, std::string_view place) {
  Screen screen;
  write_event_line(screen, e, place);
  return screen.take();
}

// Event kinds by their number in the search's half-day, 1 (the Sun) .. 4.
EventKind kind(int number) {
  // The cast relies on EventKind's enumerators running from 0 in the order Sun, civil, nautical,
  // astronomical; reordering them would pair the cases below with the wrong labels.
  return static_cast<EventKind>(number - 1);
}

EventResult event(EventDirection direction, int number, EventStatus status, EventDay day,
                  double hours, double azimuth) {
  EventResult e;
  e.event_direction = direction;
  e.kind = kind(number);
  e.status = status;
  e.event_day = day;
  e.event_time_hours = hours;
  e.true_azimuth_deg = azimuth;
  return e;
}

TEST(EventLine, LabelsWordsDayMarksAndAlwaysTexts) {
  constexpr auto morning = EventDirection::morning, evening = EventDirection::evening;
  constexpr auto found = EventStatus::found;
  struct Case {
    EventResult e;
    const char* place;
    const char* line;
  };
  // Hours become H:MM:SS and azimuths whole degrees: 0.14643888 h is 527.18 s, shown as 0:08:47,
  // and 300.6 shows as 301. The "f" or "p" stands in the column before the hours. The ALWAYS and
  // NOT THIS DAY lines carry no time, azimuth, place or day, even when the event's day is the
  // following one.
  const Case cases[] = {
      {event(morning, 1, found, EventDay::same, 6.5, 89.4), ", LOCAL TIME",
       " RISE =   6:30:00 ( 89) SUN RISE, LOCAL TIME\n"},
      {event(evening, 1, found, EventDay::following, 0.5, 300.6), ", GMT",
       " SET  = f 0:30:00 (301) SUN SET, GMT, FOLLOWING DAY\n"},
      {event(morning, 2, found, EventDay::previous, 23.25, 45), ", LOCAL TIME",
       " CIVI = p23:15:00 ( 45) CIVIL TWILIGHT BEGIN, LOCAL TIME, PREVIOUS DAY\n"},
      {event(evening, 3, found, EventDay::same, 19, 281), ", GMT",
       " NAUT =  19:00:00 (281) NAUTICAL TWILIGHT END, GMT\n"},
      {event(morning, 4, EventStatus::always_above, EventDay::same, 0, 0), ", GMT",
       " ALWAYS ABOVE           ASTRONOMICAL TWILIGHT BEGIN\n"},
      {event(evening, 1, EventStatus::always_below, EventDay::following, 0, 0), ", GMT",
       " ALWAYS BELOW           SUN SET\n"},
      {event(evening, 1, EventStatus::not_on_date, EventDay::same, 0, 0), ", LOCAL TIME",
       " NOT THIS DAY           SUN SET\n"},
      // Unsettled: its time, day mark and azimuth exactly as a found one's.
      {event(evening, 4, EventStatus::unsettled, EventDay::following, 0.14643888, 180.26), ", GMT",
       " ASTR = f 0:08:47 (180) ASTRONOMICAL TWILIGHT END, GMT, FOLLOWING DAY\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(event_line(c.e, c.place), c.line);
}

// The text is GMT only when both arguments are zero, negative zero included; either one being
// nonzero, even by 0.1, makes it local time.
TEST(EventLine, PlaceText) {
  EXPECT_EQ(place_text(0, 0), ", GMT");
  EXPECT_EQ(place_text(-0.0, 0), ", GMT");
  EXPECT_EQ(place_text(0, 1), ", LOCAL TIME");
  EXPECT_EQ(place_text(0.1, 0), ", LOCAL TIME");
}

TEST(PassageLines, TransitSideAndLabels) {
  MeridianPassage p;
  p.passage_hours = {0, 12};
  // -7.5 / 60 h is 7 min 30 s with the sign kept, and 16.25 / 60 h is 16 min 15 s.
  p.equation_of_time_hours = {-7.5 / 60, 16.25 / 60};
  p.ephemeris_transit_hours = 12.125;
  p.meridian_transit_hours = 12.125;
  p.computed_altitude_deg = 50.4;
  p.transit_side = Hemisphere::north;
  Screen screen;
  write_passage_lines(screen, p, ", GMT");
  const std::vector<std::string> lines = lines_of(screen.take());
  // Stops the test here if lines are lacking, before the indexing below reads past the end.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], " EQT  = - 0:07:30.0     00 HR, GMT, MIDNIGHT");
  EXPECT_EQ(lines[1], " EQT  =   0:16:15.0     12 HR, GMT, NOON");
  EXPECT_EQ(lines[3], " TRAN =  12:07:30 (n50) MERIDIAN TRANSIT, GMT");
  p.transit_side = Hemisphere::south;
  // The same Screen is written again, so index 3 is the new transit line only because take() left
  // the screen empty.
  write_passage_lines(screen, p, ", LOCAL TIME");
  EXPECT_EQ(lines_of(screen.take())[3], " TRAN =  12:07:30 (s50) MERIDIAN TRANSIT, LOCAL TIME");
  // A transit of a neighbouring day: its mark in the sign's place, its day
  // after the place, as the events show theirs; a negative time keeps its sign.
  struct Case {
    double hours;
    EventDay day;
    const char* line;
  };
  // 0.0025 h is 9 s, and 23.995 h is 18 s short of midnight, 23:59:42.
  const Case cases[] = {
      {0.0025, EventDay::following,
       " TRAN = f 0:00:09 (s50) MERIDIAN TRANSIT, LOCAL TIME, FOLLOWING DAY"},
      {23.995, EventDay::previous,
       " TRAN = p23:59:42 (s50) MERIDIAN TRANSIT, LOCAL TIME, PREVIOUS DAY"},
      {-0.5, EventDay::same, " TRAN = - 0:30:00 (s50) MERIDIAN TRANSIT, LOCAL TIME"},
  };
  for (const Case& c : cases) {
    // Only the meridian transit moves; the ephemeris transit stays at 12.125, so a TRAN line built
    // from the wrong field would fail here, though not above, where the two are equal.
    p.meridian_transit_hours = c.hours;
    p.transit_day = c.day;
    write_passage_lines(screen, p, ", LOCAL TIME");
    EXPECT_EQ(lines_of(screen.take())[3], c.line);
  }
}

}  // namespace
}  // namespace velmorand::test
