#include "report/chart.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string_view>

namespace velmorand {

namespace {

// The page, px: the title above the plot, the hour labels left of it, the
// month and year labels and the legend below it.
constexpr double margin_left = 64;
constexpr double margin_top = 64;
constexpr double margin_right = 24;
constexpr double plot_width_px = 1200;
constexpr double plot_height_px = 480;
constexpr double axis_height = 48;    // the month and year labels
constexpr double legend_height = 72;  // two rows and the note
constexpr double page_width = margin_left + plot_width_px + margin_right;
constexpr double page_height = margin_top + plot_height_px + axis_height + legend_height;

// The plot's own units: 600 an hour (6 s of time), 30 to a px both ways.
constexpr long long units_per_hour = 600;
constexpr long long units_per_px = 30;
constexpr long long plot_width = static_cast<long long>(plot_width_px) * units_per_px;
constexpr long long plot_height = 24 * units_per_hour;
static_assert(plot_height == static_cast<long long>(plot_height_px) * units_per_px);

constexpr std::size_t band_count = 5;

struct BandStyle {
  std::string_view name;   // the path's class
  std::string_view fill;   // dark to light, also in grey: luminance 24, 62, 106, 171, 228
  std::string_view label;  // the legend's text
};

// Indexed by ChartBand.
constexpr std::array<BandStyle, band_count> band_styles = {{
    {"night", "#0b1a33", "night: Sun below -18\u00b0"},
    {"astronomical", "#2a4068", "astronomical twilight: -18\u00b0 to -12\u00b0"},
    {"nautical", "#4a6fa5", "nautical twilight: -12\u00b0 to -6\u00b0"},
    {"civil", "#8fb0d8", "civil twilight: -6\u00b0 to sunrise (-0\u00b050')"},
    {"daylight", "#f7e7a6", "daylight: sunrise to sunset"},
}};

constexpr std::string_view rise_set_colour = "#c0392b";  // grey 95: dark on daylight and civil
constexpr std::string_view transit_colour = "#d35400";   // grey 112, dashed
constexpr std::string_view grid_colour = "#808080";      // mid grey: seen on dark and light

constexpr std::array<std::string_view, 12> month_abbreviations = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// ---- the day's bands ----

struct Piece {
  double from = 0, to = 0;  // hours, 0 <= from < to <= 24
};

// The part of the day the Sun is above one event's altitude: none, one or
// two pieces (a stretch across midnight wraps to the foot of the column).
struct Above {
  std::array<Piece, 2> pieces{};
  std::size_t count = 0;
};

// Zone hours from the date's midnight: the event's time on its own day.
double hours_from_midnight(const EventResult& e) {
  return e.event_time_hours + 24 * day_offset(e.event_day);
}

// The stretch from the morning event to the evening event of one kind; an
// ALWAYS status stands for the half-day on its side of the transit. A
// crossing not on the date (events found at the observer: the Sun crosses
// only the other way that day) leaves the Sun above from the date's start,
// or until its end.
Above above_altitude(const EventResult& morning, const EventResult& evening, double transit) {
  const double begin = has_time(morning.status)                      ? hours_from_midnight(morning)
                       : morning.status == EventStatus::always_above ? transit - 12
                       : morning.status == EventStatus::not_on_date  ? 0
                                                                     : transit;
  const double end = has_time(evening.status)                      ? hours_from_midnight(evening)
                     : evening.status == EventStatus::always_above ? transit + 12
                     : evening.status == EventStatus::not_on_date  ? 24
                                                                   : transit;
  Above a;
  const double length = end - begin;
  if (!(length > 0)) return a;  // none, NaN included
  if (length >= 24) {
    a.pieces[a.count++] = {0, 24};
    return a;
  }
  double from = begin - 24 * std::floor(begin / 24);
  if (!(from < 24)) from = 0;  // a begin just below a multiple of 24 rounds up to it
  const double to = from + length;
  a.pieces[a.count++] = {from, std::min(to, 24.0)};
  if (to > 24) a.pieces[a.count++] = {0, to - 24};
  return a;
}

// Shorter stretches are rounding, not part of the day.
constexpr double least_stretch_hours = 1e-9;

// ---- path data ----

struct Point {
  long long x = 0, y = 0;
};

long long x_edge(std::size_t day, std::size_t days) {
  return std::llround(static_cast<double>(day) * static_cast<double>(plot_width) /
                      static_cast<double>(days));
}

long long x_centre(std::size_t day, std::size_t days) {
  return std::llround((static_cast<double>(day) + 0.5) * static_cast<double>(plot_width) /
                      static_cast<double>(days));
}

// The plot's y of a zone time (hours, 0..24): 24 h at the top.
long long y_of(double hours) {
  return plot_height - std::llround(hours * static_cast<double>(units_per_hour));
}

int sign_of(long long v) {
  return (v > 0) - (v < 0);
}

// SVG path data in whole units: an absolute move to the first point, then
// relative lines (h and v where one step is zero), the command letter written
// only where it changes.
class PathData {
 public:
  void add(const std::vector<Point>& points, bool closed) {
    std::vector<Point> p;
    for (const Point& q : points) {
      if (!p.empty() && p.back().x == q.x && p.back().y == q.y) continue;
      // A point between two others on one horizontal or vertical run, in the
      // same direction, adds nothing.
      if (p.size() >= 2) {
        const Point& a = p[p.size() - 2];
        const Point& b = p.back();
        const bool along_x = a.y == b.y && b.y == q.y && sign_of(b.x - a.x) == sign_of(q.x - b.x);
        const bool along_y = a.x == b.x && b.x == q.x && sign_of(b.y - a.y) == sign_of(q.y - b.y);
        if (along_x || along_y) p.pop_back();
      }
      p.push_back(q);
    }
    if (p.empty()) return;
    command('M');
    number(p[0].x);
    number(p[0].y);
    for (std::size_t i = 1; i < p.size(); ++i) {
      const long long dx = p[i].x - p[i - 1].x, dy = p[i].y - p[i - 1].y;
      if (dy == 0) {
        command('h');
        number(dx);
      } else if (dx == 0) {
        command('v');
        number(dy);
      } else {
        command('l');
        number(dx);
        number(dy);
      }
    }
    if (closed) command('z');
  }

