#include "app/time_zone_rule.hpp"

namespace velmorand {

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

bool is_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A scanner over the rule: each reader takes its part from the front of
// `rest` and returns false, leaving `rest` anywhere, when the part is not
// there as the grammar gives it.
struct RuleScanner {
  std::string_view rest;

  bool take(char c) {
    if (rest.empty() || rest.front() != c) return false;
    rest.remove_prefix(1);
    return true;
  }

  // An unsigned number of 1 to `max_digits` digits, at most `max`.
  bool number(int max_digits, int max, int& value) {
    int digits = 0;
    value = 0;
    while (!rest.empty() && is_digit(rest.front()) && digits < max_digits) {
      value = value * 10 + (rest.front() - '0');
      rest.remove_prefix(1);
      ++digits;
    }
    return digits > 0 && value <= max && (rest.empty() || !is_digit(rest.front()));
  }

  // std or dst: three or more letters, or <...> with three or more letters,
  // digits, '+' or '-'.
  bool name() {
    std::size_t n = 0;
    while (n < rest.size() && is_letter(rest[n])) ++n;
    if (n >= 3) {
      rest.remove_prefix(n);
      return true;
    }
    if (!take('<')) return false;
    n = 0;
    while (n < rest.size() &&
           (is_letter(rest[n]) || is_digit(rest[n]) || rest[n] == '+' || rest[n] == '-'))
      ++n;
    rest.remove_prefix(n);
    return n >= 3 && take('>');
  }

  // [+-]h[h...][:mm[:ss]], the hours at most `max_hours`.
  bool clock(int hour_digits, int max_hours) {
    if (!take('+')) take('-');
    int value = 0;
    if (!number(hour_digits, max_hours, value)) return false;
    for (int part = 0; part < 2 && take(':'); ++part)
      if (!number(2, 59, value)) return false;
    return true;
  }

  bool offset() { return clock(2, 24); }

  // Jn, n or Mm.w.d, then an optional /time.
  bool change() {
    int value = 0;
    if (take('J')) {
      if (!number(3, 365, value) || value == 0) return false;
    } else if (take('M')) {
      if (!number(2, 12, value) || value == 0 || !take('.')) return false;
      if (!number(1, 5, value) || value == 0 || !take('.')) return false;
      if (!number(1, 6, value)) return false;
    } else if (!number(3, 365, value)) {
      return false;
    }
    return !take('/') || clock(3, 167);
  }
};

}  // namespace

bool is_time_zone_rule(std::string_view tz) {
  RuleScanner s{tz};
  if (!s.name() || !s.offset()) return false;
  if (s.rest.empty()) return true;  // standard time only
  if (!s.name()) return false;
  if (!s.rest.empty() && s.rest.front() != ',' && !s.offset()) return false;
  if (s.rest.empty() || s.rest == ",") return true;  // the default rule
  return s.take(',') && s.change() && s.take(',') && s.change() && s.rest.empty();
}

}  // namespace velmorand
