#include "text/number_grammar.hpp"

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

namespace velmorand {

namespace {

constexpr bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

constexpr bool is_exponent_letter(char c) {
  return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

// Decimal exponents beyond this are as good as infinite: a double's range
// spans about 10^-324 to 10^308, and the text's own digits shift the order by
// at most its length.
constexpr std::int64_t exponent_cap = 1'000'000'000'000;

// The decimal order of a nonzero number of the grammar: the k with
// 10^(k-1) <= |value| < 10^k, to within one, saturating far beyond a double's
// range. Its sign tells an overflow from an underflow.
std::int64_t decimal_order(std::string_view number) {
  std::size_t i = 0;
  if (number[i] == '+' || number[i] == '-') ++i;
  std::int64_t order = 0;
  bool found = false;  // the first nonzero digit
  for (; i < number.size() && is_digit(number[i]); ++i) {
    if (found || number[i] != '0') {
      found = true;
      ++order;
    }
  }
  if (i < number.size() && number[i] == '.') {
    for (++i; i < number.size() && is_digit(number[i]); ++i) {
      if (found) continue;
      if (number[i] == '0')
        --order;  // 0.05 is of order -1
      else
        found = true;
    }
  }
  if (i < number.size() && is_exponent_letter(number[i])) {
    ++i;
    const bool negative = number[i] == '-';
    if (number[i] == '+' || number[i] == '-') ++i;
    std::int64_t exponent = 0;
    for (; i < number.size() && is_digit(number[i]); ++i) {
      exponent = exponent * 10 + (number[i] - '0');
      if (exponent > exponent_cap) exponent = exponent_cap;
    }
    order += negative ? -exponent : exponent;
  }
  return order;
}

}  // namespace

bool NumberScanner::take(char c) {
  if (at_end() || text_[position_] != c) return false;
  ++position_;
  return true;
}

std::optional<char> NumberScanner::take_letter() {
  if (at_end()) return std::nullopt;
  const char c = text_[position_];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
  ++position_;
  return c;
}

std::string_view NumberScanner::take_digits() {
  const std::size_t start = position_;
  while (!at_end() && is_digit(text_[position_])) ++position_;
  return text_.substr(start, position_ - start);
}

std::string_view NumberScanner::take_number(bool signed_form, bool with_exponent) {
  const std::size_t start = position_;
  if (signed_form && !take('+')) take('-');
  bool any_digit = !take_digits().empty();
  if (take('.')) any_digit = !take_digits().empty() || any_digit;
  if (!any_digit) {
    position_ = start;
    return {};
  }
  if (with_exponent && !at_end() && is_exponent_letter(text_[position_])) {
    const std::size_t letter = position_++;
    if (!take('+')) take('-');
    if (take_digits().empty()) position_ = letter;  // "1e" is 1 followed by a letter
  }
  return text_.substr(start, position_ - start);
}

NumberReading read_number(std::string_view number) {
  // from_chars takes no "+" and no D exponent.
  std::string_view digits = number;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  std::string with_e;
  if (const std::size_t d = digits.find_first_of("Dd"); d != std::string_view::npos) {
    with_e = digits;
    with_e[d] = 'e';
    digits = with_e;
  }
  double value = 0;
  const std::from_chars_result r = std::from_chars(digits.data(), digits.data() + digits.size(),
                                                   value, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    if (decimal_order(number) > 0) return {false, 0};
    return {true, number.front() == '-' ? -0.0 : 0.0};
  }
  // Not reached for a number of the grammar, which from_chars reads whole.
  if (r.ec != std::errc() || r.ptr != digits.data() + digits.size()) return {false, 0};
  return {true, value};
}

std::optional<double> numeric_value(std::string_view reply) {
  NumberScanner scan(reply);
  const std::string_view number = scan.take_number(true, true);
  if (number.empty() || !scan.at_end()) return std::nullopt;
  const NumberReading reading = read_number(number);
  if (!reading.in_range) return std::nullopt;
  return reading.value;
}

}  // namespace velmorand
