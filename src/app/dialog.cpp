/*
 * Asks the observer's data group by group on the console and works out the defaults that depend on
 * earlier answers. run_observation_dialog sets the order; ask_group repeats a group until its
 * check returns an empty message, and the fields write straight into DialogAnswers, so typed
 * values survive a repeat. The Delta T and zone defaults are set between groups, from the answers
 * just accepted and from DialogMemory, which holds the year and longitude of the previous pass.
 * The check functions touch no console and keep no state.
 */
#include "app/dialog.hpp"

#include <cctype>
#include <cmath>
#include <string>

#include "app/delta_t.hpp"
#include "console/entry_fields.hpp"
#include "text/number_grammar.hpp"
#include "timescales/calendar.hpp"

namespace velmorand {

namespace {

// Whether a letter answer is `letter` after case folding.
bool is_letter(std::string_view answer, char letter) {
  // Only a one-character answer can match, so "YES" is not Y. `letter` must be a capital, as only
  // the answer is folded; the cast keeps toupper defined for bytes above 127.
  return answer.size() == 1 && std::toupper(static_cast<unsigned char>(answer[0])) == letter;
}

// Finite and without a fractional part.
bool is_whole(double x) {
  // The isfinite test is needed for infinity, which equals its own trunc.
  return std::isfinite(x) && x == std::trunc(x);
}

// Not below `low` nor above `high`; NaN is outside.
bool within(double x, double low, double high) {
  // Both comparisons are false for NaN, so callers need no test of their own for it.
  return x >= low && x <= high;
}

// The names of the fields for the line editor's histories: the group's header
// and the prompt (the angle groups share their prompts).
std::string field_name(std::string_view header, std::string_view prompt) {
  std::string name(header);
  name += prompt;
  return name;
}

// Case folding of the named capital letter only; any other answer stays as typed.
void fold(std::string& answer, const char* upper) {
  // `upper` is a one-letter text. Callers fold before the group's check, so the stored answer is
  // already the capital when it is offered again.
  if (is_letter(answer, upper[0])) answer = upper;
}

void group_header(Console& console, std::string_view header) {
  Screen& s = console.screen();
  s.end_line();
  s.write(header);
  s.end_line();
}

void number_prompt(Console& console, std::string_view header, std::string_view prompt,
                   double& value) {
  console.screen().write(prompt);
  read_number_field(console, value, field_name(header, prompt));
}

void text_prompt(Console& console, std::string_view header, std::string_view prompt,
                 std::string& text) {
  console.screen().write(prompt);
  read_text_field(console, text, field_name(header, prompt));
}

// Writes a failed check's message on its own line, before the group is asked again.
void write_message(Console& console, const std::string& message) {
  Screen& s = console.screen();
  s.write("  ");
  s.write(message);
  s.end_line();
}

// The texts and letters of an angle group: degrees, minutes and a hemisphere letter.
struct AngleGroup {
  std::string_view header, degrees_prompt, minutes_prompt, letter_prompt;
  const char* positive;  // "N" or "E"
  const char* negative;  // "S" or "W": the letter that negates the angle
};

constexpr AngleGroup latitude_group{
    "LATITUDE:", "  ENTER DEGREES  (###)", "  ENTER MINUTES (##.#)", "  ENTER SIGN     (N/S)", "N",
    "S"};
constexpr AngleGroup longitude_group{
    "LONGITUDE:", "  ENTER DEGREES  (###)", "  ENTER MINUTES (##.#)", "  ENTER SIGN     (E/W)", "E",
    "W"};

// Asks a group, its header and then its fields (`ask_fields`, given the
// header), until `check` of the answers gives no message. After a failure the
// message line comes first, then the whole group again with the typed values
// as its defaults.
template <class AskFields, class Check>
void ask_group(Console& console, std::string_view header, AskFields ask_fields, Check check) {
  // Leaves only through an empty message. `check` runs after all the fields, so one wrong field
  // brings the whole group back.
  for (;;) {
    group_header(console, header);
    ask_fields(header);
    const std::string message = check();
    if (message.empty()) return;
    write_message(console, message);
  }
}

// Asks the group's three fields, again until `check` passes. The letter is
// stored folded to its capital.
template <class Check>
void read_angle_group(Console& console, const AngleGroup& group, double& degrees, double& minutes,
                      std::string& letter, Check check) {
  ask_group(
      console, group.header,
      [&](std::string_view header) {
        number_prompt(console, header, group.degrees_prompt, degrees);
        number_prompt(console, header, group.minutes_prompt, minutes);
        text_prompt(console, header, group.letter_prompt, letter);
        // The two letters differ, so at most one of these folds changes the answer.
        fold(letter, group.positive);
        fold(letter, group.negative);
      },
      [&] { return check(degrees, minutes, letter); });
}

}  // namespace

// The sign comes from `negative` alone, so an angle under one degree keeps its hemisphere: 0
// degrees 30 minutes S gives -0.5. 51 degrees 28.6 minutes N gives 51 + 0.47667 = 51.47667.
double signed_angle(double degrees, double minutes, bool negative) {
  const double angle = std::fabs(degrees) + std::fabs(minutes / 60);
  return negative ? -angle : angle;
}

void offer_delta_t(DialogAnswers& answers, DialogMemory& memory) {
  // The table value when the year changes within 1620..2050, the previous
  // pass's value for the same year, 0 outside the table.
  if (answers.obs_year >= 1620 && answers.obs_year <= 2050) {
    // For an unchanged year nothing is written, so a Delta T typed in the previous pass is offered
    // again. In a first pass previous_year is 0, which lies outside the table, so a tabulated year
    // is looked up.
    if (answers.obs_year != memory.previous_year)
      answers.delta_t_seconds = delta_t_lookup(answers.obs_year);
  } else {
    // Done even when the year is the same as before, so a value typed for a year outside the table
    // is not kept for the next pass.
    answers.delta_t_seconds = 0;
  }
  // Years outside the table are remembered too: after 1990, 1500 and 1990 again, the last pass
  // looks its value up afresh.
  memory.previous_year = answers.obs_year;
}

void offer_zone(DialogAnswers& answers, DialogMemory& memory) {
  const double longitude_deg = longitude_of(answers);
  // The comparison is exact, and any change of longitude replaces a zone typed earlier. Since
  // previous_longitude starts at 0, a first pass at longitude 0 keeps the zone already in the
  // answers.
  if (longitude_deg != memory.previous_longitude) answers.zone_entry = zone_default(longitude_deg);
  memory.previous_longitude = longitude_deg;
}

std::string date_check(double year, double month, double day) {
  if (!is_whole(year) || !is_whole(month) || !is_whole(day))
    return "YEAR, MONTH AND DAY MUST BE WHOLE NUMBERS";
  if (!within(month, 1, 12)) return "MONTH MUST BE 1 TO 12";
  // Taken only once year and month are known to be whole and the month to be 1 to 12. The length
  // also goes into the message, so a month of 30 days says 0 TO 30.
  const int length = month_length(year, month);
  if (!within(day, 0, length)) return "DAY MUST BE 0 TO " + std::to_string(length);
  return "";
}

std::string time_check(double hour, double minute, double second, std::string_view scale) {
  if (!is_whole(hour) || !is_whole(minute)) return "HOUR AND MINUTES MUST BE WHOLE NUMBERS";
  if (!within(hour, 0, 24)) return "HOUR MUST BE 0 TO 24";
  if (!within(minute, 0, 60)) return "MINUTES MUST BE 0 TO 60";
  // Seconds may have a fraction, unlike hour and minutes. Each field is held to its own range
  // only, so 24:60:60 passes.
  if (!within(second, 0, 60)) return "SECONDS MUST BE 0 TO 60";
  if (!is_letter(scale, 'U') && !is_letter(scale, 'T')) return "ANSWER U OR T";
  return "";
}

std::string latitude_check(double degrees, double minutes, std::string_view letter) {
  if (degrees < 0 || minutes < 0) return "DEGREES AND MINUTES MUST NOT BE NEGATIVE";
  if (!is_letter(letter, 'N') && !is_letter(letter, 'S')) return "ANSWER N OR S";
  // The limit is on the sum: 89 degrees 60 minutes is exactly 90 and passes, 89 degrees 61 minutes
  // does not. A NaN slips past the comparisons with 0 above and is stopped here.
  if (!within(std::fabs(degrees) + std::fabs(minutes / 60), 0, 90))
    return "LATITUDE MUST BE 0 TO 90 DEGREES";
  return "";
}

std::string longitude_check(double degrees, double minutes, std::string_view letter) {
  if (degrees < 0 || minutes < 0) return "DEGREES AND MINUTES MUST NOT BE NEGATIVE";
  if (!is_letter(letter, 'E') && !is_letter(letter, 'W')) return "ANSWER E OR W";
  return "";
}

std::string zone_check(double zone_entry) {
  if (!within(zone_entry, -12, 14)) return "ZONE MUST BE -12 TO 14";
  return "";
}

std::string daylight_saving_check(double zone_entry, std::string_view answer) {
  const bool yes = is_letter(answer, 'Y');
  if (!yes && !is_letter(answer, 'N')) return "ANSWER Y OR N";
  // The zone itself was limited by zone_check; this limits it with the hour added. Zone 13 with Y
  // gives 14 and passes, 13.5 with Y gives 14.5 and fails, and with N either passes.
  if (yes && !(zone_entry + 1 <= 14)) return "ZONE WITH DAYLIGHT SAVING MUST BE AT MOST 14";
  return "";
}

std::optional<Horizon> horizon_of(std::string_view reply) {
  if (is_letter(reply, 'S')) return Horizon{HorizonKind::sea, 0};
  if (is_letter(reply, 'A')) return Horizon{HorizonKind::artificial, 0};
  // A distance of 0, a negative one and a text that is no number all end as no horizon.
  const std::optional<double> distance = numeric_value(reply);
  if (distance && *distance > 0) return Horizon{HorizonKind::shore, *distance};
  return std::nullopt;
}

std::string sextant_sight_check(const SextantSightAnswers& a) {
  // Read first because the limit on Hs depends on it, though its own message comes later. 120
  // degrees passes with A and fails with S. A reply that names no horizon gets the limit of 90, so
  // the Hs message can come before the one about the horizon.
  const std::optional<Horizon> horizon = horizon_of(a.horizon);
  if (horizon && horizon->kind == HorizonKind::artificial) {
    if (!is_whole(a.hs_degrees) || !within(a.hs_degrees, 0, 180))
      return "HS DEGREES MUST BE A WHOLE NUMBER 0 TO 180";
  } else if (!is_whole(a.hs_degrees) || !within(a.hs_degrees, 0, 90)) {
    return "HS DEGREES MUST BE A WHOLE NUMBER 0 TO 90";
  }
  if (!within(a.hs_minutes, 0, 60)) return "HS MINUTES MUST BE 0 TO 60";
  if (!is_letter(a.limb, 'L') && !is_letter(a.limb, 'U')) return "ANSWER L OR U";
  if (!std::isfinite(a.index_error_arcmin)) return "INDEX ERROR MUST BE A NUMBER";
  // isfinite is there for infinity, which would satisfy the comparison.
  if (!std::isfinite(a.eye_height_m) || !(a.eye_height_m >= 0))
    return "HEIGHT OF EYE MUST NOT BE NEGATIVE";
  if (!horizon) return "HORIZON MUST BE S, A OR A DISTANCE ABOVE 0";
  if (!std::isfinite(a.temperature_c) || !(a.temperature_c > -273))
    return "TEMPERATURE MUST BE ABOVE -273";
  if (!std::isfinite(a.pressure_mb) || !(a.pressure_mb > 0)) return "PRESSURE MUST BE ABOVE 0";
  return "";
}

// Does no checking of its own: a limb other than U becomes the lower limb, and an unreadable
// horizon becomes a default Horizon. Call it only with answers that sextant_sight_check has
// passed. Hs of 45 degrees 30 minutes becomes 45.5.
SextantSightEntry sextant_sight_entry(const SextantSightAnswers& a) {
  SextantSightEntry e;
  e.hs_deg = a.hs_degrees + a.hs_minutes / 60;
  e.limb = is_letter(a.limb, 'U') ? Limb::upper : Limb::lower;
  e.index_error_arcmin = a.index_error_arcmin;
  e.eye_height_m = a.eye_height_m;
  e.horizon = horizon_of(a.horizon).value_or(Horizon{});
  e.temperature_c = a.temperature_c;
  e.pressure_mb = a.pressure_mb;
  return e;
}

double zone_default(double longitude_deg) {
  // floor of the value plus a half rounds halves up on both sides of Greenwich: 7.5 east gives 1,
  // 7.5 west gives 0.
  const double zone = std::floor(longitude_deg / 15 + 0.5);
  if (within(zone, -12, 12)) return zone;
  // z - 24 floor((z + 12) / 24), taken as a remainder so that it stays within
  // range for every finite zone (the same value wherever z + 12 is exact).
  double shifted = std::fmod(zone + 12, 24);
  // fmod keeps the sign of its first argument, so a zone below -12 leaves a negative remainder.
  // Longitude -190 gives zone -13, remainder -1, then 23, and the result is 11; longitude 190
  // gives 13, remainder 1, and the result is -11.
  if (shifted < 0) shifted += 24;
  return shifted - 12;
}

// The order of the groups matters: Delta T needs the accepted year, the zone default the accepted
// longitude, and the daylight saving check the accepted zone.
void run_observation_dialog(Console& console, DialogAnswers& answers, DialogMemory& memory,
                            const DialogGroups& groups) {
  ask_group(
      console, "GMT OR TDT DATE:",
      [&](std::string_view header) {
        number_prompt(console, header, "  ENTER YEAR (####)", answers.obs_year);
        number_prompt(console, header, "  ENTER MONTH  (##)", answers.obs_month);
        number_prompt(console, header, "  ENTER DAY    (##)", answers.obs_day);
      },
      [&] { return date_check(answers.obs_year, answers.obs_month, answers.obs_day); });

  ask_group(
      console, "UT1 OR TDT TIME:",
      [&](std::string_view header) {
        number_prompt(console, header, "  ENTER HOUR    (##)", answers.entry_hour);
        number_prompt(console, header, "  ENTER MINUTES (##)", answers.entry_minute);
        number_prompt(console, header, "  ENTER SECONDS (##)", answers.entry_second);
        text_prompt(console, header, "  ENTER UT1/TDT (U/T)", answers.time_scale);
        fold(answers.time_scale, "U");
        fold(answers.time_scale, "T");
      },
      [&] {
        return time_check(answers.entry_hour, answers.entry_minute, answers.entry_second,
                          answers.time_scale);
      });

  // Must stand between the date group and the Delta T prompt, as it may overwrite the value which
  // that prompt offers.
  offer_delta_t(answers, memory);

  constexpr std::string_view delta_t_header = "DELTA T:";
  group_header(console, delta_t_header);
  // Asked once, outside ask_group: Delta T has no check and no message.
  number_prompt(console, delta_t_header, "  ENTER SECONDS (####.#)", answers.delta_t_seconds);

  read_angle_group(console, latitude_group, answers.lat_degrees_entry, answers.lat_minutes_entry,
                   answers.lat_hemisphere, latitude_check);
  read_angle_group(console, longitude_group, answers.lon_degrees_entry, answers.lon_minutes_entry,
                   answers.lon_hemisphere, longitude_check);

  // Called once, before the group's loop, so a zone refused by zone_check is offered again as
  // typed and not replaced by the default.
  offer_zone(answers, memory);

  ask_group(
      console, "TIME ZONE:",
      [&](std::string_view header) {
        number_prompt(console, header, "  ENTER ZONE, -W,+E (##)", answers.zone_entry);
      },
      [&] { return zone_check(answers.zone_entry); });

  // A failure repeats this group only, not the zone. With a zone above 13 the answer Y is refused
  // each time, and N is the way on.
  ask_group(
      console, "DAY LIGHT SAVING TIME:",
      [&](std::string_view header) {
        text_prompt(console, header, "  ENTER YES/NO (Y/N)", answers.dst_answer);
        fold(answers.dst_answer, "Y");
        fold(answers.dst_answer, "N");
      },
      [&] { return daylight_saving_check(answers.zone_entry, answers.dst_answer); });

  // Without the group the sight answers stay as they were.
  if (!groups.sextant_sight) return;
  SextantSightAnswers& a = answers.sight_answers;
  ask_group(
      console, "SEXTANT SIGHT:",
      [&](std::string_view header) {
        number_prompt(console, header, "  ENTER HS DEGREES    (##)", a.hs_degrees);
        number_prompt(console, header, "  ENTER HS MINUTES  (##.#)", a.hs_minutes);
        text_prompt(console, header, "  ENTER LIMB       (L/U)", a.limb);
        fold(a.limb, "L");
        fold(a.limb, "U");
        number_prompt(console, header, "  ENTER INDEX ERROR (+ON/-OFF MIN)", a.index_error_arcmin);
        number_prompt(console, header, "  ENTER HEIGHT OF EYE (M)", a.eye_height_m);
        // Read as text because it takes a letter or a distance; a distance stays as typed until
        // horizon_of turns it into a number.
        text_prompt(console, header, "  ENTER HORIZON (S/A/NM)", a.horizon);
        fold(a.horizon, "S");
        fold(a.horizon, "A");
        number_prompt(console, header, "  ENTER TEMPERATURE  (C)", a.temperature_c);
        number_prompt(console, header, "  ENTER PRESSURE    (MB)", a.pressure_mb);
      },
      [&] { return sextant_sight_check(a); });
}

}  // namespace velmorand
