#pragma once
// What the options of the fix from sun sights ask for: the log of sights, the
// noon at the moving DR, the fix time, the course and speed of a log without
// them, and the plotting sheet.

#include <optional>
#include <string>

#include "timescales/time_arguments.hpp"

namespace velmorand {

struct FixRequest {
  std::string log_file;               // --fix: the log's file, "-" standard input; empty without it
  bool noon = false;                  // --noon: the transit at the moving DR
  std::optional<ClockTime> fix_time;  // --fix-time: UT1 clock on the last sight's date
  std::optional<double> course_deg;   // --course: true course, degrees, 0..360
  std::optional<double> speed_kn;     // --speed: knots, >= 0
  std::string plot_file;  // --plot: the SVG's file, "-" standard output; empty without it

  // Whether the run is the fix's (a log, or the noon, or both).
  bool wanted() const { return !log_file.empty() || noon; }
};

}  // namespace velmorand
