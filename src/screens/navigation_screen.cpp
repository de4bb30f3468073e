#include "screens/navigation_screen.hpp"

#include "screens/sun_report.hpp"
#include "screens/time_lines.hpp"
#include "text/number_format.hpp"
#include "text/sexagesimal.hpp"

namespace velmorand {

void write_latitude_line(Screen& screen, const Observation& obs) {
  screen.write(" LAT  = ");
  write_dm(screen, obs.latitude_deg, 2, 1);
  screen.write(obs.lat_hemisphere);
  write_explanation(screen, "LATITUDE");
}

void write_longitude_line(Screen& screen, const Observation& obs) {
  screen.write(" LON  =");
  write_dm(screen, obs.longitude_deg, 3, 1);
  screen.write(obs.lon_hemisphere);
  write_explanation(screen, "LONGITUDE");
}

void write_zone_line(Screen& screen, const Observation& obs) {
  screen.write(" ZONE =  UT");
  write_number_with_mask(screen, "###.#", obs.zone_hours);
  screen.move_to_column(explanation_column);
  screen.write("TIME ZONE");
  if (obs.dst_flag) screen.write(", DAY LIGHT SAVINGS");
  screen.end_line();
}

void write_navigation_screen(Screen& screen, const Observation& obs, ClockTime zone_time,
                             const SunPlace& sun, const SightReduction& sight, double gast_deg,
                             const AltitudeCorrections& corrections) {
  write_date_line(screen, " DATE = ", obs);

  write_ut1_clock_line(screen, " TIME =  ", obs);

  write_latitude_line(screen, obs);
  write_longitude_line(screen, obs);
  write_zone_line(screen, obs);

  screen.write(" ZT   =  ");
  write_clock_field(screen, zone_time, 0);
  write_explanation(screen, "ZONE TIME, LOCAL TIME");

  screen.write("   ALMANAC DATA FOR SUN, CELESTIAL NAVIGATION:");
  screen.end_line();

  screen.write(" GHA  =");
  write_dm(screen, sun.sun_gha_deg, 3, 1);
  write_explanation(screen, "GREENWICH HOUR ANGLE");

  screen.write(" DEC  = ");
  write_dm(screen, sun.sun_dec_deg, 2, 1);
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
  write_dm(screen, gast_deg, 3, 1);
  write_explanation(screen, "GHA OF ARIES, GAST");

  screen.write("   ALTITUDE CORRECTIONS:");
  screen.end_line();

  screen.write(" REFR = ");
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
