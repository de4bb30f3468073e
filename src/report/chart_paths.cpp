#include "report/chart_paths.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "report/svg_writer.hpp"

namespace velmorand {

namespace {

// ---- path data ----

struct Point {
  long long x = 0, y = 0;
};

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
    if (closed && p.size() >= 2 && p.front().x == p.back().x && p.front().y == p.back().y)
      p.pop_back();
    if (p.size() < (closed ? 3u : 2u)) return;  // nothing to see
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

  std::string take() { return std::move(d_); }

 private:
  void command(char c) {
    if (c != last_ || c == 'M' || c == 'z') d_ += c;
    last_ = c;
  }
  void number(long long v) {
    if (!d_.empty() && v >= 0 && d_.back() >= '0' && d_.back() <= '9') d_ += ' ';
    append_whole(d_, v);
  }

  std::string d_;
  char last_ = 0;
};

// ---- geometry in hours ----

// A point of the plot: x in plot units, h in zone hours from the midnight at
// the plot's foot (not reduced).
struct Vertex {
  double x = 0, h = 0;
};
using Polyline = std::vector<Vertex>;

Point to_units(const Vertex& v) {
  return {std::llround(v.x),
          chart_plot_height - std::llround(v.h * static_cast<double>(chart_units_per_hour))};
}

std::vector<Point> to_units(const Polyline& line) {
  std::vector<Point> points;
  points.reserve(line.size());
  for (const Vertex& v : line) points.push_back(to_units(v));
  return points;
}

// `value` moved by whole days to within 12 h of `reference`.
double near_to(double value, double reference) {
  return value + 24 * std::round((reference - value) / 24);
}

// `value` moved by whole days into 0 <= value < 24.
double reduced(double value) {
  const double r = value - 24 * std::floor(value / 24);
  return r < 24 ? r : 0;
}

// The value at x on the line from (x0, v0) to (x1, v1); their mean where the
// two columns share one x (more days than units across).
double along(double x0, double v0, double x1, double v1, double x) {
  if (x1 == x0) return (v0 + v1) / 2;
  return v0 + (v1 - v0) * (x - x0) / (x1 - x0);
}

// The polygon cut to the side of h = level that `below` names (Sutherland
// and Hodgman's clipping against one line).
Polyline cut_polygon(const Polyline& polygon, double level, bool below) {
  Polyline out;
  auto inside = [&](const Vertex& v) { return below ? v.h <= level : v.h >= level; };
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& a = polygon[i];
    const Vertex& b = polygon[(i + 1) % polygon.size()];
    const bool in_a = inside(a), in_b = inside(b);
    if (in_a) out.push_back(a);
    if (in_a != in_b) out.push_back({along(a.h, a.x, b.h, b.x, level), level});
  }
  return out;
}

// The whole days by which a figure spanning low..high hours must move to
// reach into the plot's 0 h to 24 h: from `first` to `last`.
struct Shifts {
  int first = 0, last = -1;
};
Shifts shifts_into_plot(double low, double high) {
  Shifts s;
  s.first = static_cast<int>(std::floor(-high / 24));
  s.last = static_cast<int>(std::ceil((24 - low) / 24));
  while (s.first <= s.last && !(high + 24 * s.first > 0)) ++s.first;
  while (s.last >= s.first && !(low + 24 * s.last < 24)) --s.last;
  return s;
}

void add_polygon(PathData& path, const Polyline& polygon) {
  if (polygon.size() < 3) return;
  double low = polygon[0].h, high = polygon[0].h;
  for (const Vertex& v : polygon) low = std::min(low, v.h), high = std::max(high, v.h);
  const Shifts s = shifts_into_plot(low, high);
  for (int k = s.first; k <= s.last; ++k) {
    Polyline moved = polygon;
    for (Vertex& v : moved) v.h += 24 * k;
    const Polyline cut = cut_polygon(cut_polygon(moved, 0, false), 24, true);
    path.add(to_units(cut), true);
  }
}

