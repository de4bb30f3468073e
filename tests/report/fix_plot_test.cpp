// The plotting sheet read back as XML: north up and east right at one scale
// of miles both ways (the local Mercator scale), each line of position at
// right angles to its azimuth through its intercept's point from the DR of the
// fix time, the DR track through every DR, the fix with its ellipse, and the
// weak-geometry warning. The fix is the program's own (compute_running_fix):
// what is checked is how the sheet draws it.
#include "report/fix_plot.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "report/xml_reading.hpp"
#include "timescales/constants.hpp"

namespace velmorand {
namespace {

using test::attribute;
using test::content;
using test::elements;

double number(xmlNodePtr n, const char* name) {
  return std::atof(attribute(n, name).c_str());
}

// The elements named `name` within the group with id `id`.
std::vector<xmlNodePtr> within(const test::XmlDoc& d, const std::string& id,
                               const std::string& name, const std::string& cls = "") {
  for (xmlNodePtr g : elements(d, "g"))
    if (attribute(g, "id") == id) {
      std::vector<xmlNodePtr> out;
      test::find(g->children, name, cls, out);
      return out;
    }
  ADD_FAILURE() << "no group " << id;
  return {};
}

LoggedSight sight(double hour, double minute, double hs_deg, double eye_m) {
  LoggedSight s;
  s.time = {{2026, 6, 21}, {hour, minute, 0}};
  s.entry.hs_deg = hs_deg;
  s.entry.eye_height_m = eye_m;
  return s;
}

// A sun-run-sun day at 38 N 50 W on course 070 at 12 knots: morning, noon
// and afternoon sights (their readings those of a vessel some 18 miles from
// the DR).
RunningFix sun_run_sun() {
  SightLog log;
  log.sights = {sight(12, 30, 50 + 31.0 / 60, 3), sight(15, 5, 74 + 44.2 / 60, 3),
                sight(19, 10, 38 + 13.7 / 60, 3)};
  log.first_dr = {38 + 10.0 / 60, -(50 + 20.0 / 60)};
  log.default_leg = {70, 12};
  log.delta_t_seconds = 69.11;
  const FixOutcome outcome = compute_running_fix(log);
  EXPECT_TRUE(std::holds_alternative<RunningFix>(outcome));
  return std::get<RunningFix>(outcome);
}

TEST(FixPlot, DrawsTheLinesFromTheDrAtOneScaleOfMilesNorthUp) {
  const RunningFix fix = sun_run_sun();
  const std::vector<int> lines = {2, 3, 4};
  const test::XmlDoc d = test::parse(fix_plot_svg(fix, lines));
  ASSERT_TRUE(d.doc) << d.error;

  // The scale of miles of the sheet: its bar's px over its miles.
  const std::vector<xmlNodePtr> scales = elements(d, "g", "scale-of-miles");
  ASSERT_EQ(scales.size(), 2u);  // the sheet's and the enlargement's
  std::vector<xmlNodePtr> bar, labels;
  test::find(scales[1]->children, "line", "", bar);
  test::find(scales[1]->children, "text", "", labels);
  ASSERT_FALSE(bar.empty());
  ASSERT_EQ(labels.size(), 3u);
  const double px_per_nm =
      (number(bar[0], "x2") - number(bar[0], "x1")) / std::atof(content(labels[1]).c_str());
  ASSERT_GT(px_per_nm, 0);

  // The grid: parallels a whole number of minutes apart at px_per_nm a
  // minute, meridians at cos(lat) of that (the fix's latitude).
  std::vector<double> ys, xs;
  for (xmlNodePtr l : within(d, "sheet", "line")) {
    if (attribute(l, "stroke") != "#9ab") continue;
    if (attribute(l, "y1") == attribute(l, "y2")) ys.push_back(number(l, "y1"));
    if (attribute(l, "x1") == attribute(l, "x2")) xs.push_back(number(l, "x1"));
  }
  ASSERT_GE(ys.size(), 3u);
  ASSERT_GE(xs.size(), 3u);
  const double lat_step_px = ys[0] - ys[1], lon_step_px = xs[1] - xs[0];
  const double cos_lat = std::cos(fix.position.latitude_deg * rad_per_deg);
  const double lat_step_arcmin = lat_step_px / px_per_nm;
  const double lon_step_arcmin = lon_step_px / (px_per_nm * cos_lat);
  EXPECT_NEAR(lat_step_arcmin, std::round(lat_step_arcmin), 0.02) << lat_step_arcmin;
  EXPECT_NEAR(lon_step_arcmin, std::round(lon_step_arcmin), 0.02) << lon_step_arcmin;

  // The DR of the fix time (the square), and each line: through the point p
  // miles from it toward Zn (north up: page y down), at right angles to Zn.
  const std::vector<xmlNodePtr> tracks = within(d, "sheet", "g", "dr-track");
  ASSERT_EQ(tracks.size(), 1u);
  std::vector<xmlNodePtr> square;
  test::find(tracks[0]->children, "rect", "", square);
  ASSERT_EQ(square.size(), 1u);
  const double dr_x = number(square[0], "x") + 4, dr_y = number(square[0], "y") + 4;
  for (std::size_t k = 0; k < fix.sights.size(); ++k) {
    // The line of the last solution, about the fix, laid off from the DR:
    // through the fix within its residual.
    const SextantSight& s = fix.sights[k].at_fix.sextant;
    const double fix_east =
        std::remainder(fix.position.longitude_deg - fix.dr.longitude_deg, 360.0) * 60 * cos_lat;
    const double fix_north = (fix.position.latitude_deg - fix.dr.latitude_deg) * 60;
    std::vector<xmlNodePtr> group;
    for (xmlNodePtr g : within(d, "sheet", "g", "sight-" + std::to_string(k + 1)))
      group.push_back(g);
    ASSERT_EQ(group.size(), 1u);
    std::vector<xmlNodePtr> circles, segments;
    test::find(group[0]->children, "circle", "", circles);
    test::find(group[0]->children, "line", "", segments);
    ASSERT_EQ(circles.size(), 1u);
    const double zn = s.zn_deg * rad_per_deg;
    const double p = s.intercept_nm + fix_east * std::sin(zn) + fix_north * std::cos(zn);

    EXPECT_NEAR(number(circles[0], "cx"), dr_x + p * std::sin(zn) * px_per_nm, 0.02);
    EXPECT_NEAR(number(circles[0], "cy"), dr_y - p * std::cos(zn) * px_per_nm, 0.02);
    // The line of position is the solid one (stroke-width 2).
    bool found = false;
    for (xmlNodePtr l : segments) {
      if (attribute(l, "stroke-width") != "2") continue;
      found = true;
      const double dx = number(l, "x2") - number(l, "x1"), dy = number(l, "y2") - number(l, "y1");
      const double bearing = std::atan2(dx, -dy) / rad_per_deg;
      EXPECT_NEAR(std::fabs(std::remainder(bearing - s.zn_deg, 180.0)), 90, 0.01);
      // The fix lies off the line by the sight's residual at the fix.
      const double fx = dr_x + fix_east * px_per_nm, fy = dr_y - fix_north * px_per_nm;
      const double off =
          std::fabs(dx * (fy - number(l, "y1")) - dy * (fx - number(l, "x1"))) / std::hypot(dx, dy);
      EXPECT_NEAR(off, std::fabs(*fix.sights[k].residual_nm) * px_per_nm, 0.05);
    }
    EXPECT_TRUE(found);
  }

  // The DR track through each sight's DR and the fix time's (here the last
  // sight's): four points.
  std::vector<xmlNodePtr> track;
  test::find(tracks[0]->children, "path", "", track);
  ASSERT_EQ(track.size(), 1u);
  const std::string path = attribute(track[0], "d");
  EXPECT_EQ(std::count(path.begin(), path.end(), 'L'), 3) << path;

  // The fix and its ellipse: semi-axes at the scale, the major axis turned
  // from east (SVG's x) to its bearing.
  const std::vector<xmlNodePtr> ellipse = within(d, "sheet", "ellipse");
  ASSERT_EQ(ellipse.size(), 1u);
  EXPECT_NEAR(number(ellipse[0], "rx"), fix.ellipse.semi_major_nm * px_per_nm, 0.01);
  EXPECT_NEAR(number(ellipse[0], "ry"), fix.ellipse.semi_minor_nm * px_per_nm, 0.01);
  const std::string turn = attribute(ellipse[0], "transform");
  EXPECT_NEAR(std::atof(turn.c_str() + 7), fix.ellipse.major_axis_deg - 90, 0.01) << turn;
  EXPECT_NEAR(number(ellipse[0], "cx") - dr_x,
              std::remainder(fix.position.longitude_deg - fix.dr.longitude_deg, 360.0) * 60 *
                  cos_lat * px_per_nm,
              0.02);
  // The title names the fix; no warning where the lines cross at 67 degrees.
  const std::string title = content(elements(d, "title")[0]);
  EXPECT_EQ(title, "Running fix from 3 sights of the Sun, 2026-06-21 19:10:00 UT1");
  EXPECT_EQ(fix_plot_svg(fix, lines).find("LINES CROSS"), std::string::npos);
  EXPECT_NE(fix_plot_svg(fix, lines).find("(log line 4)"), std::string::npos);
}

TEST(FixPlot, AWeakFixCarriesTheWarning) {
  // Two sights half an hour apart in the morning: lines that cross at a few
  // degrees.
  SightLog log;
  log.sights = {sight(12, 0, 45, 3), sight(12, 30, 50.5, 3)};
  log.first_dr = {38, -50};
  log.delta_t_seconds = 69.11;
  const FixOutcome outcome = compute_running_fix(log);
  ASSERT_TRUE(std::holds_alternative<RunningFix>(outcome));
  const RunningFix& fix = std::get<RunningFix>(outcome);
  ASSERT_TRUE(fix.weak.has_value());
  const std::string svg = fix_plot_svg(fix, {});
  const test::XmlDoc d = test::parse(svg);
  ASSERT_TRUE(d.doc) << d.error;
  const std::string warning = "LINES CROSS AT " +
                              std::to_string(std::lround(fix.weak->crossing_angle_deg)) +
                              "\u00b0: THE FIX IS WEAK ALONG ";
  EXPECT_NE(svg.find(warning), std::string::npos) << fix.weak->crossing_angle_deg;
}

}  // namespace
}  // namespace velmorand
