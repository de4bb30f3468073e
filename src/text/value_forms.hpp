#pragma once
// The forms of the command line's values, built of the number grammar's pieces
// (text/number_grammar.hpp). Each scanner takes the whole text or finds no
// form; it returns the fields as the text's own bytes, to be read by
// read_number. "Number" below is a number of the grammar without exponent
// (digits with at most one point and at least one digit); "signed" allows a
// leading + or -. Only ASCII digits and letters count. Linear in the length.

#include <array>
#include <optional>
#include <string_view>

namespace velmorand {

// Y-M-D: a signed whole year of any length ("-0044", "+2004", "12345"), then
// the month's and the day's digits, unsigned.
struct DateForm {
  std::string_view year, month, day;
};
std::optional<DateForm> scan_date_form(std::string_view text);

// H:M or H:M:S: the hour's and the minute's digits, unsigned; the seconds an
// unsigned number ("15", "15.5", "15.", ".5"); `second` is empty without them.
struct ClockForm {
  std::string_view hour, minute, second;
};
std::optional<ClockForm> scan_clock_form(std::string_view text);

// D[:M]L: signed degrees, the unsigned minutes (empty without them) and one
// letter A to Z or a to z as typed ("40N", "40:30.5n", "33:52.2S", "-5E").
struct LetteredAngleForm {
  std::string_view degrees, minutes;
  char letter = 0;
};
std::optional<LetteredAngleForm> scan_lettered_angle(std::string_view text);

// D:M: signed degrees and unsigned minutes, both required ("30:05.5").
struct DegreesMinutesForm {
  std::string_view degrees, minutes;
};
std::optional<DegreesMinutesForm> scan_degrees_minutes(std::string_view text);

// Whether the text is one signed number ("-33.87", "+.5", "151.").
bool is_signed_decimal(std::string_view text);

// Whether the text is one or more digits.
bool is_whole_number(std::string_view text);

// A comma list of the digits 1, 2 and 3 ("3", "1,3", "3,1,3"): which of the
// three it names. Nothing for any other text (an empty list or item, blanks,
// another digit).
std::optional<std::array<bool, 3>> scan_screen_list(std::string_view text);

}  // namespace velmorand