// The line cut to the plot's 0 h to 24 h, in pieces.
void add_line(PathData& path, const Polyline& line) {
  if (line.size() < 2) return;
  double low = line[0].h, high = line[0].h;
  for (const Vertex& v : line) low = std::min(low, v.h), high = std::max(high, v.h);
  const Shifts s = shifts_into_plot(low, high);
  for (int k = s.first; k <= s.last; ++k) {
    Polyline piece;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
      Vertex a = line[i], b = line[i + 1];
      a.h += 24 * k, b.h += 24 * k;
      // The part of the segment within 0..24 h, as fractions t0..t1 of it.
      double t0 = 0, t1 = 1;
      if (a.h != b.h) {
        double ta = (0 - a.h) / (b.h - a.h), tb = (24 - a.h) / (b.h - a.h);
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta), t1 = std::min(t1, tb);
      } else if (a.h < 0 || a.h > 24) {
        t0 = 1, t1 = 0;
      }
      if (!(t0 <= t1)) {
        path.add(to_units(piece), false);
        piece.clear();
        continue;
      }
      const Vertex p{a.x + (b.x - a.x) * t0, a.h + (b.h - a.h) * t0};
      const Vertex q{a.x + (b.x - a.x) * t1, a.h + (b.h - a.h) * t1};
      if (t0 > 0 && !piece.empty()) {
        path.add(to_units(piece), false);
        piece.clear();
      }
      if (piece.empty()) piece.push_back(p);
      piece.push_back(q);
      if (t1 < 1) {
        path.add(to_units(piece), false);
        piece.clear();
      }
    }
    path.add(to_units(piece), false);
  }
}

// ---- the days ----

enum class Cover { none, part, whole };

Cover cover_of(const ChartSpan& s) {
  if (!(s.length_hours > 0)) return Cover::none;
  if (s.length_hours >= 24) return Cover::whole;
  return Cover::part;
}

// The window with the days before and after it, in one sequence.
struct Days {
  std::vector<const ChartDay*> day;
  std::size_t first = 0;      // the chart's index of day[0]
  std::size_t own_first = 0;  // day[own_first .. own_last] are the window's own
  std::size_t own_last = 0;
  std::size_t total = 0;
  bool has_before = false, has_after = false;

  explicit Days(const ChartWindow& w) : total(w.total) {
    has_before = w.before != nullptr && w.first > 0;
    has_after = w.after != nullptr;
    if (has_before) day.push_back(w.before);
    for (std::size_t i = 0; i < w.count; ++i) day.push_back(w.days + i);
    if (has_after) day.push_back(w.after);
    first = w.first - (has_before ? 1 : 0);
    own_first = has_before ? 1 : 0;
    own_last = own_first + w.count - 1;
  }
  std::size_t size() const { return day.size(); }
  double edge(std::size_t i) const { return static_cast<double>(chart_x_edge(first + i, total)); }
  double centre(std::size_t i) const {
    return static_cast<double>(chart_x_centre(first + i, total));
  }
};

// A run of days with a part of the day above one altitude: each day's edges,
// moved by whole days to follow on from the day before's.
struct Run {
  std::size_t from = 0, to = 0;  // indices in Days, inclusive
  std::vector<double> begin, end;
};

std::vector<Run> part_runs(const Days& days, std::size_t kind) {
  std::vector<Run> runs;
  for (std::size_t i = 0; i < days.size();) {
    if (cover_of(days.day[i]->spans[kind]) != Cover::part) {
      ++i;
      continue;
    }
    Run run;
    run.from = i;
    double last = reduced(days.day[i]->spans[kind].from_hours);
    for (; i < days.size() && cover_of(days.day[i]->spans[kind]) == Cover::part; ++i) {
      const ChartSpan& s = days.day[i]->spans[kind];
      last = near_to(s.from_hours, last);
      run.begin.push_back(last);
      run.end.push_back(last + s.length_hours);
    }
    run.to = i - 1;
    runs.push_back(std::move(run));
  }
  return runs;
}

