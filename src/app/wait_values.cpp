/*
 * Parses the wait options by scanning the whole text and checking its form first, then its ranges.
 * split_wait_value only cuts the text, leaving the offset part for read_wait_offset to judge. The
 * readers return a refusal as text in ValueReading and do not throw.
 */
#include "app/wait_values.hpp"

#include <charconv>

#include "app/wall_clock.hpp"
#include "text/number_grammar.hpp"

namespace velmorand {

namespace {

// The value of a run of digits; nothing when it does not fit a long long.
std::optional<long long> digits_value(std::string_view digits) {
  long long n = 0;
  // An empty run and one too large for long long both come back as an error, so callers that have
  // not limited the length must test the result.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return n;
}

// Takes exactly two digits after a ':'; empty when they are not next.
std::string_view take_two_digit_field(NumberScanner& scan) {
  if (!scan.take(':')) return {};
  const std::string_view digits = scan.take_digits();
  return digits.size() == 2 ? digits : std::string_view{};
}

template <class T>
ValueReading<T> refused(std::string check) {
  return {std::nullopt, std::move(check)};
}

}  // namespace

// Both parts are views into the caller's text, which must outlive them.
WaitValueParts split_wait_value(std::string_view value) {
  for (std::size_t i = 0; i < value.size(); ++i) {
    // The i == 0 test keeps value[i - 1] in bounds. In "rising@-4+0:10" the '-' at index 7 follows
    // '@' and is passed over, so the cut falls at the '+' at index 9.
    if ((value[i] == '+' || value[i] == '-') && (i == 0 || value[i - 1] != '@'))
      return {value.substr(0, i), value.substr(i)};
  }
  return {value, {}};
}

ValueReading<std::chrono::seconds> read_wait_offset(std::string_view text) {
  static constexpr const char* form = "the offset must be +H:MM or -H:MM:SS, as -00:30 or +1:15:00";
  NumberScanner scan(text);
  const bool negative = scan.take('-');
  if (!negative && !scan.take('+')) return refused<std::chrono::seconds>(form);
  const std::string_view hours = scan.take_digits();
  const std::string_view minutes = take_two_digit_field(scan);
  // Anything left after the minutes has to be a seconds field; the last at_end test below refuses
  // text after that.
  const bool has_seconds = !scan.at_end();
  const std::string_view seconds = has_seconds ? take_two_digit_field(scan) : std::string_view{};
  if (hours.empty() || minutes.empty() || (has_seconds && seconds.empty()) || !scan.at_end())
    return refused<std::chrono::seconds>(form);
  // The form check has left exactly two digits in each field present, so these dereferences cannot
  // meet an empty optional.
  const long long m = *digits_value(minutes);
  const long long s = seconds.empty() ? 0 : *digits_value(seconds);
  if (m >= 60 || s >= 60)
    return refused<std::chrono::seconds>("minutes and seconds must be below 60");
  const std::optional<long long> h = digits_value(hours);
  const auto largest = std::chrono::seconds{largest_wait_offset};
  // Hours are compared before they are multiplied, so a huge count cannot overflow. "+24:00"
  // passes with 86400 s, while "+24:01" gets past the hours test and fails on the sum, 86460.
  if (!h || *h > largest.count() / 3600 || *h * 3600 + m * 60 + s > largest.count())
    return refused<std::chrono::seconds>("the offset must be at most 24 hours either way");
  const std::chrono::seconds magnitude{*h * 3600 + m * 60 + s};
  // The sign covers the whole magnitude: "-1:15:00" is -(3600 + 900) = -4500 s.
  return {negative ? -magnitude : magnitude, ""};
}

ValueReading<std::chrono::seconds> read_late_bound(std::string_view text) {
  const auto largest = std::chrono::duration_cast<std::chrono::seconds>(longest_wait);
  const std::string range =
      "the late bound must be a whole number of seconds, 0 to " + std::to_string(largest.count());
  NumberScanner scan(text);
  const std::string_view digits = scan.take_digits();
  if (digits.empty() || !scan.at_end()) return refused<std::chrono::seconds>(range);
  const std::optional<long long> n = digits_value(digits);
  // Too many digits for a long long leave n empty and get the same range message as a value above
  // the limit.
  if (!n || *n > largest.count()) return refused<std::chrono::seconds>(range);
  return {std::chrono::seconds{*n}, ""};
}

ValueReading<std::chrono::minutes> read_zone_clock(std::string_view text) {
  static constexpr const char* form = "the time must be HH:MM, 00:00 to 23:59, as 07:00";
  NumberScanner scan(text);
  const std::string_view hours = scan.take_digits();
  const std::string_view minutes = take_two_digit_field(scan);
  if (hours.empty() || hours.size() > 2 || minutes.empty() || !scan.at_end())
    return refused<std::chrono::minutes>(form);
  // At most two digits each, so both conversions succeed; "23:59" gives 23 * 60 + 59 = 1439.
  const long long h = *digits_value(hours), m = *digits_value(minutes);
  if (h > 23 || m > 59) return refused<std::chrono::minutes>(form);
  return {std::chrono::minutes{h * 60 + m}, ""};
}

}  // namespace velmorand