  const std::string& text() const { return d_; }

 private:
  void command(char c) {
    if (c != last_ || c == 'M' || c == 'z') d_ += c;
    last_ = c;
  }
  void number(long long v) {
    if (!d_.empty() && v >= 0 && d_.back() >= '0' && d_.back() <= '9') d_ += ' ';
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    d_.append(buf, r.ptr);
  }

  std::string d_;
  char last_ = 0;
};

// ---- text ----

// Appends text as XML character data or an attribute value: the five
// special characters as entities; control characters other than tab, line
// feed and return dropped (XML 1.0 has no others); a byte that does not begin
// a well-formed UTF-8 character (or U+FFFE, U+FFFF) as U+FFFD.
void append_escaped(std::string& out, std::string_view text) {
  constexpr std::string_view replacement = "\xef\xbf\xbd";
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      switch (c) {
        case '&':
          out += "&amp;";
          break;
        case '<':
          out += "&lt;";
          break;
        case '>':
          out += "&gt;";
          break;
        case '"':
          out += "&quot;";
          break;
        case '\'':
          out += "&apos;";
          break;
        default:
          if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') out += static_cast<char>(c);
      }
      ++i;
      continue;
    }
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xbf;  // the range of the second byte
    if (c >= 0xc2 && c <= 0xdf) {
      length = 2;
    } else if (c >= 0xe0 && c <= 0xef) {
      length = 3;
      if (c == 0xe0) low = 0xa0;
      if (c == 0xed) high = 0x9f;  // no surrogates
    } else if (c >= 0xf0 && c <= 0xf4) {
      length = 4;
      if (c == 0xf0) low = 0x90;
      if (c == 0xf4) high = 0x8f;
    }
    bool ok = length > 0 && i + length <= text.size();
    for (std::size_t k = 1; ok && k < length; ++k) {
      const unsigned char b = static_cast<unsigned char>(text[i + k]);
      ok = k == 1 ? b >= low && b <= high : b >= 0x80 && b <= 0xbf;
    }
    if (ok && length == 3 && c == 0xef && text[i + 1] == '\xbf' &&
        (text[i + 2] == '\xbe' || text[i + 2] == '\xbf'))
      ok = false;
    if (ok) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      out += replacement;
      ++i;
    }
  }
}

