/*
 * Writes single altitude, correction, intercept and azimuth lines for the screens that show
 * sights. Field widths follow the size of the value, and write_explanation ends each line, so
 * callers can put the lines in any order.
 */
#include "screens/sight_lines.hpp"

#include <cmath>

#include "screens/time_lines.hpp"
#include "text/number_format.hpp"
#include "text/sexagesimal.hpp"

namespace velmorand {

namespace {

// Degree places of a field: two as on the navigation screen, three from 99
// degrees up.
int degree_places(double value_deg) {
  return std::fabs(value_deg) < 99 ? 2 : 3;
}

// The magnitude of a correction, minutes of arc, from which its degrees are
// shown as well.
constexpr double degrees_shown_from_arcmin = 59.99;

}  // namespace

void write_altitude_line(Screen& screen, std::string_view label, double value_deg,
                         std::string_view explanation) {
  screen.write(label);
  const int w = degree_places(value_deg);
  // The blank stands in for the missing third place, so 45 and 120 degrees have their last digits
  // in the same column.
  if (w == 2) screen.write(" ");
  write_dm(screen, value_deg, w, 1);
  write_explanation(screen, explanation);
}

void write_correction_line(Screen& screen, std::string_view label, double value_arcmin,
                           std::string_view explanation) {
  screen.write(label);
  const double deg = value_arcmin / 60;
  write_dm(screen, deg,
           std::fabs(value_arcmin) < degrees_shown_from_arcmin ? 0 : degree_places(deg), 2);
  write_explanation(screen, explanation);
}

std::string_view direction_word(InterceptDirection d) {
  switch (d) {
    case InterceptDirection::toward:
      return " TOWARD";
    case InterceptDirection::away:
      return " AWAY";
    case InterceptDirection::none:
      // No direction falls through to the empty text, so the intercept then stands without a word.
      break;
  }
  return "";
}

void write_intercept_line(Screen& screen, const SextantSight& sight) {
  screen.write(" INT  = ");
  // The sign is dropped because the word after it, taken from the stored direction, tells which
  // way the intercept lies.
  write_number_with_mask(screen, "####.#", std::fabs(sight.intercept_nm));
  screen.write(direction_word(sight.direction));
  write_explanation(screen, "INTERCEPT, NAUTICAL MILES");
}

void write_azimuth_line(Screen& screen, double zn_deg) {
  screen.write(" ZN   = ");
  write_number_with_mask(screen, "###.#", zn_deg);
  screen.write("\xC2\xB0");
  write_explanation(screen, "AZIMUTH TRUE");
}

}  // namespace velmorand
