#pragma once
// The plotting sheet of a running fix as an SVG 1.1 document: the lines of
// position laid off from the DR of the fix time, the DR track, the fix and its
// error ellipse on a grid of latitude and longitude at the local Mercator
// scale, with a scale of miles.

#include <span>
#include <string>

#include "navigation/running_fix.hpp"

namespace velmorand {

// The sheet, whole, as text (UTF-8, XML-escaped).
//
// Given: the fix and the log's line of each of its sights (for the labels).
// Drawn, on a square plot whose miles are the same north-south and
// east-west (at the fix's latitude a minute of longitude is cos(lat) of a
// minute of latitude, the Mercator chart's local scale):
//   - the DR track: the DR of each sight's instant and of the fix time, in
//     the order of their times, joined;
//   - for each sight, carried to the fix time: its azimuth line from the DR
//     of the fix time toward Zn (dashed, reversed for an intercept AWAY), the
//     intercept's point at p miles along it, and the line of position through
//     that point at right angles to Zn across the plot, labelled with the
//     sight's number, UT1 time, Zn and intercept;
//   - the fix (at the iterated least-squares position) and its 95 % ellipse;
//   - parallels and meridians at a whole number of minutes (1', 2', 5',
//     10', 15', 20', 30', 1 degree ... apart) so that a few cross the plot,
//     labelled in degrees and minutes; a scale of miles; a title (the fix,
//     its time and the ellipse or the weak-geometry warning) and a legend.
// The plot holds the DR points, the intercepts' points and the fix with a
// margin, and the ellipse where it is less than four times that span; what
// lies beyond the plot is clipped.
std::string fix_plot_svg(const RunningFix& fix, std::span<const int> log_lines);

}  // namespace velmorand