// How a run's edges end at one of its sides, on the boundary of its column.
struct RunEnd {
  enum Kind { level, closed, open } kind = level;  // level: to the plot's side
  Vertex low, high;
};

// The end of `run` on its left (left = true) or right side.
RunEnd run_end(const Days& days, const Run& run, std::size_t kind, bool left) {
  const std::size_t i = left ? run.from : run.to;
  const std::size_t k = left ? 0 : run.begin.size() - 1;
  const double x = left ? days.edge(i) : days.edge(i + 1);
  const double b = run.begin[k], e = run.end[k];
  RunEnd end;
  const bool at_side = left ? i == 0 : i + 1 == days.size();
  if (at_side) {
    // The chart's own first or last day: level to the side. A side of the
    // window within the chart is the next window's (runs over it are split
    // before they reach here).
    end.kind = RunEnd::level;
    end.low = {x, b};
    end.high = {x, e};
    return end;
  }
  const Cover beside = cover_of(days.day[left ? i - 1 : i + 1]->spans[kind]);
  if (beside == Cover::whole) {
    // The gap between the end and the next day's beginning closes half way.
    const double gap = 24 - (e - b);
    end.kind = RunEnd::open;
    end.low = {x, b - gap / 2};
    end.high = {x, e + gap / 2};
  } else {
    end.kind = RunEnd::closed;
    end.low = end.high = {x, (b + e) / 2};
  }
  return end;
}

// The days of a run that fall in the window's own columns, with the line
// across the boundary where the run goes on into a neighbouring window.
struct OwnRun {
  std::size_t from = 0, to = 0;  // inclusive, within the window's own days
  Vertex left_low, left_high, right_low, right_high;
  bool left_level = false, right_level = false;
};

void add_layer(PathData& path, const Days& days, std::size_t kind) {
  // Whole days: a rectangle over each run of them.
  for (std::size_t i = days.own_first; i <= days.own_last;) {
    if (cover_of(days.day[i]->spans[kind]) != Cover::whole) {
      ++i;
      continue;
    }
    const std::size_t from = i;
    while (i <= days.own_last && cover_of(days.day[i]->spans[kind]) == Cover::whole) ++i;
    path.add(
        to_units(Polyline{
            {days.edge(from), 0}, {days.edge(i), 0}, {days.edge(i), 24}, {days.edge(from), 24}}),
        true);
  }
  // One polygon per run, along its foot and back along its top.
  for (const Run& run : part_runs(days, kind)) {
    const std::size_t from = std::max(run.from, days.own_first);
    const std::size_t to = std::min(run.to, days.own_last);
    if (from > to) continue;  // the neighbour's alone
    Vertex left_low, left_high, right_low, right_high;
    if (from > run.from) {
      // Split at the window's left side: on the line from the day before.
      const std::size_t k = from - run.from;
      const double x = days.edge(from);
      left_low = {
          x, along(days.centre(from - 1), run.begin[k - 1], days.centre(from), run.begin[k], x)};
      left_high = {x,
                   along(days.centre(from - 1), run.end[k - 1], days.centre(from), run.end[k], x)};
    } else {
      const RunEnd e = run_end(days, run, kind, true);
      left_low = e.low, left_high = e.high;
    }
    if (to < run.to) {
      const std::size_t k = to - run.from;
      const double x = days.edge(to + 1);
      right_low = {x,
                   along(days.centre(to), run.begin[k], days.centre(to + 1), run.begin[k + 1], x)};
      right_high = {x, along(days.centre(to), run.end[k], days.centre(to + 1), run.end[k + 1], x)};
    } else {
      const RunEnd e = run_end(days, run, kind, false);
      right_low = e.low, right_high = e.high;
    }
    Polyline polygon;
    polygon.reserve(2 * (to - from + 1) + 4);
    polygon.push_back(left_low);
    for (std::size_t i = from; i <= to; ++i)
      polygon.push_back({days.centre(i), run.begin[i - run.from]});
    polygon.push_back(right_low);
    polygon.push_back(right_high);
    for (std::size_t i = to + 1; i-- > from;)
      polygon.push_back({days.centre(i), run.end[i - run.from]});
    polygon.push_back(left_high);
    add_polygon(path, polygon);
  }
}

