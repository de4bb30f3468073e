#include "report/fix_plot.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "report/fields.hpp"
#include "report/svg_writer.hpp"
#include "timescales/constants.hpp"

namespace velmorand {

namespace {

// The page, px: the title above the plots, the latitude labels left of the
// sheet, the longitude labels, the scale of miles and the legend below it;
// right of the sheet the enlargement about the fix.
constexpr double margin_left = 84;
constexpr double margin_top = 76;
constexpr double plot_px = 720;
constexpr double gap_px = 84;
constexpr double detail_px = 300;
constexpr double margin_right = 24;
constexpr double below_plot = 168;
constexpr double detail_left = margin_left + plot_px + gap_px;
constexpr double page_width = detail_left + detail_px + margin_right;
constexpr double page_height = margin_top + plot_px + below_plot;

// The plot holds what it shows with this share of its half-width spare.
constexpr double margin_share = 0.3;
// The least half-width of the plot, nautical miles: two sights that agree
// with the DR still get a sheet of a few miles.
constexpr double least_half_span_nm = 2;
// The enlargement about the fix: its half-width is this many times the
// ellipse's semi-major axis, and at least a tenth of a mile.
constexpr double detail_ellipse_share = 2.5;
constexpr double least_detail_half_nm = 0.1;
// The ellipse widens the plot up to this many times the span of the points.
constexpr double ellipse_span_limit = 4;

// The spacings of the grid, minutes of arc, the first that leaves at most
// grid_lines_most lines across the plot.
constexpr std::array<double, 17> grid_steps_arcmin = {0.1, 0.2, 0.5, 1,   2,   5,    10,   15,  20,
                                                      30,  60,  120, 300, 600, 1200, 1800, 3600};
// (a plot's size in px over grid_px_per_line_least).
constexpr double grid_px_per_line_least = 90;

// The lengths of the scale of miles: the longest no longer than a quarter of
// the plot.
constexpr std::array<double, 12> scale_lengths_nm = {0.1, 0.2, 0.5, 1,   2,   5,
                                                     10,  20,  50,  100, 200, 500};

// The sights' colours, in turn.
constexpr std::array<std::string_view, 6> sight_colours = {"#1f5fa8", "#c0392b", "#1e8449",
                                                           "#7d3c98", "#d35400", "#117a8b"};
constexpr std::string_view track_colour = "#555";
constexpr std::string_view fix_colour = "#000";
constexpr std::string_view ellipse_fill = "#f4d03f";
constexpr std::string_view ellipse_stroke = "#b7950b";
constexpr std::string_view grid_colour = "#9ab";

// Miles east and north of the DR of the fix time.
struct Miles {
  double east = 0, north = 0;
};

// The local Mercator frame of the sheet: miles from the DR of the fix time,
// a minute of longitude cos(lat) miles at the fix's latitude, and the plot's
// square of miles on the page.
struct Frame {
  GeoPosition origin;         // the DR of the fix time
  double cos_lat = 1;         // cos of the fix's latitude
  Miles centre;               // the plot's centre
  double half_nm = 1;         // the plot's half-width, miles
  double px_per_nm = 1;       // the scale
  double left = margin_left;  // the plot's place on the page, px
  double top = margin_top;
  double size = plot_px;
  Miles of(const GeoPosition& p) const {
    return {std::remainder(p.longitude_deg - origin.longitude_deg, 360.0) * 60 * cos_lat,
            (p.latitude_deg - origin.latitude_deg) * 60};
  }
  // Page coordinates, px.
  double x(const Miles& m) const { return left + size / 2 + (m.east - centre.east) * px_per_nm; }
  double y(const Miles& m) const { return top + size / 2 - (m.north - centre.north) * px_per_nm; }
  // The latitude and longitude (degrees) of miles from the origin.
  double latitude(double north) const { return origin.latitude_deg + north / 60; }
  double longitude(double east) const { return origin.longitude_deg + east / (60 * cos_lat); }
};

Miles along(const Miles& from, double bearing_deg, double nm) {
  const double b = bearing_deg * rad_per_deg;
  return {from.east + nm * std::sin(b), from.north + nm * std::cos(b)};
}

// A sight's line of position as the sheet draws it: the line of the last
// solution (the sight reduced about the fix, at_fix), whose crossing is the
// fix, laid off from the DR of the fix time: its azimuth Zn there and the
// intercept p from the DR, the line's distance from the DR toward Zn (the
// intercept at the fix plus the fix's distance from the DR along Zn).
struct DrawnLine {
  double zn_deg = 0;
  double intercept_nm = 0;
};

DrawnLine drawn_line(const Frame& fr, const RunningFix& f, const FixSight& s) {
  const double zn = s.at_fix.sextant.zn_deg * rad_per_deg;
  const Miles fix = fr.of(f.position);
  return {s.at_fix.sextant.zn_deg,
          s.at_fix.sextant.intercept_nm + fix.east * std::sin(zn) + fix.north * std::cos(zn)};
}

// Degrees and minutes with the hemisphere's letter: "38°27.4'N" (decimals 1)
// or "38°20'N" (decimals 0).
std::string angle_text(double value_deg, char positive, char negative, int decimals) {
  const double scale = decimals == 0 ? 1 : 10;
  double minutes = std::round(std::fabs(value_deg) * 60 * scale) / scale;
  const double degrees = std::floor(minutes / 60);
  minutes -= degrees * 60;
  char text[64];
  std::snprintf(text, sizeof text, "%.0f\u00b0%0*.*f'%c", degrees, decimals == 0 ? 2 : 4, decimals,
                minutes, std::signbit(value_deg) ? negative : positive);
  return text;
}

std::string latitude_text(double deg, int decimals) {
  return angle_text(deg, 'N', 'S', decimals);
}

std::string longitude_text(double deg, int decimals) {
  return angle_text(std::remainder(deg, 360.0), 'E', 'W', decimals);
}

// A number as the labels write it: "17.1", "0.54".
std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Whole degrees of a bearing, three digits: "099".
std::string bearing_text(double deg) {
  char text[32];
  std::snprintf(text, sizeof text, "%03.0f", std::fmod(std::round(deg), 360.0));
  return text;
}

// The spacing of the grid over `span_arcmin` minutes.
// Above this many lines a grid is not drawn (longitude near a pole).
constexpr double grid_lines_drawn_most = 60;

double grid_step(double span_arcmin, double size_px) {
  for (const double step : grid_steps_arcmin)
    if (span_arcmin / step <= size_px / grid_px_per_line_least) return step;
  return grid_steps_arcmin.back();
}

// The frame that holds the fix's points.
Frame frame_of(const RunningFix& f) {
  Frame fr;
  fr.origin = f.dr;
  fr.cos_lat = std::cos(f.position.latitude_deg * rad_per_deg);
  std::vector<Miles> points = {{0, 0}, fr.of(f.position)};
  for (const FixSight& s : f.sights) {
    points.push_back(fr.of(s.at_dr.position));
    const DrawnLine l = drawn_line(fr, f, s);
    points.push_back(along({0, 0}, l.zn_deg, l.intercept_nm));
  }
  const auto bounds = [&](auto get) {
    double lo = get(points[0]), hi = lo;
    for (const Miles& p : points) lo = std::min(lo, get(p)), hi = std::max(hi, get(p));
    return std::array<double, 2>{lo, hi};
  };
  std::array<double, 2> east = bounds([](const Miles& m) { return m.east; });
  std::array<double, 2> north = bounds([](const Miles& m) { return m.north; });
  // The ellipse, where it is not out of all proportion to the points.
  const double span = std::max({east[1] - east[0], north[1] - north[0], 2 * least_half_span_nm});
  const double reach = std::min(f.ellipse.semi_major_nm, ellipse_span_limit * span);
  if (std::isfinite(reach)) {
    const Miles at = fr.of(f.position);
    east = {std::min(east[0], at.east - reach), std::max(east[1], at.east + reach)};
    north = {std::min(north[0], at.north - reach), std::max(north[1], at.north + reach)};
  }
  fr.centre = {(east[0] + east[1]) / 2, (north[0] + north[1]) / 2};
  fr.half_nm = std::max({(east[1] - east[0]) / 2, (north[1] - north[0]) / 2, least_half_span_nm}) *
               (1 + margin_share);
  fr.px_per_nm = plot_px / (2 * fr.half_nm);
  return fr;
}

void line(SvgWriter& svg, double x1, double y1, double x2, double y2, std::string_view colour,
          double width, SvgValue dashes = {}) {
  svg.empty("line", {{"x1", x1},
                     {"y1", y1},
                     {"x2", x2},
                     {"y2", y2},
                     {"stroke", colour},
                     {"stroke-width", width},
                     {"stroke-dasharray", dashes}});
}

// The parallels and meridians, and their labels outside the plot.
void write_grid(SvgWriter& svg, const Frame& fr) {
  const double top = fr.top, foot = fr.top + fr.size;
  const double left = fr.left, right = fr.left + fr.size;
  svg.open("g", {{"font-size", 11}});
  // Parallels: minutes of latitude, one to the mile.
  const double lat_lo = fr.latitude(fr.centre.north - fr.half_nm) * 60;
  const double lat_hi = fr.latitude(fr.centre.north + fr.half_nm) * 60;
  const double lat_step = grid_step(lat_hi - lat_lo, fr.size);
  const int lat_decimals = lat_step < 1 ? 1 : 0;
  const bool parallels = (lat_hi - lat_lo) / lat_step <= grid_lines_drawn_most;
  for (double k = std::ceil(lat_lo / lat_step); parallels && k * lat_step <= lat_hi; ++k) {
    const double m = k * lat_step;
    const double y = fr.y({0, (m / 60 - fr.origin.latitude_deg) * 60});
    line(svg, left, y, right, y, grid_colour, 0.75);
    svg.text("text", {{"x", left - 6}, {"y", y + 4}, {"text-anchor", "end"}},
             latitude_text(m / 60, lat_decimals));
  }
  // Meridians: a minute of longitude is cos(lat) miles.
  const double lon_lo = fr.longitude(fr.centre.east - fr.half_nm) * 60;
  const double lon_hi = fr.longitude(fr.centre.east + fr.half_nm) * 60;
  const double lon_step = grid_step(lon_hi - lon_lo, fr.size);
  const int lon_decimals = lon_step < 1 ? 1 : 0;
  const bool meridians = (lon_hi - lon_lo) / lon_step <= grid_lines_drawn_most;
  for (double k = std::ceil(lon_lo / lon_step); meridians && k * lon_step <= lon_hi; ++k) {
    const double m = k * lon_step;
    const double x = fr.x({(m / 60 - fr.origin.longitude_deg) * 60 * fr.cos_lat, 0});
    line(svg, x, top, x, foot, grid_colour, 0.75);
    svg.text("text", {{"x", x}, {"y", foot + 16}, {"text-anchor", "middle"}},
             longitude_text(m / 60, lon_decimals));
  }
  svg.close();
}

// The DR track: the DR of each sight's instant and of the fix time, in time
// order, joined; each sight's DR marked with its number, the fix time's DR
// with a square.
void write_track(SvgWriter& svg, const Frame& fr, const RunningFix& f) {
  struct Point {
    double hours;
    Miles at;
  };
  std::vector<Point> points;
  for (const FixSight& s : f.sights) points.push_back({s.hours, fr.of(s.at_dr.position)});
  points.push_back({f.fix_hours, {0, 0}});
  std::stable_sort(points.begin(), points.end(),
                   [](const Point& a, const Point& b) { return a.hours < b.hours; });
  std::string path;
  for (const Point& p : points) {
    path += path.empty() ? "M" : " L";
    append_px(path, fr.x(p.at));
    path += ' ';
    append_px(path, fr.y(p.at));
  }
  svg.open("g", {{"class", "dr-track"}, {"font-size", 11}});
  svg.empty("path", {{"d", path},
                     {"fill", "none"},
                     {"stroke", track_colour},
                     {"stroke-width", 1.5},
                     {"stroke-dasharray", "8 3 2 3"}});
  bool fix_time_is_a_sight = false;
  for (std::size_t k = 0; k < f.sights.size(); ++k) {
    const FixSight& s = f.sights[k];
    const Miles at = fr.of(s.at_dr.position);
    fix_time_is_a_sight = fix_time_is_a_sight || s.hours == f.fix_hours;
    svg.empty("circle", {{"cx", fr.x(at)},
                         {"cy", fr.y(at)},
                         {"r", 3.5},
                         {"fill", "#fff"},
                         {"stroke", track_colour},
                         {"stroke-width", 1.5}});
    svg.text("text", {{"x", fr.x(at) + 6}, {"y", fr.y(at) - 6}, {"fill", track_colour}},
             "DR " + std::to_string(k + 1) + " " + entry_clock_text(s.time.clock));
  }
  svg.empty("rect", {{"x", fr.x({0, 0}) - 4},
                     {"y", fr.y({0, 0}) - 4},
                     {"width", 8},
                     {"height", 8},
                     {"fill", "none"},
                     {"stroke", track_colour},
                     {"stroke-width", 1.5}});
  if (!fix_time_is_a_sight)
    svg.text("text", {{"x", fr.x({0, 0}) + 7}, {"y", fr.y({0, 0}) + 15}, {"fill", track_colour}},
             "DR " + entry_clock_text(f.fix_time.clock));
  svg.close();
}

// A label at page x, y, read from x, or ending at x when it would run out of
// the plot on the right.
void label(SvgWriter& svg, const Frame& fr, double x, double y, std::string_view colour,
           const std::string& text) {
  const bool right_half = x > fr.left + 0.55 * fr.size;
  svg.text("text",
           {{"x", right_half ? x - 5 : x + 5},
            {"y", y},
            {"fill", colour},
            {"text-anchor", right_half ? "end" : "start"}},
           text);
}

// Each line carried to the fix time, laid off from the DR of the fix time:
// the azimuth through the DR toward the Sun with the intercept's point, and
// the line of position through that point. On the enlargement (`detail`)
// the lines alone, each with its number.
void write_lines(SvgWriter& svg, const Frame& fr, const RunningFix& f, bool detail) {
  const double reach = 3 * fr.half_nm + 2 * std::hypot(fr.centre.east, fr.centre.north);
  svg.open("g", {{"class", "lines-of-position"}, {"font-size", 11}});
  for (std::size_t k = 0; k < f.sights.size(); ++k) {
    const FixSight& s = f.sights[k];
    const std::string_view colour = sight_colours[k % sight_colours.size()];
    const DrawnLine l = drawn_line(fr, f, s);
    const double zn = l.zn_deg, p = l.intercept_nm;
    const Miles dr{0, 0};
    const Miles point = along(dr, zn, p);
    svg.open("g", {{"class", "sight-" + std::to_string(k + 1)}});
    const Miles a = along(point, zn + 90, reach), b = along(point, zn - 90, reach);
    line(svg, fr.x(a), fr.y(a), fr.x(b), fr.y(b), colour, 2);
    if (detail) {
      // The number where the line passes the plot's centre, a little along it.
      const Miles c = fr.centre;
      const double off = (c.east - point.east) * std::cos(zn * rad_per_deg) -
                         (c.north - point.north) * std::sin(zn * rad_per_deg);
      const Miles at = along(point, zn + 90, off + 0.6 * fr.half_nm);
      label(svg, fr, fr.x(at), fr.y(at) - 4, colour, std::to_string(k + 1));
      svg.close();
      continue;
    }
    // The azimuth through the DR, a little beyond the intercept's point and
    // toward the Sun, so that its direction shows whichever way p lies.
    const Miles sunward = along(dr, zn, std::max(p, 0.0) + 0.12 * fr.half_nm);
    const Miles back = along(dr, zn, std::min(p, 0.0));
    line(svg, fr.x(back), fr.y(back), fr.x(sunward), fr.y(sunward), colour, 1, "5 4");
    std::string head = "M";
    for (const Miles& m : {along(sunward, zn + 150, 0.035 * fr.half_nm), sunward,
                           along(sunward, zn - 150, 0.035 * fr.half_nm)}) {
      if (head.size() > 1) head += " L";
      append_px(head, fr.x(m));
      head += ' ';
      append_px(head, fr.y(m));
    }
    svg.empty("path", {{"d", head}, {"fill", "none"}, {"stroke", colour}, {"stroke-width", 1.2}});
    svg.empty("circle", {{"cx", fr.x(point)}, {"cy", fr.y(point)}, {"r", 3}, {"fill", colour}});
    // The sight's number beside the intercept's point, away from the DR.
    const Miles at = along(point, zn, (p < 0 ? -1 : 1) * 0.04 * fr.half_nm);
    label(svg, fr, fr.x(at), fr.y(at) + 4, colour, std::to_string(k + 1));
    svg.close();
  }
  svg.close();
}

// The fix and its ellipse; on the sheet (not `detail`) with its position.
void write_fix(SvgWriter& svg, const Frame& fr, const RunningFix& f, bool detail) {
  const Miles at = fr.of(f.position);
  const double cx = fr.x(at), cy = fr.y(at);
  svg.open("g", {{"class", "fix"}, {"font-size", 12}});
  const ErrorEllipse& e = f.ellipse;
  if (std::isfinite(e.semi_major_nm) && std::isfinite(e.semi_minor_nm) &&
      std::isfinite(e.major_axis_deg)) {
    // SVG turns clockwise on the page; its x axis is east, bearing 90.
    std::string turn = "rotate(";
    append_px(turn, e.major_axis_deg - 90);
    turn += ' ';
    append_px(turn, cx);
    turn += ' ';
    append_px(turn, cy);
    turn += ')';
    svg.empty("ellipse", {{"cx", cx},
                          {"cy", cy},
                          {"rx", std::min(std::max(e.semi_major_nm * fr.px_per_nm, 0.5), 1e6)},
                          {"ry", std::min(std::max(e.semi_minor_nm * fr.px_per_nm, 0.5), 1e6)},
                          {"transform", turn},
                          {"fill", ellipse_fill},
                          {"fill-opacity", 0.45},
                          {"stroke", ellipse_stroke},
                          {"stroke-width", 1.2}});
  }
  svg.empty("circle", {{"cx", cx},
                       {"cy", cy},
                       {"r", detail ? 4 : 6},
                       {"fill", "none"},
                       {"stroke", fix_colour},
                       {"stroke-width", 1.8}});
  svg.empty("circle", {{"cx", cx}, {"cy", cy}, {"r", 1.5}, {"fill", fix_colour}});
  if (!detail) {
    svg.open("g", {{"font-weight", "bold"}});
    label(svg, fr, cx + 4, cy - 10, fix_colour,
          "FIX " + latitude_text(f.position.latitude_deg, 1) + " " +
              longitude_text(f.position.longitude_deg, 1));
    svg.close();
  }
  svg.close();
}

// A scale of miles from page x, y (about a quarter of the plot long), with
// `note` after it.
void write_scale(SvgWriter& svg, const Frame& fr, double x0, double y, const std::string& note) {
  double length = scale_lengths_nm.front();
  for (const double l : scale_lengths_nm)
    if (l * fr.px_per_nm <= fr.size / 4) length = l;
  const double px = length * fr.px_per_nm;
  const int decimals = length < 1 ? 1 : 0;
  svg.open("g", {{"class", "scale-of-miles"}, {"font-size", 11}});
  line(svg, x0, y, x0 + px, y, "#000", 2);
  for (int i = 0; i <= 4; ++i) {
    const double x = x0 + px * i / 4;
    line(svg, x, y - (i % 2 == 0 ? 6 : 3), x, y, "#000", 1);
  }
  svg.text("text", {{"x", x0}, {"y", y + 14}, {"text-anchor", "middle"}}, "0");
  svg.text("text", {{"x", x0 + px}, {"y", y + 14}, {"text-anchor", "middle"}},
           fixed(length, decimals) + " nm");
  if (!note.empty()) svg.text("text", {{"x", x0 + px + 22}, {"y", y + 4}}, note);
  svg.close();
}

void write_legend(SvgWriter& svg, const RunningFix& f, double y) {
  svg.open("g", {{"class", "legend"}, {"font-size", 12}});
  const double x = margin_left;
  line(svg, x, y, x + 24, y, track_colour, 1.5, "8 3 2 3");
  svg.text("text", {{"x", x + 30}, {"y", y + 4}},
           "DR track: the DR of each sight's time, joined; the square is the DR of the fix time");
  line(svg, x, y + 18, x + 24, y + 18, sight_colours[0], 1, "5 4");
  svg.text("text", {{"x", x + 30}, {"y", y + 22}},
           "azimuth Zn through the DR of the fix time, arrow toward the Sun; the dot is the "
           "intercept (T toward, A away)");
  line(svg, x, y + 36, x + 24, y + 36, sight_colours[0], 2);
  svg.text("text", {{"x", x + 30}, {"y", y + 40}},
           "line of position of the last solution (reduced about the fix), carried along the run "
           "to the fix time");
  svg.empty("ellipse", {{"cx", x + 12},
                        {"cy", y + 54},
                        {"rx", 11},
                        {"ry", 5},
                        {"fill", ellipse_fill},
                        {"fill-opacity", 0.45},
                        {"stroke", ellipse_stroke}});
  const std::string note = "fix: the least-squares position after " + std::to_string(f.iterations) +
                           (f.iterations == 1 ? " solution" : " solutions") +
                           (f.status == FixStatus::settled ? "" : " (unsettled)") +
                           ", with its 95% error ellipse" +
                           (f.residual_rms_nm ? "" : " for lines good to 1'");
  svg.text("text", {{"x", x + 30}, {"y", y + 58}}, note);
  svg.close();
}

// The sights, each a line in its colour: its number, UT1 time, the azimuth
// and intercept of its line as drawn (drawn_line) and its line of the log; after the
// first sights_listed_most, how many more.
constexpr std::size_t sights_listed_most = 24;

void write_sight_list(SvgWriter& svg, const Frame& fr, const RunningFix& f,
                      std::span<const int> log_lines, double x, double y) {
  svg.open("g", {{"class", "sights"}, {"font-size", 12}});
  svg.text("text", {{"x", x}, {"y", y}, {"font-weight", "bold"}},
           "Sights, carried to " + entry_clock_text(f.fix_time.clock) + " UT1:");
  const std::size_t shown = std::min(f.sights.size(), sights_listed_most);
  for (std::size_t k = 0; k < shown; ++k) {
    const DrawnLine s = drawn_line(fr, f, f.sights[k]);
    std::string text = std::to_string(k + 1) + "  " + entry_clock_text(f.sights[k].time.clock) +
                       "  Zn " + bearing_text(s.zn_deg) + "\u00b0  " +
                       fixed(std::fabs(s.intercept_nm), 1) +
                       (s.intercept_nm > 0   ? " T"
                        : s.intercept_nm < 0 ? " A"
                                             : "");
    if (k < log_lines.size()) text += "  (log line " + std::to_string(log_lines[k]) + ")";
    svg.text("text",
             {{"x", x},
              {"y", y + 18 * static_cast<double>(k + 1)},
              {"fill", sight_colours[k % sight_colours.size()]}},
             text);
  }
  if (shown < f.sights.size())
    svg.text("text", {{"x", x}, {"y", y + 18 * static_cast<double>(shown + 1)}},
             "and " + std::to_string(f.sights.size() - shown) + " more");
  svg.close();
}

// A plot: the grid outside and inside its frame, then what `draw` writes,
// clipped to the frame (a nested viewport in page px), and the frame.
template <class Draw>
void write_panel(SvgWriter& svg, const Frame& fr, std::string_view id, Draw draw) {
  svg.open("g", {{"id", id}});
  write_grid(svg, fr);
  svg.open("svg", {{"x", fr.left},
                   {"y", fr.top},
                   {"width", fr.size},
                   {"height", fr.size},
                   {"viewBox", svg_number_list({fr.left, fr.top, fr.size, fr.size})}});
  draw();
  svg.close();
  svg.empty("rect", {{"x", fr.left},
                     {"y", fr.top},
                     {"width", fr.size},
                     {"height", fr.size},
                     {"fill", "none"},
                     {"stroke", "#000"},
                     {"stroke-width", 1}});
  svg.close();
}

}  // namespace

std::string fix_plot_svg(const RunningFix& f, std::span<const int> log_lines) {
  const Frame fr = frame_of(f);
  // The enlargement about the fix.
  Frame detail = fr;
  detail.left = detail_left;
  detail.size = detail_px;
  detail.centre = fr.of(f.position);
  const double ellipse_reach = detail_ellipse_share * f.ellipse.semi_major_nm;
  detail.half_nm = std::min(
      fr.half_nm, std::max(least_detail_half_nm, std::isfinite(ellipse_reach) ? ellipse_reach : 0));
  detail.px_per_nm = detail.size / (2 * detail.half_nm);

  SvgWriter svg;
  svg.open("svg", {{"xmlns", "http://www.w3.org/2000/svg"},
                   {"version", "1.1"},
                   {"width", page_width},
                   {"height", page_height},
                   {"viewBox", svg_number_list({0, 0, page_width, page_height})},
                   {"font-family", "sans-serif"}});
  svg.empty("rect", {{"width", "100%"}, {"height", "100%"}, {"fill", "#fff"}});
  const std::string title = "Running fix from " + std::to_string(f.sights.size()) +
                            " sights of the Sun, " + date_text(f.fix_time.date) + " " +
                            entry_clock_text(f.fix_time.clock) + " UT1";
  svg.text("title", {}, title);
  svg.text("text", {{"x", margin_left}, {"y", 26}, {"font-size", 17}, {"font-weight", "bold"}},
           title);
  std::string subtitle = "Fix " + latitude_text(f.position.latitude_deg, 1) + " " +
                         longitude_text(f.position.longitude_deg, 1) + ", " +
                         fixed(f.dr_to_fix.distance_nm, 1) + " miles " +
                         bearing_text(f.dr_to_fix.course_deg) + "\u00b0 from the DR; ";
  if (f.weak)
    subtitle += "LINES CROSS AT " + fixed(f.weak->crossing_angle_deg, 0) +
                "\u00b0: THE FIX IS WEAK ALONG " +
                fixed(std::fmod(std::round(f.weak->weak_along_deg), 180.0), 0) + "\u00b0";
  else
    subtitle += "95% ellipse " + fixed(f.ellipse.semi_major_nm, 2) + " \u00d7 " +
                fixed(f.ellipse.semi_minor_nm, 2) + " miles, major axis " +
                bearing_text(f.ellipse.major_axis_deg) + "\u00b0";
  svg.text("text", {{"x", margin_left}, {"y", 48}, {"font-size", 13}}, subtitle);

  write_panel(svg, fr, "sheet", [&] {
    write_track(svg, fr, f);
    write_fix(svg, fr, f, false);
    write_lines(svg, fr, f, false);
  });
  write_panel(svg, detail, "about-the-fix", [&] {
    write_fix(svg, detail, f, true);
    write_lines(svg, detail, f, true);
  });
  svg.text("text", {{"x", detail_left}, {"y", margin_top - 8}, {"font-size", 12}},
           "About the fix, enlarged");
  write_scale(svg, detail, detail_left, margin_top + detail_px + 50, "");
  write_scale(svg, fr, margin_left, margin_top + plot_px + 50,
              "1' of latitude is a nautical mile; a minute of longitude is " +
                  fixed(fr.cos_lat, 3) + " mile here (the local Mercator scale)");
  write_legend(svg, f, margin_top + plot_px + 84);
  write_sight_list(svg, fr, f, log_lines, detail_left, margin_top + detail_px + 100);
  return svg.finish();
}

}  // namespace velmorand
