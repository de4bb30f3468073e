#include "text/number_format.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace velmorand {

namespace {

// A magnitude as significant digits d0 d1 ... and the power of ten of d0. The
// digits live in the struct: at most 17 of them, so no allocation.
struct Digits {
  std::array<char, 24> digit{};  // no leading zero unless the value is 0
  std::size_t count = 0;
  int exponent = 0;
  std::string_view view() const { return {digit.data(), count}; }
};

Digits parse_scientific(const char* first, const char* last) {
  // The text is "d.ddde+XX" or "de+XX" as to_chars writes it.
  Digits out;
  const char* p = first;
  for (; p != last && *p != 'e'; ++p)
    if (*p != '.') out.digit[out.count++] = *p;
  if (p != last) {
    ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    int e = 0;
    for (; p != last; ++p) e = e * 10 + (*p - '0');
    out.exponent = negative ? -e : e;
  }
  return out;
}

// The 16 significant digits of a finite magnitude (as printf's "%.15e" gives
// them: correctly rounded, ties to even).
Digits sixteen_digits(double magnitude) {
  char buf[40];
  auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 15);
  return parse_scientific(buf, res.ptr);
}

// The shortest digits that read back as the magnitude; 16 when that needs 17.
Digits shortest_digits(double magnitude) {
  char buf[40];
  auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
  Digits d = parse_scientific(buf, res.ptr);
  if (d.count > 16) d = sixteen_digits(magnitude);
  while (d.count > 1 && d.digit[d.count - 1] == '0') --d.count;
  return d;
}

// round(|value| x 10^decimals) as a decimal digit string, rounding the 16
// significant digits with a half away from zero; no leading zeros.
std::string scaled_units(double magnitude, int decimals) {
  const Digits d = sixteen_digits(magnitude);
  const std::string_view digits = d.view();
  const long long keep = static_cast<long long>(d.exponent) + decimals + 1;
  std::string units;
  if (keep <= 0) {
    units = (keep == 0 && digits[0] >= '5') ? "1" : "0";
  } else if (keep >= static_cast<long long>(digits.size())) {
    units = digits;
    units.append(static_cast<std::size_t>(keep) - digits.size(), '0');
  } else {
    units = digits.substr(0, static_cast<std::size_t>(keep));
    if (digits[static_cast<std::size_t>(keep)] >= '5') {
      int i = static_cast<int>(units.size()) - 1;
      while (i >= 0 && units[static_cast<std::size_t>(i)] == '9')
        units[static_cast<std::size_t>(i--)] = '0';
      if (i < 0)
        units.insert(units.begin(), '1');
      else
        ++units[static_cast<std::size_t>(i)];
    }
  }
  std::size_t first = units.find_first_not_of('0');
  return first == std::string::npos ? "0" : units.substr(first);
}

// Whole and decimal digits of |value| rounded to `decimals` decimals.
struct Rounded {
  std::string whole;     // at least "0"
  std::string fraction;  // exactly `decimals` digits
};

Rounded round_magnitude(double magnitude, int decimals) {
  std::string units = scaled_units(magnitude, decimals);
  const std::size_t dec = static_cast<std::size_t>(decimals);
  if (units.size() < dec + 1) units.insert(0, dec + 1 - units.size(), '0');
  return {units.substr(0, units.size() - dec), units.substr(units.size() - dec)};
}

const char* non_finite_name(double value) {
  if (std::isnan(value)) return "NAN";
  return value > 0 ? "INF" : "-INF";
}

}  // namespace

std::string plain_number(double value) {
  if (!std::isfinite(value)) {
    std::string out = std::isnan(value) || value > 0 ? " " : "";
    return out + non_finite_name(value) + " ";
  }
  std::string out(1, value < 0 ? '-' : ' ');
  if (value == 0) return out + "0 ";
  const Digits d = shortest_digits(std::fabs(value));
  const std::string_view s = d.view();
  if (d.exponent >= -6 && d.exponent <= 15) {
    if (d.exponent >= 0) {
      const std::size_t whole = static_cast<std::size_t>(d.exponent) + 1;
      if (s.size() <= whole) {
        out += s;
        out.append(whole - s.size(), '0');
      } else {
        out += s.substr(0, whole);
        out += '.';
        out += s.substr(whole);
      }
    } else {
      out += '.';
      out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
      out += s;
    }
  } else {
    out += s.substr(0, 1);
    if (s.size() > 1) {
      out += '.';
      out += s.substr(1);
    }
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    out += exp;
  }
  return out + " ";
}

std::string masked_number(std::string_view mask, double value) {
  // The field: a run of '#' with at most one '.' followed by more '#'.
  const std::size_t start = mask.find('#');
  if (start == std::string_view::npos) return std::string(mask);
  std::size_t end = start;
  while (end < mask.size() && mask[end] == '#') ++end;
  const int whole_positions = static_cast<int>(end - start);
  int decimals = 0;
  if (end + 1 < mask.size() && mask[end] == '.' && mask[end + 1] == '#') {
    ++end;
    while (end < mask.size() && mask[end] == '#') {
      ++end;
      ++decimals;
    }
  }
  std::string out(mask.substr(0, start));
  if (!std::isfinite(value)) {
    out += "%";
    out += non_finite_name(value);
  } else {
    Rounded r = round_magnitude(std::fabs(value), decimals);
    std::string body = (value < 0 ? "-" : "") + r.whole;
    if (static_cast<int>(body.size()) <= whole_positions)
      body.insert(0, static_cast<std::size_t>(whole_positions) - body.size(), ' ');
    else
      body.insert(0, "%");
    out += body;
    if (decimals > 0) out += "." + r.fraction;
  }
  out += mask.substr(end);
  return out;
}

double round_half_away(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  // To whole units, a magnitude below 1e6 that is not within 1e-9 of a half
  // rounds as its 16 significant digits do: they lie within 5e-11 of it. That
  // spares the digit text for the clocks of a table of days.
  const double fraction = std::fabs(value) - std::floor(std::fabs(value));
  if (decimals == 0 && std::fabs(value) < 1e6 && std::fabs(fraction - 0.5) > 1e-9)
    return std::round(value);
  Rounded r = round_magnitude(std::fabs(value), decimals);
  std::string text = r.whole + (decimals > 0 ? "." + r.fraction : "");
  double magnitude = std::strtod(text.c_str(), nullptr);
  return value < 0 ? -magnitude : magnitude;
}

void write_number_plain(Screen& screen, double value) {
  screen.write(plain_number(value));
}

void write_number_with_mask(Screen& screen, std::string_view mask, double value) {
  screen.write(masked_number(mask, value));
}

void append_padded(std::string& out, long long n, std::size_t width) {
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  const std::size_t count = static_cast<std::size_t>(end - digits);
  if (count < width) out.append(width - count, '0');
  out.append(digits, count);
}

}  // namespace velmorand
