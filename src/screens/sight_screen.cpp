#include "screens/sight_screen.hpp"

#include <cmath>
#include <string_view>

#include "screens/time_lines.hpp"
#include "text/number_format.hpp"
#include "text/sexagesimal.hpp"

namespace velmorand {

namespace {

// Degree places of a field: two as on the navigation screen, three from 99
// degrees up, so that no rounding of the minutes overflows the field.
int degree_places(double value_deg) {
  return std::fabs(value_deg) < 99 ? 2 : 3;
}

// An altitude to 0.1' after its seven-character label; with two degree places
// a blank first, so that the degree sign stays in column 12 either way.
void write_altitude(Screen& screen, std::string_view label, double value_deg,
                    std::string_view explanation) {
  screen.write(label);
  const int w = degree_places(value_deg);
  if (w == 2) screen.write(" ");
  write_dm(screen, value_deg, w, 1);
  write_explanation(screen, explanation);
}

// The magnitude of a correction, minutes of arc, from which write_correction
// shows its degrees as well.
constexpr double degrees_shown_from_arcmin = 59.99;

// A correction (minutes of arc, the amount added) to 0.01': minutes alone as
// on the navigation screen, with the degrees from one degree up, so that none
// is lost.
void write_correction(Screen& screen, std::string_view label, double value_arcmin,
                      std::string_view explanation) {
  screen.write(label);
  const double deg = value_arcmin / 60;
  write_dm(screen, deg,
           std::fabs(value_arcmin) < degrees_shown_from_arcmin ? 0 : degree_places(deg), 2);
  write_explanation(screen, explanation);
}

std::string_view dip_explanation(HorizonKind kind) {
  switch (kind) {
    case HorizonKind::sea:
      break;
    case HorizonKind::shore:
      return "DIP OF THE SHORE LINE";
    case HorizonKind::artificial:
      return "ARTIFICIAL HORIZON, NO DIP";
  }
  return "DIP OF THE SEA HORIZON";
}

std::string_view direction_word(InterceptDirection d) {
  switch (d) {
    case InterceptDirection::toward:
      return " TOWARD";
    case InterceptDirection::away:
      return " AWAY";
    case InterceptDirection::none:
      break;
  }
  return "";
}

}  // namespace

void write_sight_screen(Screen& screen, const PassResult& pass, const SextantSight& sight) {
  const SextantSightEntry& e = sight.entry;
  write_date_line(screen, " DATE = ", pass);
  write_ut1_clock_line(screen, " TIME =  ", pass);

  screen.write(e.limb == Limb::upper ? "   SEXTANT SIGHT OF THE SUN, UPPER LIMB:"
                                     : "   SEXTANT SIGHT OF THE SUN, LOWER LIMB:");
  screen.end_line();

  write_altitude(screen, " HS   =", e.hs_deg, "SEXTANT ALTITUDE");
  write_correction(screen, " IC   = ", sight.index_correction_arcmin, "INDEX CORRECTION");
  write_correction(screen, " DIP  = ", -sight.dip_arcmin, dip_explanation(e.horizon.kind));
  write_altitude(screen, " HA   =", sight.apparent_altitude_deg,
                 e.horizon.kind == HorizonKind::artificial ? "APPARENT ALTITUDE, (HS+IC)/2"
                                                           : "APPARENT ALTITUDE");
  write_correction(screen, " REFR = ", -sight.refraction_arcmin, "ATMOSPHERIC REFRACTION");
  write_correction(screen, " SD   = ", sight.semidiameter_arcmin, "SEMI-DIAMETER");
  write_correction(screen, " PA   = ", sight.parallax_in_altitude_arcmin, "PARALLAX IN ALTITUDE");
  write_altitude(screen, " HO   =", sight.observed_altitude_deg, "ALTITUDE OBSERVED");
  write_altitude(screen, " HC   =", sight.hc_deg, "ALTITUDE COMPUTED");

  screen.write(" INT  = ");
  write_number_with_mask(screen, "####.#", std::fabs(sight.intercept_nm));
  screen.write(direction_word(sight.direction));
  write_explanation(screen, "INTERCEPT, NAUTICAL MILES");

  screen.write(" ZN   = ");
  write_number_with_mask(screen, "###.#", sight.zn_deg);
  screen.write("\xC2\xB0");
  write_explanation(screen, "AZIMUTH TRUE");

  write_altitude(screen, " HS P =", sight.predicted_hs_deg, "SEXTANT ALTITUDE PREDICTED");
}

}  // namespace velmorand
