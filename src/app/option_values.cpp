/*
 * Turns the text of option values into the numbers, letters and short strings that a run or the
 * dialog's answer groups hold. A reader first matches the text's shape, then converts its fields,
 * and where a dialog check or a range applies, tests the result before returning it. A failure at
 * any of these steps leaves by throwing OptionRefusal, which read_option in options.cpp catches
 * and puts after the option's name and value. The readers share no state, so they may be called in
 * any order.
 */
#include "app/option_values.hpp"

#include <cctype>
#include <cmath>
#include <optional>

#include "app/dialog.hpp"
#include "text/number_grammar.hpp"
#include "text/value_forms.hpp"

namespace velmorand {

namespace {

// A number of the grammar (text/number_grammar.hpp), as the value's forms
// give its fields.
double number_of(std::string_view number) {
  // The text must already have matched a form, since only the range is tested here, not the
  // grammar.
  const NumberReading reading = read_number(number);
  if (!reading.in_range) throw OptionRefusal{"the number is beyond range"};
  return reading.value;
}

// An angle option: D[:M] with a hemisphere letter, or signed decimal degrees
// (positive for `positive`, N or E).
AngleAnswer read_angle(std::string_view value, char positive, char negative) {
  AngleAnswer a;
  // The lettered form is tried first: 40:30.5s becomes 40, 30.5 and "S", and 40N gets 0 minutes.
  if (const std::optional<LetteredAngleForm> form = scan_lettered_angle(value)) {
    a.degrees = number_of(form->degrees);
    a.minutes = form->minutes.empty() ? 0 : number_of(form->minutes);
    a.letter =
        std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(form->letter))));
    if (a.letter[0] != positive && a.letter[0] != negative)
      throw OptionRefusal{std::string("the letter must be ") + positive + " or " + negative};
  } else if (is_signed_decimal(value)) {
    const double x = number_of(value);
    a.degrees = std::fabs(x);
    // The sign is taken from the text, because x < 0 would miss a negative zero. For a latitude,
    // -33.87 gives 33.87 and "S", with the minutes left at 0.
    a.letter = std::string(1, value[0] == '-' ? negative : positive);
  } else {
    throw OptionRefusal{positive == 'N' ? "the latitude must be as 40N, 40:30.5N or -33.87"
                                        : "the longitude must be as 75W, 151:13E or 151.2"};
  }
  return a;
}

}  // namespace

std::string lower(std::string text) {
  // The cast matters because tolower is undefined for a negative char other than EOF.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// An empty message means the check passed, so a check's result can be handed straight in.
void require(const std::string& message) {
  if (!message.empty()) throw OptionRefusal{lower(message)};
}

CalendarDate read_date(std::string_view value) {
  const std::optional<DateForm> form = scan_date_form(value);
  if (!form) throw OptionRefusal{"the date must be Y-M-D, as 2004-09-30"};
  const CalendarDate date{number_of(form->year), number_of(form->month), number_of(form->day)};
  require(date_check(date.year, date.month, date.day));
  return date;
}

ClockTime read_time(std::string_view value) {
  const std::optional<ClockForm> form = scan_clock_form(value);
  if (!form) throw OptionRefusal{"the time must be H:M or H:M:S, as 12:00 or 6:30:15.5"};
  const ClockTime time{number_of(form->hour), number_of(form->minute),
                       form->second.empty() ? 0 : number_of(form->second)};
  require(time_check(time.hour, time.minute, time.second, "U"));
  return time;
}

double read_quantity(std::string_view value, const char* what) {
  const std::optional<double> number = numeric_value(value);
  if (!number) throw OptionRefusal{std::string("not a number of ") + what};
  return *number;
}

AngleAnswer read_latitude(std::string_view value) {
  AngleAnswer a = read_angle(value, 'N', 'S');
  require(latitude_check(a.degrees, a.minutes, a.letter));
  // Tested after the dialog's check, whose message therefore comes first when both would fail.
  if (!(a.minutes < 60)) throw OptionRefusal{"minutes must be below 60"};
  return a;
}

AngleAnswer read_longitude(std::string_view value) {
  AngleAnswer a = read_angle(value, 'E', 'W');
  require(longitude_check(a.degrees, a.minutes, a.letter));
  if (!(a.minutes < 60)) throw OptionRefusal{"minutes must be below 60"};
  // The limit is on degrees and minutes together, so 180:30E is refused although its degrees alone
  // are within 180.
  if (!(signed_angle(a.degrees, a.minutes, false) <= 180))
    throw OptionRefusal{"longitude must be 0 to 180 degrees"};
  return a;
}

double read_zone(std::string_view value) {
  const double hours = read_quantity(value, "hours");
  require(zone_check(hours));
  return hours;
}

std::array<bool, 3> read_screens(std::string_view value) {
  const std::optional<std::array<bool, 3>> screens = scan_screen_list(value);
  if (!screens) throw OptionRefusal{"the screens must be a comma list of 1, 2 and 3"};
  return *screens;
}

int read_days(std::string_view value) {
  if (!is_whole_number(value)) throw OptionRefusal{"days must be a whole number, 1 to 36600"};
  const double n = number_of(value);
  // The range is tested while n is still a double, since converting one too large for an int is
  // undefined.
  if (!(n >= 1 && n <= 36600)) throw OptionRefusal{"days must be 1 to 36600"};
  return static_cast<int>(n);
}

void read_sextant_altitude(std::string_view value, SextantSightAnswers& a) {
  if (const std::optional<DegreesMinutesForm> form = scan_degrees_minutes(value)) {
    a.hs_degrees = number_of(form->degrees);
    a.hs_minutes = number_of(form->minutes);
  } else if (is_signed_decimal(value)) {
    const double x = number_of(value);
    // Rounding down keeps the minutes from going negative: 30.0917 gives 30 degrees and about 5.5
    // minutes.
    a.hs_degrees = std::floor(x);
    a.hs_minutes = (x - a.hs_degrees) * 60;
  } else {
    throw OptionRefusal{"the sextant altitude must be as 30:05.5 or 30.0917"};
  }
}

double read_course(std::string_view value) {
  const double course = read_quantity(value, "degrees");
  // Written as a negated range so that a NaN would be refused too; 0 and 360 both pass and stay as
  // given.
  if (!(course >= 0 && course <= 360)) throw OptionRefusal{"the course must be 0 to 360 degrees"};
  return course;
}

double read_speed(std::string_view value) {
  const double speed = read_quantity(value, "knots");
  if (!(speed >= 0)) throw OptionRefusal{"the speed must not be negative"};
  return speed;
}

std::string read_horizon(std::string_view value) {
  if (value == "sea") return "S";
  if (value == "artificial") return "A";
  // The number is parsed only to test it; the text itself is returned, so the answer keeps its
  // typed digits.
  if (!numeric_value(value))
    throw OptionRefusal{"the horizon must be sea, artificial or a distance in nautical miles"};
  return std::string(value);
}

}  // namespace velmorand
