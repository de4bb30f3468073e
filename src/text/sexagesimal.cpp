#include "text/sexagesimal.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

#include "text/number_format.hpp"

namespace velmorand {

namespace {

const char* const degree_sign = "\xC2\xB0";  // U+00B0

// The rounding threshold t = 1 - 0.5 x 10^-d, built from its decimal form: a
// point, d nines and a 5 (0.5, 0.95, 0.995, 0.9995 for d = 0..3).
double rounding_threshold(int d) {
  // The usual cases as literals, which the compiler rounds to the nearest
  // double just as strtod does.
  switch (d) {
    case 0:
      return .5;
    case 1:
      return .95;
    case 2:
      return .995;
    case 3:
      return .9995;
  }
  std::string text = "." + std::string(static_cast<std::size_t>(d), '9') + "5";
  return std::strtod(text.c_str(), nullptr);
}

// The decimal part of the last field's mask: empty for d = 0, else "." and d "#".
std::string decimal_mask(int d) {
  return d > 0 ? "." + std::string(static_cast<std::size_t>(d), '#') : std::string();
}

// Two-digit field: the "0"-mask below the threshold, the plain mask otherwise.
std::string two_digit_mask(bool single_digit) {
  return single_digit ? "0#" : "##";
}

enum class Unit { degrees, hours };

// The shared body of the degree-minute-second and hour-minute-second writers.
void write_three_fields(Screen& screen, double v, int w, int d, bool with_sign, Unit unit) {
  if (with_sign) screen.write(v < 0 ? "-" : " ");
  const double t = rounding_threshold(d);
  const double a = std::fabs(v);
  double whole = std::trunc(a);
  double m = (a - whole) * 60;
  double s = (m - std::trunc(m)) * 60;
  if (s >= 59 + t) {
    s = 0;
    m = m + 1;
    if (std::trunc(m) >= 60) {
      m = 0;
      whole = whole + 1;
    }
  }
  const bool deg = unit == Unit::degrees;
  if (w > 0)
    write_number_with_mask(
        screen, std::string(static_cast<std::size_t>(w), '#') + (deg ? degree_sign : ":"), whole);
  const double whole_minutes = std::trunc(m);
  write_number_with_mask(screen, two_digit_mask(whole_minutes < 10) + (deg ? "'" : ":"),
                         whole_minutes);
  write_number_with_mask(screen, two_digit_mask(s < 9 + t) + decimal_mask(d) + (deg ? "\"" : ""),
                         s);
}

}  // namespace

void write_dms(Screen& screen, double value_deg, int w, int d) {
  write_three_fields(screen, value_deg, w, d, true, Unit::degrees);
}

void write_dm(Screen& screen, double value_deg, int w, int d) {
  screen.write(value_deg < 0 ? "-" : " ");
  const double t = rounding_threshold(d);
  const double a = std::fabs(value_deg);
  double whole = std::trunc(a);
  double m = (a - whole) * 60;
  if (m >= 59 + t) {
    m = 0;
    whole = whole + 1;
  }
  if (w > 0)
    write_number_with_mask(screen, std::string(static_cast<std::size_t>(w), '#') + degree_sign,
                           whole);
  write_number_with_mask(screen, two_digit_mask(m < 9 + t) + decimal_mask(d) + "'", m);
}

void write_signed_hms(Screen& screen, double value_hours, int w, int d) {
  write_three_fields(screen, value_hours, w, d, true, Unit::hours);
}

void write_hms(Screen& screen, double value_hours, int w, int d) {
  write_three_fields(screen, std::fabs(value_hours), w, d, false, Unit::hours);
}

}  // namespace velmorand
