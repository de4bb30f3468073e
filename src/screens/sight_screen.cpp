/*
 * Prints a reduced Sun sight in the order of the working, from the sextant reading through the
 * corrections to the observed altitude, then the computed altitude and the intercept. Nothing is
 * calculated here beyond turning two signs: the figures come ready from the SextantSight, the date
 * and time from the PassResult. The order of the calls is the order of the lines on the screen.
 */
#include "screens/sight_screen.hpp"

#include <string_view>

#include "screens/sight_lines.hpp"
#include "screens/time_lines.hpp"

namespace velmorand {

namespace {

std::string_view dip_explanation(HorizonKind kind) {
  switch (kind) {
    case HorizonKind::sea:
      // Sea leaves the switch for the return below, which also gives a text to a value outside the
      // enumerators.
      break;
    case HorizonKind::shore:
      return "DIP OF THE SHORE LINE";
    case HorizonKind::artificial:
      return "ARTIFICIAL HORIZON, NO DIP";
  }
  return "DIP OF THE SEA HORIZON";
}

}  // namespace

void write_sight_screen(Screen& screen, const PassResult& pass, const SextantSight& sight) {
  const SextantSightEntry& e = sight.entry;
  write_date_line(screen, " DATE = ", pass);
  write_ut1_clock_line(screen, " TIME =  ", pass);

  screen.write(e.limb == Limb::upper ? "   SEXTANT SIGHT OF THE SUN, UPPER LIMB:"
                                     : "   SEXTANT SIGHT OF THE SUN, LOWER LIMB:");
  screen.end_line();

  write_altitude_line(screen, " HS   =", e.hs_deg, "SEXTANT ALTITUDE");
  write_correction_line(screen, " IC   = ", sight.index_correction_arcmin, "INDEX CORRECTION");
  // Dip and refraction are negated because these lines show the amount added to the altitude: a
  // dip_arcmin of 3.2 is written as -3.20'. The semi-diameter and parallax go out with the sign
  // they already have.
  write_correction_line(screen, " DIP  = ", -sight.dip_arcmin, dip_explanation(e.horizon.kind));
  write_altitude_line(screen, " HA   =", sight.apparent_altitude_deg,
                      e.horizon.kind == HorizonKind::artificial ? "APPARENT ALTITUDE, (HS+IC)/2"
                                                                : "APPARENT ALTITUDE");
  write_correction_line(screen, " REFR = ", -sight.refraction_arcmin, "ATMOSPHERIC REFRACTION");
  write_correction_line(screen, " SD   = ", sight.semidiameter_arcmin, "SEMI-DIAMETER");
  write_correction_line(screen, " PA   = ", sight.parallax_in_altitude_arcmin,
                        "PARALLAX IN ALTITUDE");
  write_altitude_line(screen, " HO   =", sight.observed_altitude_deg, "ALTITUDE OBSERVED");
  write_altitude_line(screen, " HC   =", sight.hc_deg, "ALTITUDE COMPUTED");
  write_intercept_line(screen, sight);
  write_azimuth_line(screen, sight.zn_deg);
  write_altitude_line(screen, " HS P =", sight.predicted_hs_deg, "SEXTANT ALTITUDE PREDICTED");
}

}  // namespace velmorand