std::string escaped(std::string_view text) {
  std::string out;
  append_escaped(out, text);
  return out;
}

// A page coordinate, px, to two decimals without trailing zeros.
std::string px(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

std::string shortest(double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// "UT-5", "UT+5.5", "UT" for zone 0.
std::string zone_name(double hours) {
  if (hours == 0) return "UT";
  return "UT" + std::string(hours > 0 ? "+" : "") + shortest(hours);
}

std::string year_text(double year) {
  return std::to_string(std::llround(year));
}

double page_x(long long plot_x) {
  return margin_left + static_cast<double>(plot_x) / units_per_px;
}

void text_element(std::string& out, double x, double y, std::string_view anchor,
                  std::string_view attributes, std::string_view text) {
  out += "<text x=\"" + px(x) + "\" y=\"" + px(y) + "\"";
  if (anchor != "start") out += " text-anchor=\"" + std::string(anchor) + "\"";
  if (!attributes.empty()) out += " " + std::string(attributes);
  out += ">";
  append_escaped(out, text);
  out += "</text>\n";
}

// ---- the parts of the page ----

// The title, the zone and the method line.
void write_title(std::string& out, const ChartHeading& heading, const std::vector<PassResult>& days,
                 std::string& title) {
  title = "Daylight and twilight at " + heading.place;
  if (!days.empty()) {
    const std::string first = year_text(days.front().observation.obs_year);
    const std::string last = year_text(days.back().observation.obs_year);
    title += ", " + first;
    if (last != first) title += "\u2013" + last;
  }
  std::string zone =
      "zone time " + zone_name(heading.zone_hours + (heading.daylight_saving ? 1 : 0));
  if (heading.daylight_saving)
    zone += ": zone " + zone_name(heading.zone_hours) + " with one hour of daylight saving";
  else
    zone += ", standard time (no daylight saving)";
  zone += "; event method: " + heading.method;
  text_element(out, margin_left, 26, "start", "font-size=\"17\" font-weight=\"bold\"", title);
  text_element(out, margin_left, 46, "start", "font-size=\"13\"", zone);
}

// One path for each band, built of one polygon per band stretch over each run
// of days whose columns have the same bands in the same order.
void write_bands(std::string& out, const std::vector<PassResult>& days) {
  const std::size_t n = days.size();
  std::vector<std::vector<ChartStretch>> columns(n);
  for (std::size_t i = 0; i < n; ++i) columns[i] = chart_day_bands(days[i].events);

  auto same_bands = [&](std::size_t a, std::size_t b) {
    if (columns[a].size() != columns[b].size()) return false;
    for (std::size_t s = 0; s < columns[a].size(); ++s)
      if (columns[a][s].band != columns[b][s].band) return false;
    return true;
  };

  std::array<PathData, band_count> paths;
  std::vector<Point> polygon;
  for (std::size_t first = 0; first < n;) {
    std::size_t last = first;
    while (last + 1 < n && same_bands(first, last + 1)) ++last;
    for (std::size_t s = 0; s < columns[first].size(); ++s) {
      // Along the stretch's foot from left to right, back along its top.
      polygon.clear();
      polygon.push_back({x_edge(first, n), y_of(columns[first][s].from_hours)});
      for (std::size_t d = first; d <= last; ++d)
        polygon.push_back({x_centre(d, n), y_of(columns[d][s].from_hours)});
      polygon.push_back({x_edge(last + 1, n), y_of(columns[last][s].from_hours)});
      polygon.push_back({x_edge(last + 1, n), y_of(columns[last][s].to_hours)});
      for (std::size_t d = last + 1; d-- > first;)
        polygon.push_back({x_centre(d, n), y_of(columns[d][s].to_hours)});
      polygon.push_back({x_edge(first, n), y_of(columns[first][s].to_hours)});
      paths[static_cast<std::size_t>(columns[first][s].band)].add(polygon, true);
    }
    first = last + 1;
  }

  out += "<g id=\"bands\">\n";
  for (std::size_t b = 0; b < band_count; ++b) {
    if (paths[b].text().empty()) continue;
    // The stroke in the band's own colour covers the hairline seams that
    // anti-aliasing leaves between two polygons side by side.
    out += "<path class=\"" + std::string(band_styles[b].name) + "\" fill=\"" +
           std::string(band_styles[b].fill) + "\" stroke=\"" + std::string(band_styles[b].fill) +
           "\" stroke-width=\"12\" stroke-linejoin=\"round\" d=\"" + paths[b].text() + "\"/>\n";
  }
  out += "</g>\n";
}

// A line through one value a day (hours, 0..24, NaN where there is none),
// broken at missing days and at jumps of more than 12 h.
std::string line_data(const std::vector<double>& hours) {
  const std::size_t n = hours.size();
  PathData path;
  std::vector<Point> points;
  for (std::size_t first = 0; first < n;) {
    if (!std::isfinite(hours[first])) {
      ++first;
      continue;
    }
    std::size_t last = first;
    while (last + 1 < n && std::isfinite(hours[last + 1]) &&
           std::fabs(hours[last + 1] - hours[last]) <= 12)
      ++last;
    points.clear();
    points.push_back({x_edge(first, n), y_of(hours[first])});
    for (std::size_t d = first; d <= last; ++d) points.push_back({x_centre(d, n), y_of(hours[d])});
    points.push_back({x_edge(last + 1, n), y_of(hours[last])});
    path.add(points, false);
    first = last + 1;
  }
  return path.text();
}

double transit_hours(const EventsResult& events) {
  const double t = events.passage.meridian_transit_hours;
  if (!std::isfinite(t)) return t;
  const double r = t - 24 * std::floor(t / 24);
  return r < 24 ? r : 0;
}

double found_hours(const EventResult& e) {
  return has_time(e.status) ? e.event_time_hours : std::nan("");
}

void write_lines(std::string& out, const std::vector<PassResult>& days) {
  std::vector<double> rise, set, transit;
  for (const PassResult& day : days) {
    rise.push_back(found_hours(day.events.search.events[0]));
    set.push_back(found_hours(day.events.search.events[event_kind_count]));
    transit.push_back(transit_hours(day.events));
  }
  const std::string common = "fill=\"none\" stroke-width=\"45\" stroke-linejoin=\"round\"";
  out += "<g id=\"lines\">\n";
  const std::string rise_data = line_data(rise), set_data = line_data(set);
  const std::string transit_data = line_data(transit);
  if (!rise_data.empty())
    out += "<path class=\"sunrise\" stroke=\"" + std::string(rise_set_colour) + "\" " + common +
           " d=\"" + rise_data + "\"/>\n";
  if (!set_data.empty())
    out += "<path class=\"sunset\" stroke=\"" + std::string(rise_set_colour) + "\" " + common +
           " d=\"" + set_data + "\"/>\n";
  if (!transit_data.empty())
    out += "<path class=\"transit\" stroke=\"" + std::string(transit_colour) + "\" " + common +
           " stroke-dasharray=\"150 90\" d=\"" + transit_data + "\"/>\n";
  out += "</g>\n";
}

// The hour gridlines across the plot and their labels every 3 h.
void write_hours(std::string& out) {
  out += "<g id=\"hours\" stroke=\"" + std::string(grid_colour) + "\" stroke-width=\"0.5\">\n";
  for (int h = 1; h < 24; ++h) {
    const double y = margin_top + plot_height_px * (24 - h) / 24;
    out += "<line x1=\"" + px(margin_left) + "\" y1=\"" + px(y) + "\" x2=\"" +
           px(margin_left + plot_width_px) + "\" y2=\"" + px(y) + "\"" +
           (h % 6 == 0 ? " stroke-opacity=\"0.8\"" : " stroke-opacity=\"0.45\"") + "/>\n";
  }
  out += "</g>\n<g id=\"hour-labels\" font-size=\"12\">\n";
  for (int h = 0; h <= 24; h += 3) {
    const double y = margin_top + plot_height_px * (24 - h) / 24;
    char label[8];
    std::snprintf(label, sizeof label, "%02d:00", h);
    text_element(out, margin_left - 6, y + 4, "end", "", label);
  }
  text_element(
      out, 16, margin_top + plot_height_px / 2, "middle",
      "font-size=\"13\" transform=\"rotate(-90 16 " + px(margin_top + plot_height_px / 2) + ")\"",
      "zone time");
  out += "</g>\n";
}

// Month ticks and names below the plot, year ticks and numbers below them;
// for runs too long for month names, years alone, every 1, 2, 5, 10 ... years.
void write_calendar(std::string& out, const std::vector<PassResult>& days) {
  const std::size_t n = days.size();
  if (n == 0) return;
  const double px_per_day = plot_width_px / static_cast<double>(n);
  const double px_per_month = px_per_day * 30.44;
  const double px_per_year = px_per_day * 365.25;
  const double foot = margin_top + plot_height_px;

  struct Start {
    std::size_t day;
    double value;  // month 1..12 or year
  };
  std::vector<Start> months, years;
  for (std::size_t i = 0; i < n; ++i) {
    const Observation& o = days[i].observation;
    const Observation* p = i > 0 ? &days[i - 1].observation : nullptr;
    if (!p || p->obs_month != o.obs_month || p->obs_year != o.obs_year)
      months.push_back({i, o.obs_month});
    if (!p || p->obs_year != o.obs_year) years.push_back({i, o.obs_year});
  }

  // The span of start k up to the next start, px.
  auto span = [&](const std::vector<Start>& starts, std::size_t k) {
    const std::size_t end = k + 1 < starts.size() ? starts[k + 1].day : n;
    return std::pair<double, double>{page_x(x_edge(starts[k].day, n)), page_x(x_edge(end, n))};
  };

  // Runs of a few weeks: a tick a day, the day of the month every 1, 2, 5 or
  // 10 days, and the month with its year in the row below.
  const bool day_labels = px_per_day >= 8;
  double day_step = 10;
  for (const double s : {1, 2, 5, 10}) {
    day_step = s;
    if (s * px_per_day >= 22) break;
  }
  if (day_labels) {
    out += "<g id=\"days\" font-size=\"11\">\n";
    for (std::size_t i = 0; i < n; ++i) {
      const double x = page_x(x_edge(i, n)), centre = page_x(x_centre(i, n));
      if (i > 0)
        out += "<line x1=\"" + px(x) + "\" y1=\"" + px(foot) + "\" x2=\"" + px(x) + "\" y2=\"" +
               px(foot + 3) + "\" stroke=\"#000\" stroke-width=\"0.5\"/>\n";
      const double d = std::nearbyint(days[i].observation.obs_day);
      if (d == 1 || std::fmod(d, day_step) == 0)
        text_element(out, centre, foot + 15, "middle", "class=\"day\"", year_text(d));
    }
    out += "</g>\n";
  }

  const bool month_ticks = px_per_month >= 3;
  const bool month_grid = px_per_month >= 40;
  const bool long_names = px_per_month >= 28;
  const bool letters = !long_names && px_per_month >= 10;

  out += "<g id=\"calendar\" font-size=\"12\">\n";
  if (month_ticks) {
    for (std::size_t k = 0; k < months.size(); ++k) {
      if (months[k].day == 0) continue;
      const std::string x = px(page_x(x_edge(months[k].day, n)));
      out += "<line x1=\"" + x + "\" y1=\"" + px(foot) + "\" x2=\"" + x + "\" y2=\"" +
             px(foot + 5) + "\" stroke=\"#000\" stroke-width=\"1\"/>\n";
      if (month_grid)
        out += "<line x1=\"" + x + "\" y1=\"" + px(margin_top) + "\" x2=\"" + x + "\" y2=\"" +
               px(foot) + "\" stroke=\"" + std::string(grid_colour) +
               "\" stroke-width=\"0.5\" stroke-opacity=\"0.6\"/>\n";
    }
  }
  if (long_names || letters) {
    for (std::size_t k = 0; k < months.size(); ++k) {
      const auto [from, to] = span(months, k);
      const double m = std::nearbyint(months[k].value);
      if (!(m >= 1 && m <= 12)) continue;
      const std::string_view name = month_abbreviations[static_cast<std::size_t>(m) - 1];
      const std::string_view label = long_names ? name : name.substr(0, 1);
      if (to - from < (day_labels ? 64 : long_names ? 24 : 8)) continue;  // no room
      if (day_labels)
        text_element(
            out, (from + to) / 2, foot + 34, "middle", "class=\"month\"",
            std::string(label) + " " + year_text(days[months[k].day].observation.obs_year));
      else
        text_element(out, (from + to) / 2, foot + 17, "middle", "class=\"month\"", label);
    }
  }

  // Years: every step years, the step the least that leaves 36 px between labels.
  double step = 1;
  for (const double s : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}) {
    step = s;
    if (s * px_per_year >= 36) break;
  }
  const double year_row = foot + (long_names || letters ? 36 : 18);
  for (std::size_t k = 0; k < years.size() && !day_labels; ++k) {
    const double y = std::nearbyint(years[k].value);
    const double x = page_x(x_edge(years[k].day, n));
    if (years[k].day > 0) {
      const bool labelled = std::fmod(std::fabs(y), step) == 0;
      if (!labelled && !month_ticks) continue;
      out += "<line x1=\"" + px(x) + "\" y1=\"" + px(foot) + "\" x2=\"" + px(x) + "\" y2=\"" +
             px(foot + (labelled ? 12 : 7)) + "\" stroke=\"#000\" stroke-width=\"1.5\"/>\n";
      if (labelled && !month_grid)
        out += "<line x1=\"" + px(x) + "\" y1=\"" + px(margin_top) + "\" x2=\"" + px(x) +
               "\" y2=\"" + px(foot) + "\" stroke=\"" + std::string(grid_colour) +
               "\" stroke-width=\"0.5\" stroke-opacity=\"0.6\"/>\n";
    }
    if (step == 1) {
      // Centred under the year's days, where there is room.
      const auto [from, to] = span(years, k);
      if (to - from >= 32)
        text_element(out, (from + to) / 2, year_row, "middle", "class=\"year\"", year_text(y));
    } else if (years[k].day > 0 && std::fmod(std::fabs(y), step) == 0) {
      text_element(out, x, year_row, "middle", "class=\"year\"", year_text(y));
    }
  }
  out += "</g>\n";
}

// The legend: the five bands, the two kinds of line and a note on the days
// of the events.
void write_legend(std::string& out) {
  const double top = margin_top + plot_height_px + axis_height;
  out += "<g id=\"legend\" font-size=\"12\">\n";
  double x = margin_left;
  for (const BandStyle& b : band_styles) {
    out += "<rect x=\"" + px(x) + "\" y=\"" + px(top + 2) +
           "\" width=\"14\" height=\"14\" stroke=\"#000\" stroke-width=\"0.5\" fill=\"" +
           std::string(b.fill) + "\"/>\n";
    text_element(out, x + 19, top + 13, "start", "class=\"legend\"", b.label);
    x += 19 + 6.6 * static_cast<double>(b.label.size()) + 18;
  }
  const double row = top + 26;
  out += "<line x1=\"" + px(margin_left) + "\" y1=\"" + px(row + 7) + "\" x2=\"" +
         px(margin_left + 24) + "\" y2=\"" + px(row + 7) + "\" stroke=\"" +
         std::string(rise_set_colour) + "\" stroke-width=\"1.5\"/>\n";
  text_element(out, margin_left + 30, row + 11, "start", "class=\"legend\"", "sunrise and sunset");
  out += "<line x1=\"" + px(margin_left + 170) + "\" y1=\"" + px(row + 7) + "\" x2=\"" +
         px(margin_left + 194) + "\" y2=\"" + px(row + 7) + "\" stroke=\"" +
         std::string(transit_colour) + "\" stroke-width=\"1.5\" stroke-dasharray=\"5 3\"/>\n";
  text_element(out, margin_left + 200, row + 11, "start", "class=\"legend\"", "meridian transit");
  text_element(out, margin_left, row + 32, "start", "font-size=\"11\" class=\"note\"",
               "One column a day, its zone time from 00:00 at the foot to 24:00 at the top. An "
               "event of the previous or following day (p, f) is drawn at its clock time in the "
               "same column.");
  out += "</g>\n";
}

}  // namespace

