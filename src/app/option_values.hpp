#pragma once
// The values of the command line's options: each value's grammar (the
// scanners of text/value_forms.hpp and text/number_grammar.hpp) and the
// dialog's check of the group it answers. A value that fails throws
// OptionRefusal with the text of the check, in small letters.

#include <array>
#include <string>
#include <string_view>

#include "app/dialog_answers.hpp"
#include "timescales/julian_day.hpp"
#include "timescales/time_arguments.hpp"

namespace velmorand {

// Thrown by the readers below: the check that failed, as the refusal line
// shows it after the option and its value.
struct OptionRefusal {
  std::string check;
};

// A place option as typed, split as the dialog's angle group holds it:
// degrees and minutes not negative, the letter N/S or E/W in capitals.
struct AngleAnswer {
  double degrees = 0;
  double minutes = 0;
  std::string letter;
};

// A check's message as an option's refusal shows it: in small letters.
std::string lower(std::string text);

// Throws the dialog check's `message` in small letters unless it is empty.
void require(const std::string& message);

// Y-M-D with a signed year of any length, passing the dialog's date check.
CalendarDate read_date(std::string_view value);

// H:M or H:M:S (decimal seconds), passing the dialog's time check.
ClockTime read_time(std::string_view value);

// A number by the dialog's reply grammar; `what` names its unit in the
// refusal ("not a number of seconds").
double read_quantity(std::string_view value, const char* what);

// 40N, 40:30N, 40:30.5N, 40.5N (either case) or signed decimal degrees,
// north positive, passing the dialog's latitude check, minutes below 60.
AngleAnswer read_latitude(std::string_view value);

// As read_latitude with E and W, east positive, at most 180 degrees.
AngleAnswer read_longitude(std::string_view value);

// The standard zone, hours east of Greenwich, passing the dialog's zone check.
double read_zone(std::string_view value);

// A comma list of 1, 2 and 3: which of the three screens.
std::array<bool, 3> read_screens(std::string_view value);

// A whole number of days, 1 to 36600.
int read_days(std::string_view value);

// The sextant altitude, D:M or decimal degrees, as the sight group's two
// fields: whole degrees and minutes (decimal degrees split at the whole
// degree).
void read_sextant_altitude(std::string_view value, SextantSightAnswers& answers);

// A true course in degrees, 0 to 360 (north either end).
double read_course(std::string_view value);

// A speed in knots, not negative.
double read_speed(std::string_view value);

// The horizon as the sight group's answer: sea is S, artificial A, a number
// the distance in nautical miles as typed.
std::string read_horizon(std::string_view value);

}  // namespace velmorand
