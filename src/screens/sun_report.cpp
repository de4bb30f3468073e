/*
 * Prints the Sun's place as a title and seven lines, from a SunPlace and a distance handed in
 * separately. Values are converted to the unit a line needs just as they are written. Several
 * angles appear in two notations on one line, and both must be fed from the same field to agree.
 */
#include "screens/sun_report.hpp"

#include "text/number_format.hpp"
#include "text/sexagesimal.hpp"

namespace velmorand {

std::string_view declination_letter(Hemisphere hemisphere) {
  // A value other than south gives N, so the letter is not left blank.
  return hemisphere == Hemisphere::south ? "S" : "N";
}

void write_sun_block(Screen& screen, const SunPlace& sun, double sun_distance_au) {
  screen.write("  SUN, ");
  screen.write("APPARENT GEOCENTRIC, REFERRED TO TRUE EQUINOX & EQUATOR OF DATE:");
  screen.end_line();

  screen.write(" RA   = ");
  write_signed_hms(screen, sun.sun_ra_hours, 2, 2);
  screen.write(",   +- 0.2 SECOND");
  screen.end_line();

  screen.write(" GHA  =");
  write_dms(screen, sun.sun_gha_deg, 3, 1);
  screen.write(",  ");
  write_dm(screen, sun.sun_gha_deg, 3, 2);
  screen.write(",  +- 0.05' ARC, 3\" ARC");
  screen.end_line();

  screen.write(" DEC  = ");
  write_dms(screen, sun.sun_dec_deg, 2, 1);
  screen.write(declination_letter(sun.sun_dec_hemisphere));
  screen.write(",  ");
  write_dm(screen, sun.sun_dec_deg, 2, 2);
  screen.write(declination_letter(sun.sun_dec_hemisphere));
  screen.write(", +- 0.05' ARC, 3\" ARC");
  screen.end_line();

  screen.write(" EQT  = ");
  // The field is in minutes of time and the writer takes hours: -14.25 minutes becomes -0.2375
  // hours, which is 14 minutes 15 seconds with a minus sign.
  write_signed_hms(screen, sun.equation_of_time_min / 60, 2, 1);
  screen.move_to_column(25);
  screen.write("EQUATION OF TIME, +- 0.5 SECOND");
  screen.end_line();

  screen.write(" DIST =   ");
  write_number_with_mask(screen, "#.#####", sun_distance_au);
  screen.write(" AU");
  screen.move_to_column(25);
  screen.write("DISTANCE");
  screen.end_line();

  screen.write(" SD   = ");
  write_dm(screen, sun.sun_semidiameter_deg, 0, 2);
  screen.move_to_column(23);
  write_number_with_mask(screen, "#####.##", sun.sun_semidiameter_deg * 3600);
  screen.write("\",  SEMI-DIAMETER");
  screen.end_line();

  screen.write(" HP   = ");
  write_dm(screen, sun.sun_horizontal_parallax_deg, 0, 2);
  screen.move_to_column(23);
  // Seconds of arc keep figures that hundredths of a minute lose on so small an angle: 0.00244
  // degrees is 0.15' but 8.78".
  write_number_with_mask(screen, "#####.##", sun.sun_horizontal_parallax_deg * 3600);
  screen.write("\",  HORIZONTAL PARALLAX");
  screen.end_line();
}

}  // namespace velmorand
