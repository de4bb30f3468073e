// A pass under the observer's event method: screen 3 prints what
// find_observer_events finds, in the screens' own layout, and the carry is
// handed on as it came.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "navigation/almanac.hpp"
#include "navigation/observer_events.hpp"
#include "support/kept_observations.hpp"
#include "support/observation_fixture.hpp"

namespace velmorand::test {
namespace {

const PassSettings observer{.event_method = EventMethod::observer};

// The observer's day of a pass's input.
ObserverEvents found_for(const PassInput& o) {
  return find_observer_events(
      {.date = {.calendar_date = o.date, .delta_t_seconds = o.delta_t_seconds},
       .latitude_deg = o.latitude_deg,
       .longitude_deg = o.longitude_deg,
       .zone_hours = zone_in_force_hours(o.zone)});
}

// hh:mm:ss of hours in 0..24 rounded to the second, as the screen prints it
// after its sign or day mark.
std::string clock_text(double hours) {
  const long s = std::lround(hours * 3600);
  char text[32];
  std::snprintf(text, sizeof text, "%2ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  return text;
}

// The screen's line that starts with `label`, or "" when none does.
std::string line_of(const std::string& screen, const std::string& label, int nth = 0) {
  for (const std::string& line : lines_of(screen))
    if (line.starts_with(label) && nth-- == 0) return line;
  return "";
}

Answers far_from_greenwich() {  // 61 N 150 W, zone -10: the 0.8 min of the screens' method
  Answers a;
  a.year = "2021", a.month = "3", a.day = "15", a.delta_t = "69.3";
  a.lat_deg = "61", a.lon_deg = "150", a.zone = "-10";
  return a;
}

// Every event's line, TRAN and DUR to the printed second of the observer's
// values, with the found azimuths; the lines of the Greenwich meridian (EQT,
// E-T) and T-O as the screens' method prints them.
TEST(ObserverPass, ScreenThreePrintsTheFoundTimes) {
  for (const Answers& answers : {far_from_greenwich(), kept::worked_instant(),
                                 kept::south_and_east_with_daylight_saving()}) {
    const PassResult pass = computed_pass(std::vector<Answers>{answers});
    const PassResult ours = computed_outcome({answers}, observer).result;
    const ObserverEvents found = found_for(ours.input);
    const std::string screen = screen_text(ours, 3);
    const std::string where = answers.lat_deg + " " + answers.lon_deg + " " + answers.zone;

    ASSERT_EQ(found.transit.transit_day, EventDay::same) << where;
    const std::string tran = line_of(screen, " TRAN =");
    EXPECT_EQ(tran.substr(8, 9), " " + clock_text(found.transit.transit_zone_hours)) << where;
    EXPECT_EQ(tran.find("DAY"), std::string::npos) << where;
    for (std::size_t n = 0; n < found.events.size(); ++n) {
      const EventResult& e = found.events[n];
      ASSERT_EQ(e.status, EventStatus::found) << where << " event " << n;
      const std::string line = lines_of(screen)[10 + n];
      char azimuth[8];
      std::snprintf(azimuth, sizeof azimuth, "(%3ld)", std::lround(e.true_azimuth_deg));
      EXPECT_EQ(line.substr(8, 15), " " + clock_text(e.event_time_hours) + " " + azimuth)
          << where << " event " << n << ": " << line;
    }
    EXPECT_EQ(line_of(screen, " DUR  =").substr(8, 9),
              " " + clock_text(found.daylight_duration_hours))
        << where;

    const std::string theirs = screen_text(pass, 3);
    for (const std::string label : {" DATE", " ZONE", " E-T  =", " T-O  ="})
      EXPECT_EQ(line_of(screen, label), line_of(theirs, label)) << where << label;
    EXPECT_EQ(line_of(screen, " EQT  =", 1), line_of(theirs, " EQT  =", 1)) << where;
    // The sunrise or the sunset moves by whole seconds from the screens' method.
    if (answers.lon_deg == "150") {
      EXPECT_NE(line_of(screen, " RISE ="), line_of(theirs, " RISE =")) << where;
    }
  }
}

// The first date of the midnight sun at 69 58' N 15 E (zone +1), where the
// Sun's lower transit falls near midnight of the zone: the last sunset comes
// before 0 h, the rise after it, so on the date SET is NOT THIS DAY; the next
// date the Sun stays above all day. The date is the finder's first of May and
// June with no sunset (May 16 2023); the screen is the pass's.
TEST(ObserverPass, NotThisDayOnTheDateTheMidnightSunBegins) {
  Answers a;
  a.year = "2023", a.month = "5", a.delta_t = "69.2";
  a.lat_deg = "69", a.lat_min = "58", a.lon_deg = "15", a.lon_sign = "E", a.zone = "1";
  int first = 0;
  for (int day = 1; day <= 61 && first == 0; ++day) {
    a.month = day <= 31 ? "5" : "6";
    a.day = std::to_string(day <= 31 ? day : day - 31);
    const ObserverEvents e = found_for(computed_pass(a).input);
    if (e.events[event_kind_count].status == EventStatus::not_on_date) first = day;
  }
  ASSERT_GT(first, 1);
  const PassResult ours = computed_outcome({a}, observer).result;
  const std::string screen = screen_text(ours, 3);
  const ObserverEvents found = found_for(ours.input);
  ASSERT_EQ(found.events[0].status, EventStatus::found);
  EXPECT_EQ(line_of(screen, " RISE =").substr(8, 9),
            " " + clock_text(found.events[0].event_time_hours));
  EXPECT_EQ(lines_of(screen)[14], " NOT THIS DAY           SUN SET");

  Answers next = a;
  next.day = std::to_string(std::stoi(a.day) + 1);
  const std::string after = screen_text(computed_outcome({next}, observer).result, 3);
  EXPECT_EQ(lines_of(after)[10], " ALWAYS ABOVE           SUN RISE");
  EXPECT_EQ(lines_of(after)[14], " ALWAYS ABOVE           SUN SET");
}

// A date without a transit (late December at 40 N, a zone that puts the one
// after noon 10 s past the date's end): TRAN is the following day's, with its
// day mark; the events of the date carry none.
TEST(ObserverPass, TransitOfTheFollowingDayWithItsMark) {
  Answers a;
  a.year = "2020", a.month = "12", a.day = "22", a.delta_t = "69.4";
  a.lon_deg = "0", a.lon_sign = "E", a.zone = "0";
  PassInput o = computed_outcome({a}, observer).result.input;
  o.zone = {.standard_hours = 24 + 10.0 / 3600 - found_for(o).transit.transit_ut_hours};
  const std::string screen = screen_text(compute_pass(o, {}, observer).result, 3);
  EXPECT_TRUE(line_of(screen, " TRAN =").starts_with(" TRAN = f 0:00:10 (s27) MERIDIAN TRANSIT"))
      << screen;
  EXPECT_TRUE(line_of(screen, " TRAN =").ends_with(", FOLLOWING DAY")) << screen;
  EXPECT_EQ(screen.find(", PREVIOUS DAY"), std::string::npos) << screen;
  EXPECT_EQ(screen.find(", FOLLOWING DAY"), screen.rfind(", FOLLOWING DAY")) << screen;
}

// The carry goes through a pass of the observer's method unchanged, and no
// carry changes what the pass finds.
TEST(ObserverPass, CarryIsHandedOnAsItCame) {
  const PassInput o = computed_pass(far_from_greenwich()).input;
  const PassCarry carries[] = {{}, {.true_azimuth_deg = 271.5, .previous_event_time_hours = 17.25}};
  const std::string first = screen_text(compute_pass(o, carries[0], observer).result, 3);
  for (const PassCarry& carry : carries) {
    const PassOutcome out = compute_pass(o, carry, observer);
    EXPECT_EQ(out.carry.true_azimuth_deg, carry.true_azimuth_deg);
    EXPECT_EQ(out.carry.previous_event_time_hours, carry.previous_event_time_hours);
    EXPECT_EQ(screen_text(out.result, 3), first);
  }
}

}  // namespace
}  // namespace velmorand::test
