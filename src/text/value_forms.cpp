/*
 * Matches each command-line form by running a NumberScanner once from left to right, with no
 * backtracking: a piece that is missing, or text left over at the end, rejects the whole value.
 * Only the shape is judged here, so a clock of 99:99 passes and ranges are left to the caller. The
 * string_view fields point into the caller's text and must not outlive it.
 */
#include "text/value_forms.hpp"

#include "text/number_grammar.hpp"

namespace velmorand {

std::optional<DateForm> scan_date_form(std::string_view text) {
  NumberScanner scan(text);
  DateForm form;
  const std::string_view rest = scan.rest();
  // At most one sign is taken; a second one leaves year_digits empty and the form fails.
  if (!scan.take('+')) scan.take('-');
  const std::string_view year_digits = scan.take_digits();
  if (year_digits.empty()) return std::nullopt;
  // The year is what was consumed since rest was saved, sign included: for "-0044-03-15", 11 bytes
  // less the 6 left gives "-0044".
  form.year = rest.substr(0, rest.size() - scan.rest().size());
  if (!scan.take('-')) return std::nullopt;
  form.month = scan.take_digits();
  if (form.month.empty() || !scan.take('-')) return std::nullopt;
  form.day = scan.take_digits();
  if (form.day.empty() || !scan.at_end()) return std::nullopt;
  return form;
}

std::optional<ClockForm> scan_clock_form(std::string_view text) {
  NumberScanner scan(text);
  ClockForm form;
  form.hour = scan.take_digits();
  if (form.hour.empty() || !scan.take(':')) return std::nullopt;
  form.minute = scan.take_digits();
  if (form.minute.empty()) return std::nullopt;
  // Once the second colon is taken the seconds are required, so "12:30:" is refused.
  if (scan.take(':')) {
    form.second = scan.take_number(false, false);
    if (form.second.empty()) return std::nullopt;
  }
  if (!scan.at_end()) return std::nullopt;
  return form;
}

std::optional<LetteredAngleForm> scan_lettered_angle(std::string_view text) {
  NumberScanner scan(text);
  LetteredAngleForm form;
  form.degrees = scan.take_number(true, false);
  if (form.degrees.empty()) return std::nullopt;
  if (scan.take(':')) {
    form.minutes = scan.take_number(false, false);
    if (form.minutes.empty()) return std::nullopt;
  }
  // Takes a single letter; a second one fails at_end.
  const std::optional<char> letter = scan.take_letter();
  if (!letter || !scan.at_end()) return std::nullopt;
  form.letter = *letter;
  return form;
}

std::optional<DegreesMinutesForm> scan_degrees_minutes(std::string_view text) {
  NumberScanner scan(text);
  DegreesMinutesForm form;
  form.degrees = scan.take_number(true, false);
  if (form.degrees.empty() || !scan.take(':')) return std::nullopt;
  form.minutes = scan.take_number(false, false);
  if (form.minutes.empty() || !scan.at_end()) return std::nullopt;
  return form;
}

bool is_signed_decimal(std::string_view text) {
  NumberScanner scan(text);
  return !scan.take_number(true, false).empty() && scan.at_end();
}

bool is_whole_number(std::string_view text) {
  NumberScanner scan(text);
  return !scan.take_digits().empty() && scan.at_end();
}

std::optional<std::array<bool, 3>> scan_screen_list(std::string_view text) {
  std::array<bool, 3> screens{};
  NumberScanner scan(text);
  // The body runs before any comma is looked for, so an empty text and the trailing comma of "1,"
  // both end with named false.
  do {
    bool named = false;
    for (char digit : {'1', '2', '3'}) {
      if (scan.take(digit)) {
        // Setting a flag makes repeats harmless and order irrelevant: "3,1,3" gives true, false,
        // true.
        screens[static_cast<std::size_t>(digit - '1')] = true;
        named = true;
        break;
      }
    }
    if (!named) return std::nullopt;
  } while (scan.take(','));
  if (!scan.at_end()) return std::nullopt;
  return screens;
}

}  // namespace velmorand