std::vector<ChartStretch> chart_day_bands(const EventsResult& events) {
  double transit = events.passage.meridian_transit_hours;
  if (!std::isfinite(transit)) transit = 12;
  std::array<Above, event_kind_count> above;
  std::vector<double> cuts = {0, 24};
  for (std::size_t k = 0; k < event_kind_count; ++k) {
    // The kinds from the highest altitude to the lowest: astronomical first.
    const std::size_t kind = event_kind_count - 1 - k;
    above[k] = above_altitude(events.search.events[kind],
                              events.search.events[event_kind_count + kind], transit);
    for (std::size_t p = 0; p < above[k].count; ++p) {
      cuts.push_back(above[k].pieces[p].from);
      cuts.push_back(above[k].pieces[p].to);
    }
  }
  std::sort(cuts.begin(), cuts.end());

  std::vector<ChartStretch> stretches;
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    const double from = cuts[i], to = cuts[i + 1];
    if (!(to - from > least_stretch_hours)) continue;
    const double middle = (from + to) / 2;
    // Each altitude passed raises the band by one (night, then astronomical
    // twilight ... daylight); the highest passed decides.
    std::size_t band = 0;
    for (std::size_t k = 0; k < event_kind_count; ++k)
      for (std::size_t p = 0; p < above[k].count; ++p)
        if (middle > above[k].pieces[p].from && middle < above[k].pieces[p].to) band = k + 1;
    const ChartBand b = static_cast<ChartBand>(band);
    if (!stretches.empty() && stretches.back().band == b)
      stretches.back().to_hours = to;
    else
      stretches.push_back({b, stretches.empty() ? 0 : stretches.back().to_hours, to});
  }
  if (stretches.empty()) stretches.push_back({ChartBand::night, 0, 24});
  stretches.back().to_hours = 24;
  return stretches;
}

