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
//   - for each sight, carried to the fix time, the line of position of the
//     last solution (the sight reduced about the fix, whose lines cross at the
//     fix) laid off from the DR of the fix time: its azimuth line through the
//     DR toward Zn (dashed, with an arrow toward the Sun), the intercept's
//     point p miles along it (p the line's distance from the DR: the
//     intercept at the fix plus the fix's distance from the DR along Zn; the
//     screen's intercept at the DR differs from it by the curvature of the
//     circle of equal altitude and the change of Zn between the DR and the
//     fix, a few tenths of a mile for a DR twenty miles off), and the line through that point at
//     right angles to Zn across the plot, numbered; each sight's number, UT1 time, Zn and p listed
//     beside the plot;
//   - the fix (at the iterated least-squares position) and its 95 % ellipse,
//     also in an enlargement about the fix beside the sheet;
//   - parallels and meridians at a whole number of minutes (1', 2', 5',
//     10', 15', 20', 30', 1 degree ... apart) so that a few cross the plot,
//     labelled in degrees and minutes; a scale of miles; a title (the fix,
//     its time and the ellipse or the weak-geometry warning) and a legend.
// The plot holds the DR points, the intercepts' points and the fix with a
// margin, and the ellipse where it is less than four times that span; what
// lies beyond the plot is clipped.
std::string fix_plot_svg(const RunningFix& fix, std::span<const int> log_lines);

}  // namespace velmorand
