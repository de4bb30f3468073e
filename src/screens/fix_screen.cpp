/*
 * Turns a computed running fix, and the noon found for a moving position, into labelled lines.
 * Small helpers write one whole line each, from label to explanation, so the sight, fix and noon
 * blocks share one layout; altitude, intercept and azimuth lines come from the writers shared with
 * other sight output. The fix is told in order: the first DR, each sight, the position, its error
 * ellipse and a possible warning. The noon lines are a separate call that needs nothing from the
 * first. Neither call clears the screen, and optional results are written only when they are
 * present.
 */
#include "screens/fix_screen.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "screens/names.hpp"
#include "screens/sight_lines.hpp"
#include "screens/time_lines.hpp"
#include "text/number_format.hpp"
#include "text/sexagesimal.hpp"

namespace velmorand {

namespace {

// Month and day: zero-padded below 10, blank-padded otherwise (as the date
// line of the screens).
void write_date_field(Screen& screen, double value) {
  // Both masks are three characters wide, so the next field starts in the same column: 6 gives "06
  // " and 21 gives "21 ".
  write_number_with_mask(screen, value < 10 ? "0# " : "## ", value);
}

// " DATE =  2026 06 21  Y M D  " and the clock it is the date of.
void write_date(Screen& screen, const CalendarDate& date, std::string_view scale) {
  screen.write(" DATE = ");
  // The mask holds five digits, so a year of four digits is led by a blank.
  write_number_with_mask(screen, "##### ", date.year);
  write_date_field(screen, date.month);
  write_date_field(screen, date.day);
  screen.write(" Y M D  ");
  screen.write(scale);
  screen.end_line();
}

// A clock to 0.1 s with its scale, as screen 2's TIME line.
void write_time(Screen& screen, const ClockTime& clock) {
  screen.write(" TIME =  ");
  write_clock_field(screen, clock, 1);
  // The scale is fixed in this text, so only a UT1 clock may be passed. The zone time of the noon
  // is therefore written without this helper.
  screen.write("  H:M:S  UT1");
  screen.end_line();
}

void write_latitude(Screen& screen, double latitude_deg, std::string_view explanation) {
  screen.write(" LAT  = ");
  write_dm(screen, latitude_deg, 2, 1);
  // The letter is read from the sign bit, so the latitude must arrive with its sign: -0.0 still
  // prints "S".
  screen.write(latitude_letter(latitude_deg));
  write_explanation(screen, explanation);
}

void write_longitude(Screen& screen, double longitude_deg, std::string_view explanation) {
  // No blank follows the equals sign because the degrees take three places here against two for a
  // latitude; the minutes of both lines then fall in the same columns.
  screen.write(" LON  =");
  write_dm(screen, longitude_deg, 3, 1);
  screen.write(longitude_letter(longitude_deg));
  write_explanation(screen, explanation);
}

// A course to 0.1 degree and a distance or speed to 0.1 with its unit.
void write_run(Screen& screen, std::string_view label, double course_deg, double amount,
               std::string_view unit, std::string_view explanation) {
  screen.write(label);
  write_number_with_mask(screen, "###.#", course_deg);
  // The two bytes are the UTF-8 encoding of the degree sign.
  screen.write("\xC2\xB0");
  write_number_with_mask(screen, "####.#", amount);
  screen.write(unit);
  write_explanation(screen, explanation);
}

// A distance from a line to the fix, to 0.01 mile, with TOWARD or AWAY.
void write_residual(Screen& screen, double residual_nm) {
  screen.write(" RES  = ");
  write_number_with_mask(screen, "###.##", std::fabs(residual_nm));
  // The sign becomes the word: 0.42 is TOWARD, -0.42 is AWAY and exactly 0 has none. The word is
  // chosen before rounding, so 0.003 prints as 0.00 TOWARD.
  screen.write(residual_nm > 0 ? " TOWARD" : residual_nm < 0 ? " AWAY" : "");
  write_explanation(screen, "RESIDUAL AT THE FIX, MILES");
}

// A whole number of degrees as the warning writes it: "9", "121".
std::string whole_degrees(double value_deg) {
  const std::string text = masked_number("###", value_deg);
  const std::size_t first = text.find_first_not_of(' ');
  // Cuts the blanks the mask puts on the left, so "  9" becomes "9". A text of blanks alone is
  // returned whole, since substr from npos would throw.
  return first == std::string::npos ? text : text.substr(first);
}

}  // namespace

void write_fix_screen(Screen& screen, const RunningFix& fix, std::span<const int> log_lines,
                      double delta_t_seconds) {
  const std::size_t n = fix.sights.size();
  screen.write("   RUNNING FIX FROM ");
  screen.write(std::to_string(n));
  screen.write(" SIGHTS OF THE SUN:");
  screen.end_line();
  // front() needs at least one element, so a fix without sights falls back to its own DR.
  const GeoPosition& first = n > 0 ? fix.sights.front().at_dr.position : fix.dr;
  write_latitude(screen, first.latitude_deg, "DR LATITUDE AT THE FIRST SIGHT");
  write_longitude(screen, first.longitude_deg, "DR LONGITUDE AT THE FIRST SIGHT");
  screen.write(" DT   = ");
  write_number_with_mask(screen, "#####.##", delta_t_seconds);
  write_explanation(screen, "DELTA T, SECONDS");

  for (std::size_t k = 0; k < n; ++k) {
    const FixSight& s = fix.sights[k];
    const SextantSight& sight = s.at_dr.sextant;
    // The line before is already ended, so this leaves an empty line between the blocks.
    screen.end_line();
    screen.write("   SIGHT ");
    screen.write(std::to_string(k + 1));
    // Log lines are matched to sights by index. If the span is shorter than the list of sights,
    // the header leaves the log line out and nothing is read past the end.
    if (k < log_lines.size()) {
      screen.write(", LINE ");
      screen.write(std::to_string(log_lines[k]));
      screen.write(" OF THE LOG");
    }
    screen.write(":");
    screen.end_line();
    write_date(screen, s.time.date, "UT1");
    write_time(screen, s.time.clock);
    write_run(screen, " RUN  = ", s.leg.course_deg, s.leg.speed_kn, " KN",
              "COURSE AND SPEED MADE GOOD");
    // From here to the azimuth, the values belong to the sight as worked at the DR of its own
    // time. Only the residual below refers to the fix.
    write_latitude(screen, s.at_dr.position.latitude_deg, "DR LATITUDE");
    write_longitude(screen, s.at_dr.position.longitude_deg, "DR LONGITUDE");
    write_altitude_line(screen, " HS   =", sight.entry.hs_deg,
                        sight.entry.limb == Limb::upper ? "SEXTANT ALTITUDE, UPPER LIMB"
                                                        : "SEXTANT ALTITUDE, LOWER LIMB");
    write_altitude_line(screen, " HO   =", sight.observed_altitude_deg, "ALTITUDE OBSERVED");
    write_altitude_line(screen, " HC   =", sight.hc_deg, "ALTITUDE COMPUTED");
    write_intercept_line(screen, sight);
    write_azimuth_line(screen, sight.zn_deg);
    // Two lines cross in a single point and leave nothing over, so the residual is optional and is
    // dereferenced only when it is there.
    if (s.residual_nm) write_residual(screen, *s.residual_nm);
  }

  screen.end_line();
  screen.write("   THE FIX:");
  screen.end_line();
  write_date(screen, fix.fix_time.date, "UT1");
  write_time(screen, fix.fix_time.clock);
  write_latitude(screen, fix.position.latitude_deg, "LATITUDE");
  write_longitude(screen, fix.position.longitude_deg, "LONGITUDE");
  write_latitude(screen, fix.dr.latitude_deg, "DR LATITUDE AT THE FIX TIME");
  write_longitude(screen, fix.dr.longitude_deg, "DR LONGITUDE AT THE FIX TIME");
  // write_run takes miles as readily as knots; the unit text brings its own leading blank.
  write_run(screen, " RUN  = ", fix.run.course_deg, fix.run.distance_nm, " NM",
            "RUN FROM THE FIRST DR");
  write_run(screen, " FROM = ", fix.dr_to_fix.course_deg, fix.dr_to_fix.distance_nm, " NM",
            "FIX FROM THE DR");
  screen.write(" ITER = ");
  write_number_with_mask(screen, "##", fix.iterations);
  // Any status but settled reads as UNSETTLED. The position above is printed in both cases, so
  // this line alone tells the reader that the last solution had not settled.
  write_explanation(
      screen, fix.status == FixStatus::settled ? "SOLUTIONS, SETTLED" : "SOLUTIONS, UNSETTLED");
  if (fix.residual_rms_nm) {
    screen.write(" RMS  = ");
    write_number_with_mask(screen, "###.##", *fix.residual_rms_nm);
    write_explanation(screen, "RMS OF THE RESIDUALS, MILES");
  }
  screen.write(" ELL  = ");
  write_number_with_mask(screen, "###.##", fix.ellipse.semi_major_nm);
  screen.write(" X");
  write_number_with_mask(screen, "###.##", fix.ellipse.semi_minor_nm);
  // The presence of the rms also decides the wording: without residuals the ellipse rests on an
  // assumed 1' for each line and the text has to say so.
  write_explanation(screen, fix.residual_rms_nm ? "95% ELLIPSE, SEMI-AXES IN MILES"
                                                : "95% ELLIPSE FOR LINES OF 1', MILES");
  screen.write(" AXIS = ");
  write_number_with_mask(screen, "###.#", fix.ellipse.major_axis_deg);
  screen.write("\xC2\xB0");
  write_explanation(screen, "MAJOR AXIS, TRUE");
  // No angle is tested here; the warning appears whenever the fix carries a weak crossing.
  if (fix.weak) {
    screen.write("   LINES CROSS AT ");
    screen.write(whole_degrees(fix.weak->crossing_angle_deg));
    screen.write("\xC2\xB0: THE FIX IS WEAK ALONG ");
    // An axis: 180 degrees is 0.
    const double along = std::round(fix.weak->weak_along_deg);
    screen.write(whole_degrees(along >= 180 ? along - 180 : along));
    screen.write("\xC2\xB0");
    screen.end_line();
  }
}

void write_noon_lines(Screen& screen, const NoonShown& shown) {
  const MovingNoon& noon = shown.noon;
  screen.write(shown.after_fix ? "   NOON AT THE MOVING DR, AFTER THE FIX:"
                               : "   NOON AT THE MOVING DR, FROM THE DR GIVEN:");
  screen.end_line();
  // The zone date and the UT1 date are both written because one transit can fall on two dates:
  // 12:00 in a zone 13 hours east is 23:00 UT1 of the day before.
  write_date(screen, shown.zone_time.date, "ZONE TIME");
  screen.write(" ZT   =  ");
  write_clock_field(screen, shown.zone_time.clock, 0);
  write_explanation(screen, "ZONE TIME OF THE TRANSIT");
  screen.write(" ZONE =  UT");
  // The hours already include daylight saving. The flag changes only the words, and adding an hour
  // for it here would count it twice.
  write_number_with_mask(screen, "###.#", shown.zone_hours);
  write_explanation(screen, shown.daylight_saving ? "TIME ZONE, DAY LIGHT SAVINGS" : "TIME ZONE");
  write_date(screen, shown.ut1_time.date, "UT1");
  screen.write(" UT1  =  ");
  write_clock_field(screen, shown.ut1_time.clock, 0);
  write_explanation(screen, "UT1 OF THE TRANSIT");
  write_latitude(screen, noon.dr.latitude_deg, "DR LATITUDE AT THE TRANSIT");
  write_longitude(screen, noon.dr.longitude_deg, "DR LONGITUDE AT THE TRANSIT");
  write_altitude_line(screen, " HC   =", noon.at_transit.hc_deg, "ALTITUDE ON THE MERIDIAN");
  write_azimuth_line(screen, noon.at_transit.zn_deg);
  write_altitude_line(screen, " HS P =", noon.predicted_hs_deg,
                      shown.limb == Limb::upper ? "SEXTANT ALTITUDE PREDICTED, UPPER LIMB"
                                                : "SEXTANT ALTITUDE PREDICTED, LOWER LIMB");
}

}  // namespace velmorand
