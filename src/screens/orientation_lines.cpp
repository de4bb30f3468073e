/*
 * Writes nine labelled lines, from the nutation angles to the local sidereal time, each a label, a
 * formatted value and its meaning. Values are printed as given, except that sidereal angles held
 * in degrees are turned into hours where a time is shown.
 */
#include "screens/orientation_lines.hpp"

#include "screens/names.hpp"
#include "text/number_format.hpp"
#include "text/sexagesimal.hpp"

namespace velmorand {

void write_orientation_block(Screen& screen, const Nutation& nutation, const SiderealTime& sidereal,
                             const SunPlace& sun, double longitude_deg) {
  screen.write(" DP   = ");
  write_number_with_mask(screen, "###.#####", nutation.nutation_longitude_arcsec);
  screen.write("\" ARC, DELTA PSI");
  screen.end_line();

  screen.write(" DE   = ");
  write_number_with_mask(screen, "###.#####", nutation.nutation_obliquity_arcsec);
  screen.write("\" ARC, DELTA EPSILON");
  screen.end_line();

  screen.write(" EQE  =  ");
  write_number_with_mask(screen, "##.#####", sidereal.equation_of_equinoxes_sec);
  screen.write(" SEC,  EQUATION OF EQUINOXES");
  screen.end_line();

  screen.write(" LO   =");
  write_dms(screen, sun.sun_apparent_longitude_deg, 3, 1);
  screen.write(",   APPARENT LONGITUDE, +- 3\" ARC");
  screen.end_line();

  screen.write(" OBL  = ");
  write_dms(screen, nutation.true_obliquity_deg, 2, 1);
  screen.write(",  ");
  // The same obliquity a second time, in degrees and decimal minutes: 23.4393 degrees reads 23
  // degrees 26' 21.5" in the first form and 23 degrees 26.36' in this one.
  write_dm(screen, nutation.true_obliquity_deg, 2, 2);
  screen.write(",  TRUE OBLIQITY");
  screen.end_line();

  screen.write(" GMST = ");
  write_signed_hms(screen, sidereal.gmst_hours, 2, 3);
  screen.write(",  MEAN SIDEREAL TIME");
  screen.end_line();

  screen.write(" GAST = ");
  // 15 degrees make one hour, so 100.5 degrees become 6.7 h, or 6 h 42 min. The next line shows
  // the same angle undivided.
  write_signed_hms(screen, sidereal.gast_deg / 15, 2, 3);
  screen.write(",  APPARENT SIDEREAL TIME");
  screen.end_line();

  screen.write(" GAST =");
  write_dms(screen, sidereal.gast_deg, 3, 1);
  screen.write(",  ");
  write_dm(screen, sidereal.gast_deg, 3, 2);
  screen.write(",  GHA ARIES");
  screen.end_line();

  screen.write(" LAST = ");
  write_signed_hms(screen, sidereal.last_deg / 15, 2, 3);
  screen.write(",  @ LONGITUDE: ");
  // The longitude only names the meridian of the time before it; it is not added here.
  write_dm(screen, longitude_deg, 3, 1);
  screen.write(longitude_letter(longitude_deg));
  screen.end_line();
}

}  // namespace velmorand
