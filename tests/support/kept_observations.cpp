// Test support; compiled into the test binaries.
#include "support/kept_observations.hpp"

namespace velmorand::test::kept {

namespace {

// Sets only what differs between the callers, and Delta T; the year 2004, the time 12:00:00 on
// "U", zero minutes of arc, latitude sign N and no daylight saving come from the defaults of
// Answers.
Answers at(const char* month, const char* day, const char* lat, const char* lon,
           const char* lon_sign, const char* zone) {
  Answers a;
  a.month = month;
  a.day = day;
  a.delta_t = "64.5";
  a.lat_deg = lat;
  a.lon_deg = lon;
  a.lon_sign = lon_sign;
  a.zone = zone;
  return a;
}

}  // namespace

Answers worked_instant() {
  // The defaults of Answers are this observation, so changing one of them changes this case and
  // those built on it.
  return Answers{};
}

Answers worked_instant_on_tdt() {
  Answers a;
  // 12:00:00 plus the default Delta T of 64.57 s, which is 1 min 4.57 s, gives 12:01:04.57.
  a.minute = "1";
  a.second = "4.57";
  a.scale = "T";
  return a;
}

Answers south_and_east_with_daylight_saving() {
  Answers a;
  a.month = "12";
  a.day = "15";
  a.hour = "18";
  a.minute = "30";
  a.delta_t = "";  // the table's 65 s for 2004
  a.lat_deg = "33";
  a.lat_min = "52";
  a.lat_sign = "S";
  a.lon_deg = "151";
  a.lon_min = "12";
  a.lon_sign = "E";
  a.zone = "10";
  a.dst = "Y";
  return a;
}

Answers equinox() {
  return at("3", "20", "40", "75", "W", "-5");
}

Answers midnight_sun() {
  return at("6", "21", "70", "0", "E", "0");
}

Answers polar_night() {
  return at("12", "21", "70", "0", "E", "0");
}

std::vector<Answers> all() {
  return {worked_instant(), worked_instant_on_tdt(), south_and_east_with_daylight_saving(),
          equinox(),        midnight_sun(),          polar_night()};
}

}  // namespace velmorand::test::kept
