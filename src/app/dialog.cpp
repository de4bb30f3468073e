#include "app/dialog.hpp"

#include <cmath>

#include "app/delta_t.hpp"
#include "console/entry_fields.hpp"
#include "timescales/julian_day.hpp"

namespace velmorand {

namespace {

// Case folding of the named letters only; any other answer stays as typed.
void fold(std::string& answer, const char* lower, const char* upper) {
  if (answer == lower) answer = upper;
}

bool has_fraction(double x) {
  return x - std::trunc(x) != 0;
}

void group_header(Console& console, std::string_view header) {
  Screen& s = console.screen();
  s.end_line();
  s.write(header);
  s.end_line();
}

void number_prompt(Console& console, std::string_view prompt, double& value) {
  console.screen().write(prompt);
  read_number_field(console, value);
}

void text_prompt(Console& console, std::string_view prompt, std::string& text) {
  console.screen().write(prompt);
  read_text_field(console, text);
}

// A hemisphere letter and the lower-case answer that folds to it.
struct HemisphereLetter {
  const char* lower;
  const char* upper;
};

// The texts and letters of an angle group: degrees, minutes and a hemisphere letter.
struct AngleGroup {
  std::string_view header, degrees_prompt, minutes_prompt, letter_prompt;
  HemisphereLetter positive;  // N or E
  HemisphereLetter negative;  // S or W: the letter that negates the angle
};

constexpr AngleGroup latitude_group{"LATITUDE:",
                                    "  ENTER DEGREES  (###)",
                                    "  ENTER MINUTES (##.#)",
                                    "  ENTER SIGN     (N/S)",
                                    {"n", "N"},
                                    {"s", "S"}};
constexpr AngleGroup longitude_group{"LONGITUDE:",
                                     "  ENTER DEGREES  (###)",
                                     "  ENTER MINUTES (##.#)",
                                     "  ENTER SIGN     (E/W)",
                                     {"e", "E"},
                                     {"w", "W"}};

// Asks the group's three fields and returns the signed angle in degrees:
// |degrees| + |minutes / 60|, negated for the negative letter.
double read_angle_group(Console& console, const AngleGroup& group, double& degrees, double& minutes,
                        std::string& letter) {
  group_header(console, group.header);
  number_prompt(console, group.degrees_prompt, degrees);
  number_prompt(console, group.minutes_prompt, minutes);
  text_prompt(console, group.letter_prompt, letter);
  fold(letter, group.positive.lower, group.positive.upper);
  fold(letter, group.negative.lower, group.negative.upper);
  const double angle = std::fabs(degrees) + std::fabs(minutes / 60);
  return letter == group.negative.upper ? -angle : angle;
}

}  // namespace

double gregorian_leap_year_flag(double year) {
  double flag = 0;
  if (!has_fraction(year / 4)) flag = 1;
  if (!has_fraction(year / 100)) flag = 0;
  if (!has_fraction(year / 400)) flag = 1;
  return flag;
}

bool date_passes(double year, double month, double day, double leap_year_flag) {
  if (!std::isfinite(year) || !std::isfinite(month) || !std::isfinite(day)) return false;
  if (month < 1 || month > 12) return false;
  if (day < 0 || day > 31) return false;
  if (leap_year_flag == 1 ? (month == 2 && day > 29) : (month == 2 && day > 28)) return false;
  if ((month == 4 || month == 6 || month == 9 || month == 11) && day > 30) return false;
  return true;
}

bool time_passes(double hour, double minute, double second) {
  if (!std::isfinite(hour) || !std::isfinite(minute) || !std::isfinite(second)) return false;
  if (hour < 0 || hour > 24) return false;
  if (minute < 0 || minute > 60) return false;
  if (second < 0 || second > 60) return false;
  return true;
}

bool latitude_passes(double latitude_deg) {
  return std::fabs(latitude_deg) <= 90;  // false for NaN too
}

double zone_default(double longitude_deg) {
  return std::floor(longitude_deg / 15 + 0.5);
}

void run_observation_dialog(Console& console, Observation& obs, DialogMemory& memory) {
  do {
    group_header(console, "GMT OR TDT DATE:");
    number_prompt(console, "  ENTER YEAR (####)", obs.obs_year);
    number_prompt(console, "  ENTER MONTH  (##)", obs.obs_month);
    number_prompt(console, "  ENTER DAY    (##)", obs.obs_day);
    memory.leap_year_flag = gregorian_leap_year_flag(obs.obs_year);
  } while (!date_passes(obs.obs_year, obs.obs_month, obs.obs_day, memory.leap_year_flag));

  do {
    group_header(console, "UT1 OR TDT TIME:");
    number_prompt(console, "  ENTER HOUR    (##)", obs.entry_hour);
    number_prompt(console, "  ENTER MINUTES (##)", obs.entry_minute);
    number_prompt(console, "  ENTER SECONDS (##)", obs.entry_second);
    text_prompt(console, "  ENTER UT1/TDT (U/T)", obs.time_scale);
    fold(obs.time_scale, "u", "U");
    fold(obs.time_scale, "t", "T");
  } while (!time_passes(obs.entry_hour, obs.entry_minute, obs.entry_second));

  obs.ut1 = obs.tdt = ClockTime{obs.entry_hour, obs.entry_minute, obs.entry_second};

  // Delta T default: the table value when the year changes within 1620..2050,
  // the previous pass's value for the same year, 0 outside the table.
  if (obs.obs_year >= 1620 && obs.obs_year <= 2050) {
    if (obs.obs_year != memory.previous_year) obs.delta_t_seconds = delta_t_lookup(obs.obs_year);
  } else {
    obs.delta_t_seconds = 0;
  }
  memory.previous_year = obs.obs_year;

  group_header(console, "DELTA T:");
  number_prompt(console, "  ENTER SECONDS (####.#)", obs.delta_t_seconds);

  // A latitude beyond a pole asks the whole group again, with the typed values
  // as its defaults, as a failed date does.
  do {
    obs.latitude_deg = read_angle_group(console, latitude_group, obs.lat_degrees_entry,
                                        obs.lat_minutes_entry, obs.lat_hemisphere);
  } while (!latitude_passes(obs.latitude_deg));

  obs.longitude_deg = read_angle_group(console, longitude_group, obs.lon_degrees_entry,
                                       obs.lon_minutes_entry, obs.lon_hemisphere);

  if (obs.longitude_deg != memory.previous_longitude)
    obs.zone_entry = zone_default(obs.longitude_deg);
  memory.previous_longitude = obs.longitude_deg;

  group_header(console, "TIME ZONE:");
  number_prompt(console, "  ENTER ZONE, -W,+E (##)", obs.zone_entry);
  obs.zone_hours = obs.zone_entry;
  obs.dst_flag = false;

  group_header(console, "DAY LIGHT SAVING TIME:");
  text_prompt(console, "  ENTER YES/NO (Y/N)", obs.dst_answer);
  fold(obs.dst_answer, "y", "Y");
  fold(obs.dst_answer, "n", "N");
  if (obs.dst_answer == "Y") {
    obs.zone_hours = obs.zone_hours + 1;
    obs.dst_flag = true;
  }
  if (obs.zone_hours > 12) obs.zone_hours = -11;  // a fixed value, not zone - 24

  obs.date_jd = julian_day({obs.obs_year, obs.obs_month, obs.obs_day}, 0).jd;
  obs.weekday_index = weekday_index(obs.date_jd);
}

}  // namespace velmorand
