#pragma once
// The grammar of decimal numbers typed as text (the dialog's replies and the
// command line's values), scanned by hand and read by std::from_chars:
//
//   number   = [sign] mantissa [exponent]
//   sign     = "+" | "-"
//   mantissa = digits ["." [digits]] | "." digits
//   exponent = ("E" | "e" | "D" | "d") [sign] digits
//   digits   = one or more of "0" to "9"
//
// Only ASCII digits count; blanks, hexadecimal forms, "nan" and "inf" are no
// numbers. Scanning and reading take time in proportion to the text's length,
// whatever its length or bytes.

#include <cstddef>
#include <optional>
#include <string_view>

namespace velmorand {

// A cursor over a text, taking pieces of the grammar from its front. Each
// take_ function consumes what it returns and nothing when it finds nothing.
class NumberScanner {
 public:
  explicit constexpr NumberScanner(std::string_view text) : text_(text) {}

  // Whether the whole text has been taken.
  constexpr bool at_end() const { return position_ == text_.size(); }
  // The bytes not yet taken.
  constexpr std::string_view rest() const { return text_.substr(position_); }

  // Takes `c` when it is next.
  bool take(char c);
  // Takes one ASCII letter (A to Z, a to z); nothing for any other byte.
  std::optional<char> take_letter();
  // Takes the longest run of digits; empty when none is next.
  std::string_view take_digits();
  // Takes a number of the grammar: the sign when `signed_form`, the exponent
  // when `with_exponent`. Empty when no such number is next (a lone sign or
  // point, or an exponent letter without digits, is taken as no number: the
  // cursor stays where it was).
  std::string_view take_number(bool signed_form, bool with_exponent);

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

// A number of the grammar read as a double.
struct NumberReading {
  // false when the magnitude is beyond the largest finite double.
  bool in_range = false;
  // The nearest double (ties to even): subnormal where the value is, and a
  // zero of the number's sign below the smallest subnormal. 0 when not
  // in_range.
  double value = 0;
};

// Reads `number`, which must be a whole number of the grammar (as
// NumberScanner::take_number returns it: with or without sign and exponent).
NumberReading read_number(std::string_view number);

// The number a reply (already trimmed) is as a whole: the full grammar, sign
// and exponent included. Nothing for any other reply (letters, blanks inside,
// a lone sign or point, "0x10", "nan", "inf", an empty reply) and for a number
// beyond the range of a double; too small a number gives 0.
std::optional<double> numeric_value(std::string_view reply);

}  // namespace velmorand
