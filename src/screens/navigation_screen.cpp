/*
 * Lays out the observer's time and place, the Sun's almanac values and the altitude corrections,
 * one labelled line for each. The latitude, longitude and zone writers also serve the events
 * screen, so a change to them shows there too. Values come ready from the pass, and the only
 * arithmetic is turning minutes of arc into degrees. Clearing the screen is left to the caller.
 */
#include "screens/navigation_screen.hpp"

#include "screens/names.hpp"
#include "screens/sun_report.hpp"
#include "screens/time_lines.hpp"
#include "text/number_format.hpp"
#include "text/sexagesimal.hpp"

namespace velmorand {

void write_latitude_line(Screen& screen, const PassInput& input) {
  screen.write(" LAT  = ");
  write_dm(screen, input.latitude_deg, 2, 1);
  screen.write(latitude_letter(input.latitude_deg));
  write_explanation(screen, "LATITUDE");
}

void write_longitude_line(Screen& screen, const PassInput& input) {
  screen.write(" LON  =");
  write_dm(screen, input.longitude_deg, 3, 1);
  screen.write(longitude_letter(input.longitude_deg));
  write_explanation(screen, "LONGITUDE");
}

void write_zone_line(Screen& screen, const PassResult& pass) {
  screen.write(" ZONE =  UT");
  write_number_with_mask(screen, "###.#", pass.zone_hours);
  // The explanation is written by hand because write_explanation would end the line before the
  // daylight-saving words could be added.
  screen.move_to_column(explanation_column);
  screen.write("TIME ZONE");
  if (pass.input.zone.daylight_saving) screen.write(", DAY LIGHT SAVINGS");
  screen.end_line();
}

void write_navigation_screen(Screen& screen, const PassResult& pass) {
  const SunPlace& sun = pass.sun;
  // Hc and Zn below come from this reduction for the observer, not from a sextant sight, which has
  // a screen of its own.
  const AltitudeAzimuth& sight = pass.observer_altitude;
  const AltitudeCorrections& corrections = pass.corrections;
  write_date_line(screen, " DATE = ", pass);

  write_ut1_clock_line(screen, " TIME =  ", pass);

  write_latitude_line(screen, pass.input);
  write_longitude_line(screen, pass.input);
  write_zone_line(screen, pass);

  screen.write(" ZT   =  ");
  write_clock_field(screen, pass.zone_time, 0);
  write_explanation(screen, "ZONE TIME, LOCAL TIME");

  screen.write("   ALMANAC DATA FOR SUN, CELESTIAL NAVIGATION:");
  screen.end_line();

  // Hour angles run up to 360 degrees and need three places, so this label and that of ARIES drop
  // the blank that DEC and Hc have.
  screen.write(" GHA  =");
  write_dm(screen, sun.sun_gha_deg, 3, 1);
  write_explanation(screen, "GREENWICH HOUR ANGLE");

  screen.write(" DEC  = ");
  write_dm(screen, sun.sun_dec_deg, 2, 1);
  // The letter comes from the stored hemisphere, unlike that of the latitude, which is read from
  // the sign.
  screen.write(declination_letter(sun.sun_dec_hemisphere));
  write_explanation(screen, "DECLINATION");

  screen.write(" Hc   = ");
  write_dm(screen, sight.hc_deg, 2, 1);
  write_explanation(screen, "ALTITUDE COMPUTED");

  screen.write(" Zn   = ");
  write_number_with_mask(screen, "###.#", sight.zn_deg);
  screen.write("\xC2\xB0");
  write_explanation(screen, "AZIMUTH TRUE");

  screen.write(" ARIES=");
  write_dm(screen, pass.sidereal.gast_deg, 3, 1);
  write_explanation(screen, "GHA OF ARIES, GAST");

  screen.write("   ALTITUDE CORRECTIONS:");
  screen.end_line();

  screen.write(" REFR = ");
  // write_dm takes degrees, and with no degree places it shows the minutes alone: a correction of
  // 0.57' is passed as 0.0095 degrees and printed as 0.57'. Refraction and the sum are held in
  // minutes of arc and need the division; semi-diameter and parallax are already in degrees.
  write_dm(screen, corrections.refraction_correction_arcmin / 60, 0, 2);
  write_explanation(screen, "ATMOSPHERIC REFRACTION");

  screen.write(" SD   = ");
  write_dm(screen, sun.sun_semidiameter_deg, 0, 2);
  write_explanation(screen, "SEMI-DIAMETER");

  screen.write(" PA   = ");
  write_dm(screen, corrections.parallax_in_altitude_deg, 0, 2);
  write_explanation(screen, "PARALLAX IN ALTITUDE");

  screen.write(" SUM  = ");
  write_dm(screen, corrections.altitude_corrections_sum_arcmin / 60, 0, 2);
  write_explanation(screen, "SUM OF CORRECTIONS");
}

}  // namespace velmorand
