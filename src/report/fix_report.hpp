#pragma once
// The outputs of a run of --fix and --noon: the text of the fix's screen and
// the noon's lines, JSON, and the SVG plotting sheet (fix_plot.hpp). Each
// returns its text; nothing is computed or written here.

#include <optional>
#include <string>
#include <vector>

#include "navigation/running_fix.hpp"
#include "screens/fix_screen.hpp"

namespace velmorand {

// What a run of --fix and --noon worked.
struct FixReport {
  std::optional<RunningFix> fix;  // with --fix
  std::vector<int> log_lines;     // the log's line of each of the fix's sights
  std::string log_name;           // the log's file as given ("-": standard input)
  double delta_t_seconds = 0;     // TDT - UT1 of every instant, seconds
  TrackLeg default_leg;           // the course and speed of sights that give none
  std::optional<NoonShown> noon;  // with --noon
};

// The fix's screen (write_fix_screen), then with the noon, after an empty
// line, its lines (write_noon_lines); the noon's lines alone without a fix.
std::string fix_report_text(const FixReport& report);

// One object, two blanks an indent, with a final line end:
//   input: log (the file as given, or null), delta_t_s, course_deg and
//     speed_kn (the run's defaults);
//   sights (with a fix): for each, line, date, time ("hh:mm:ss" with the
//     seconds' decimals as logged), ut1_h (UT1 hours from the first sight),
//     course_deg, speed_kn (made good to it), dr (latitude_deg,
//     longitude_deg), the sextant group of the single sight (the names of
//     the JSON's sextant group, its reduction at the DR), run_to_fix
//     (course_deg, distance_nm: the line carried to the fix time), at_fix
//     (hc_deg, zn_deg, intercept_nm: reduced at the fix) and residual_nm
//     (null with two sights);
//   fix: latitude_deg, longitude_deg, date, time, iterations, status
//     (settled or unsettled), last_step_nm, dr (the DR of the fix time),
//     run (course_deg, distance_nm from the first DR), dr_to_fix,
//     crossing_angle_deg, weak (null, or crossing_angle_deg and
//     weak_along_deg), residual_rms_nm (null with two sights), ellipse
//     (probability, semi_major_nm, semi_minor_nm, major_axis_deg, sigma_nm,
//     scale, sigma_assumed: true with two sights);
//   noon (with --noon): from (fix or dr), searched_from (date, time),
//     position (latitude_deg, longitude_deg: where the search starts),
//     date and zone_time (zone time), zone_time_h, zone_in_force_h,
//     daylight_saving, ut1_date, ut1 ("hh:mm:ss"), ut1_h (from 0 h of
//     ut1_date), dr (latitude_deg, longitude_deg at the transit), hc_deg,
//     zn_deg, limb, predicted_hs_deg, predicted_hs_converged.
std::string fix_report_json(const FixReport& report);

}  // namespace velmorand