std::string chart_svg(const ChartHeading& heading, const std::vector<PassResult>& days) {
  std::string out;
  out.reserve(4096 + 160 * days.size());
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + px(page_width) +
         "\" height=\"" + px(page_height) + "\" viewBox=\"0 0 " + px(page_width) + " " +
         px(page_height) + "\" font-family=\"sans-serif\">\n";
  std::string title_body;
  std::string title;
  write_title(title_body, heading, days, title);
  out += "<title>" + escaped(title) + "</title>\n";
  out += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
  out += title_body;

  // The plot in its own units, 30 to a px, clipped to its frame.
  out += "<svg x=\"" + px(margin_left) + "\" y=\"" + px(margin_top) + "\" width=\"" +
         px(plot_width_px) + "\" height=\"" + px(plot_height_px) + "\" viewBox=\"0 0 " +
         std::to_string(plot_width) + " " + std::to_string(plot_height) + "\">\n";
  out += "<rect width=\"" + std::to_string(plot_width) + "\" height=\"" +
         std::to_string(plot_height) + "\" fill=\"#ddd\"/>\n";
  write_bands(out, days);
  write_lines(out, days);
  out += "</svg>\n";

  write_hours(out);
  out += "<rect x=\"" + px(margin_left) + "\" y=\"" + px(margin_top) + "\" width=\"" +
         px(plot_width_px) + "\" height=\"" + px(plot_height_px) +
         "\" fill=\"none\" stroke=\"#000\" stroke-width=\"1\"/>\n";
  write_calendar(out, days);
  write_legend(out);
  out += "</svg>\n";
  return out;
}

}  // namespace velmorand