// The rise (upper = false) or set line over the days of the window and its
// neighbours: the daylight layer's lower or upper edge on the days the event
// has a time. Where the run of days ends beside a day of the whole day or
// none, the line goes on along the edge to the point where the edges meet,
// over the last days before it on which the event has no time (the half-day
// or the date's end that stands for it).
std::string event_line(const Days& days, bool upper) {
  constexpr std::size_t kind = 0;  // sunrise and sunset
  PathData path;
  for (const Run& run : part_runs(days, kind)) {
    const RunEnd left = run_end(days, run, kind, true);
    const RunEnd right = run_end(days, run, kind, false);
    const std::size_t n = run.to - run.from + 1;
    std::vector<bool> drawn(n);
    std::size_t timed = 0, first_timed = n, last_timed = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const ChartSpan& s = days.day[run.from + k]->spans[kind];
      drawn[k] = upper ? s.to_timed : s.from_timed;
      if (!drawn[k]) continue;
      ++timed;
      first_timed = std::min(first_timed, k);
      last_timed = k;
    }
    if (timed == 0) continue;
    if (left.kind != RunEnd::level)
      for (std::size_t k = 0; k < first_timed; ++k) drawn[k] = true;
    if (right.kind != RunEnd::level)
      for (std::size_t k = last_timed + 1; k < n; ++k) drawn[k] = true;

    Polyline line;
    for (std::size_t k = 0; k < n; ++k) {
      if (!drawn[k]) {
        add_line(path, line);
        line.clear();
        continue;
      }
      const std::size_t i = run.from + k;
      // The sides of the run: the meeting point, or level to the chart's own
      // first or last column (the side of a window within the chart is the
      // neighbouring window's).
      if (k == 0 && (left.kind != RunEnd::level || (i == 0 && !days.has_before)))
        line.push_back(upper ? left.high : left.low);
      line.push_back({days.centre(i), upper ? run.end[k] : run.begin[k]});
      if (k + 1 == n && (right.kind != RunEnd::level || !days.has_after))
        line.push_back(upper ? right.high : right.low);
    }
    add_line(path, line);
  }
  return path.take();
}

// The transit line: every day's TRAN, joined within 12 h of the day before.
std::string transit_line(const Days& days) {
  PathData path;
  Polyline line;
  double last = 0;
  for (std::size_t i = 0; i < days.size(); ++i) {
    const double t = days.day[i]->transit_hours;
    if (!std::isfinite(t)) {
      add_line(path, line);
      line.clear();
      continue;
    }
    last = line.empty() ? t : near_to(t, last);
    if (line.empty() && i == 0 && !days.has_before) line.push_back({days.edge(0), last});
    line.push_back({days.centre(i), last});
    if (i + 1 == days.size() && !days.has_after) line.push_back({days.edge(i + 1), last});
  }
  add_line(path, line);
  return path.take();
}

}  // namespace

long long chart_x_edge(std::size_t day, std::size_t days) {
  return std::llround(static_cast<double>(day) * static_cast<double>(chart_plot_width) /
                      static_cast<double>(days));
}

long long chart_x_centre(std::size_t day, std::size_t days) {
  return std::llround((static_cast<double>(day) + 0.5) * static_cast<double>(chart_plot_width) /
                      static_cast<double>(days));
}

ChartWindowPaths chart_window_paths(const ChartWindow& window) {
  ChartWindowPaths paths;
  if (window.count == 0 || window.days == nullptr) return paths;
  const Days days(window);
  for (std::size_t kind = 0; kind < chart_kind_count; ++kind) {
    PathData layer;
    add_layer(layer, days, kind);
    paths.layers[kind] = layer.take();
  }
  paths.rise = event_line(days, false);
  paths.set = event_line(days, true);
  paths.transit = transit_line(days);
  return paths;
}

}  // namespace velmorand
