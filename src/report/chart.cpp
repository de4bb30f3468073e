#include "report/chart.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string_view>
#include <utility>

#include "report/chart_paths.hpp"
#include "report/fields.hpp"
#include "report/svg_writer.hpp"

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
static_assert(chart_plot_width == static_cast<long long>(plot_width_px) * chart_units_per_px);
static_assert(chart_plot_height == static_cast<long long>(plot_height_px) * chart_units_per_px);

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

// The band of the part of the day above a kind's altitude: sunrise's is
// daylight, the astronomical twilight's is astronomical twilight.
constexpr std::size_t band_above(std::size_t kind) {
  return band_count - 1 - kind;
}

constexpr std::string_view rise_set_colour = "#c0392b";  // grey 95: dark on daylight and civil
constexpr std::string_view transit_colour = "#d35400";   // grey 112, dashed
constexpr std::string_view grid_colour = "#808080";      // mid grey: seen on dark and light

constexpr std::array<std::string_view, 12> month_abbreviations = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// At most this many zones in force are named in the title; more are "and others".
constexpr std::size_t zones_named = 6;

// The calendar's days are labelled one by one when a day is 8 px wide or more.
bool calendar_day_labels(std::size_t days) {
  return days > 0 && plot_width_px / static_cast<double>(days) >= 8;
}

// ---- the day's parts ----

// Zone hours from the date's midnight: the event's time on its own day.
double hours_from_midnight(const EventResult& e) {
  return e.event_time_hours + 24 * day_offset(e.event_day);
}

// One kind's part of the day from its morning and evening events and TRAN
// (hours from the date's midnight), as chart_spans gives it.
ChartSpan span_of(const EventResult& morning, const EventResult& evening, double transit,
                  EventMethod method) {
  ChartSpan s;
  s.from_timed = has_time(morning.status);
  s.to_timed = has_time(evening.status);
  const double begin = s.from_timed                                  ? hours_from_midnight(morning)
                       : morning.status == EventStatus::always_above ? transit - 12
                       : morning.status == EventStatus::not_on_date  ? 0
                                                                     : transit;
  double end = s.to_timed                                    ? hours_from_midnight(evening)
               : evening.status == EventStatus::always_above ? transit + 12
               : evening.status == EventStatus::not_on_date  ? 24
                                                             : transit;
  // At the observer both events lie on the date: a set before the rise is
  // the end of the evening before's daylight, and this rise's lasts into the
  // next day.
  if (method == EventMethod::observer && s.from_timed && s.to_timed && end < begin) end += 24;
  s.from_hours = begin;
  const double length = end - begin;
  s.length_hours = !(length > 0) ? 0 : length >= 24 ? 24 : length;
  return s;
}

// Shorter stretches are rounding, not part of the day.
constexpr double least_stretch_hours = 1e-9;

// The part of a day above one altitude on the day's column: none, one or
// two pieces (a part across midnight wraps to the foot of the column).
struct Piece {
  double from = 0, to = 0;  // hours, 0 <= from < to <= 24
};
struct Above {
  std::array<Piece, 2> pieces{};
  std::size_t count = 0;
};

Above above_of(const ChartSpan& s) {
  Above a;
  if (!(s.length_hours > 0)) return a;
  if (s.length_hours >= 24) {
    a.pieces[a.count++] = {0, 24};
    return a;
  }
  double from = s.from_hours - 24 * std::floor(s.from_hours / 24);
  if (!(from < 24)) from = 0;  // a begin just below a multiple of 24 rounds up to it
  const double to = from + s.length_hours;
  a.pieces[a.count++] = {from, std::min(to, 24.0)};
  if (to > 24) a.pieces[a.count++] = {0, to - 24};
  return a;
}

// ---- text ----

// "UT-5", "UT+5.5", "UT" for zone 0.
std::string zone_name(double hours) {
  if (hours == 0) return "UT";
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, hours);
  return "UT" + std::string(hours > 0 ? "+" : "") + std::string(buf, r.ptr);
}

// A label's number (a year, a day of the month) as the table's date writes
// it, without the zeros in front.
std::string label_number(double value) {
  return date_field_text(value, 1);
}

double page_x(long long plot_x) {
  return margin_left + static_cast<double>(plot_x) / chart_units_per_px;
}

// ---- the shapes ----

// A label of the calendar below the plot (class "day", "month" or "year"),
// centred on x, px.
void calendar_label(SvgWriter& svg, double x, double y, std::string_view kind,
                    std::string_view text) {
  svg.text("text", {{"x", x}, {"y", y}, {"text-anchor", "middle"}, {"class", kind}}, text);
}

// A tick of the calendar at x, down from the plot's foot by `length`, px.
void calendar_tick(SvgWriter& svg, double x, double length, double width) {
  const double foot = margin_top + plot_height_px;
  svg.empty("line", {{"x1", x},
                     {"y1", foot},
                     {"x2", x},
                     {"y2", foot + length},
                     {"stroke", "#000"},
                     {"stroke-width", width}});
}

// A gridline of the calendar at x, across the plot from its top to its foot.
void calendar_gridline(SvgWriter& svg, double x) {
  svg.empty("line", {{"x1", x},
                     {"y1", margin_top},
                     {"x2", x},
                     {"y2", margin_top + plot_height_px},
                     {"stroke", grid_colour},
                     {"stroke-width", 0.5},
                     {"stroke-opacity", 0.6}});
}

// A text of the legend, from x.
void legend_label(SvgWriter& svg, double x, double y, std::string_view text) {
  svg.text("text", {{"x", x}, {"y", y}, {"class", "legend"}}, text);
}

// A line of the legend, 24 px from x at height y; `dashes` the stroke's
// dash pattern, none when left out.
void legend_line(SvgWriter& svg, double x, double y, std::string_view colour,
                 SvgValue dashes = {}) {
  svg.empty("line", {{"x1", x},
                     {"y1", y},
                     {"x2", x + 24},
                     {"y2", y},
                     {"stroke", colour},
                     {"stroke-width", 1.5},
                     {"stroke-dasharray", dashes}});
}

// ---- the parts of the page ----

void band_path(SvgWriter& svg, std::size_t band, const std::string& data) {
  if (data.empty()) return;
  // The stroke in the band's own colour covers the hairline seams that
  // anti-aliasing leaves between two polygons side by side.
  const BandStyle& style = band_styles[band];
  svg.empty("path", {{"class", style.name},
                     {"fill", style.fill},
                     {"stroke", style.fill},
                     {"stroke-width", 12},
                     {"stroke-linejoin", "round"},
                     {"d", data}});
}

// A line of the days (the sunrise, sunset or transit), drawn in `style`: its
// ends or its dashes.
void line_path(SvgWriter& svg, std::string_view name, std::string_view colour, SvgAttribute style,
               const std::string& data) {
  if (data.empty()) return;
  svg.empty("path", {{"class", name},
                     {"stroke", colour},
                     {"fill", "none"},
                     {"stroke-width", 45},
                     {"stroke-linejoin", "round"},
                     style,
                     {"d", data}});
}

// A window's days: its layers from the astronomical twilight's up to
// daylight, then its lines.
void write_window(SvgWriter& svg, const ChartWindow& window) {
  const ChartWindowPaths paths = chart_window_paths(window);
  svg.open("g", {{"class", "days"}});
  for (std::size_t k = chart_kind_count; k-- > 0;) band_path(svg, band_above(k), paths.layers[k]);
  // Round ends: where the rise and set lines meet, their ends make one point.
  line_path(svg, "sunrise", rise_set_colour, {"stroke-linecap", "round"}, paths.rise);
  line_path(svg, "sunset", rise_set_colour, {"stroke-linecap", "round"}, paths.set);
  line_path(svg, "transit", transit_colour, {"stroke-dasharray", "150 90"}, paths.transit);
  svg.close();
}

// The hour gridlines across the plot and their labels every 3 h.
void write_hours(SvgWriter& svg) {
  svg.open("g", {{"id", "hours"}, {"stroke", grid_colour}, {"stroke-width", 0.5}});
  for (int h = 1; h < 24; ++h) {
    const double y = margin_top + plot_height_px * (24 - h) / 24;
    svg.empty("line", {{"x1", margin_left},
                       {"y1", y},
                       {"x2", margin_left + plot_width_px},
                       {"y2", y},
                       {"stroke-opacity", h % 6 == 0 ? 0.8 : 0.45}});
  }
  svg.close();
  svg.open("g", {{"id", "hour-labels"}, {"font-size", 12}});
  for (int h = 0; h <= 24; h += 3) {
    const double y = margin_top + plot_height_px * (24 - h) / 24;
    char label[8];
    std::snprintf(label, sizeof label, "%02d:00", h);
    svg.text("text", {{"x", margin_left - 6}, {"y", y + 4}, {"text-anchor", "end"}}, label);
  }
  const double middle = margin_top + plot_height_px / 2;
  svg.text("text",
           {{"x", 16},
            {"y", middle},
            {"text-anchor", "middle"},
            {"font-size", 13},
            {"transform", "rotate(" + svg_number_list({-90, 16, middle}) + ")"}},
           "zone time");
  svg.close();
}

// Month ticks and names below the plot, year ticks and numbers below them;
// for runs too long for month names, years alone, every 1, 2, 5, 10 ... years;
// for runs of a few weeks, the days as well. `n` is the chart's number of
// days; `day_numbers` holds every day's number in its month when the days are
// labelled (calendar_day_labels).
void write_calendar(SvgWriter& svg, std::size_t n, const std::vector<ChartCalendarStart>& months,
                    const std::vector<ChartCalendarStart>& years,
                    const std::vector<ChartCalendarStart>& day_numbers) {
  if (n == 0) return;
  const double px_per_day = plot_width_px / static_cast<double>(n);
  const double px_per_month = px_per_day * 30.44;
  const double px_per_year = px_per_day * 365.25;
  const double foot = margin_top + plot_height_px;

  // The span of start k up to the next start, px.
  auto span = [&](const std::vector<ChartCalendarStart>& starts, std::size_t k) {
    const std::size_t end = k + 1 < starts.size() ? starts[k + 1].day : n;
    return std::pair<double, double>{page_x(chart_x_edge(starts[k].day, n)),
                                     page_x(chart_x_edge(end, n))};
  };

  // Runs of a few weeks: a tick a day, the day of the month every 1, 2, 5 or
  // 10 days, and the month with its year in the row below.
  const bool day_labels = calendar_day_labels(n);
  double day_step = 10;
  for (const double s : {1, 2, 5, 10}) {
    day_step = s;
    if (s * px_per_day >= 22) break;
  }
  if (day_labels) {
    svg.open("g", {{"id", "days"}, {"font-size", 11}});
    for (const ChartCalendarStart& day : day_numbers) {
      const std::size_t i = day.day;
      if (i > 0) calendar_tick(svg, page_x(chart_x_edge(i, n)), 3, 0.5);
      const double d = std::nearbyint(day.value);
      if (d == 1 || std::fmod(d, day_step) == 0)
        calendar_label(svg, page_x(chart_x_centre(i, n)), foot + 15, "day", label_number(d));
    }
    svg.close();
  }

  const bool month_ticks = px_per_month >= 3;
  const bool month_grid = px_per_month >= 40;
  const bool long_names = px_per_month >= 28;
  const bool letters = !long_names && px_per_month >= 10;

  svg.open("g", {{"id", "calendar"}, {"font-size", 12}});
  if (month_ticks) {
    for (const ChartCalendarStart& month : months) {
      if (month.day == 0) continue;
      const double x = page_x(chart_x_edge(month.day, n));
      calendar_tick(svg, x, 5, 1);
      if (month_grid) calendar_gridline(svg, x);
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
        calendar_label(svg, (from + to) / 2, foot + 34, "month",
                       std::string(label) + " " + label_number(months[k].year));
      else
        calendar_label(svg, (from + to) / 2, foot + 17, "month", label);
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
    const double x = page_x(chart_x_edge(years[k].day, n));
    if (years[k].day > 0) {
      const bool labelled = std::fmod(std::fabs(y), step) == 0;
      if (!labelled && !month_ticks) continue;
      calendar_tick(svg, x, labelled ? 12 : 7, 1.5);
      if (labelled && !month_grid) calendar_gridline(svg, x);
    }
    if (step == 1) {
      // Centred under the year's days, where there is room.
      const auto [from, to] = span(years, k);
      if (to - from >= 32) calendar_label(svg, (from + to) / 2, year_row, "year", label_number(y));
    } else if (years[k].day > 0 && std::fmod(std::fabs(y), step) == 0) {
      calendar_label(svg, x, year_row, "year", label_number(y));
    }
  }
  svg.close();
}

// The legend: the five bands, the two kinds of line and a note on the days
// of the events.
void write_legend(SvgWriter& svg) {
  const double top = margin_top + plot_height_px + axis_height;
  svg.open("g", {{"id", "legend"}, {"font-size", 12}});
  double x = margin_left;
  for (const BandStyle& b : band_styles) {
    svg.empty("rect", {{"x", x},
                       {"y", top + 2},
                       {"width", 14},
                       {"height", 14},
                       {"stroke", "#000"},
                       {"stroke-width", 0.5},
                       {"fill", b.fill}});
    legend_label(svg, x + 19, top + 13, b.label);
    x += 19 + 6.6 * static_cast<double>(b.label.size()) + 18;
  }
  const double row = top + 26;
  legend_line(svg, margin_left, row + 7, rise_set_colour);
  legend_label(svg, margin_left + 30, row + 11, "sunrise and sunset");
  legend_line(svg, margin_left + 170, row + 7, transit_colour, "5 3");
  legend_label(svg, margin_left + 200, row + 11, "meridian transit");
  svg.text("text", {{"x", margin_left}, {"y", row + 32}, {"font-size", 11}, {"class", "note"}},
           "One column a day, its zone time from 00:00 at the foot to 24:00 at the top. An "
           "event of the previous or following day (p, f) is drawn at its clock time in the "
           "same column.");
  svg.close();
}

// The title, the zone and the method line, at the top of the page.
void write_title(SvgWriter& svg, const ChartHeading& heading, const std::string& title,
                 const std::vector<double>& zones, bool zone_changes) {
  std::string zone;
  if (!zone_changes) {
    zone = "zone time " + zone_name(heading.zone_hours + (heading.daylight_saving ? 1 : 0));
    if (heading.daylight_saving)
      zone += ": zone " + zone_name(heading.zone_hours) + " with one hour of daylight saving";
    else
      zone += ", standard time (no daylight saving)";
  } else {
    zone = "zone time: each day's zone in force, ";
    for (std::size_t i = 0; i < zones.size(); ++i) {
      if (i > 0) zone += i + 1 == zones.size() && zones.size() <= zones_named ? " or " : ", ";
      zone += i < zones_named ? zone_name(zones[i]) : "and others";
      if (i == zones_named) break;
    }
  }
  zone += "; event method: " + heading.method;
  svg.text("text", {{"x", margin_left}, {"y", 26}, {"font-size", 17}, {"font-weight", "bold"}},
           title);
  svg.text("text", {{"x", margin_left}, {"y", 46}, {"font-size", 13}}, zone);
}

}  // namespace

std::array<ChartSpan, chart_kind_count> chart_spans(const EventsResult& events,
                                                    EventMethod method) {
  // TRAN in hours from the date's midnight; noon where a pass has none.
  double transit =
      events.passage.meridian_transit_hours + 24 * day_offset(events.passage.transit_day);
  if (!std::isfinite(transit)) transit = 12;
  std::array<ChartSpan, chart_kind_count> spans;
  for (std::size_t k = 0; k < chart_kind_count; ++k) {
    const EventKind kind = chart_kinds[k];
    spans[k] =
        span_of(events.search.events[event_index(kind, EventDirection::morning)],
                events.search.events[event_index(kind, EventDirection::evening)], transit, method);
  }
  return spans;
}

ChartDay chart_day(const PassResult& pass, EventMethod method) {
  ChartDay d;
  d.year = pass.input.date.year;
  d.month = static_cast<int>(pass.input.date.month);
  d.day = static_cast<int>(pass.input.date.day);
  d.zone_hours = pass.zone_hours;
  // TRAN's clock time, as screen 3 prints it (NaN stays NaN).
  const double t = pass.events.passage.meridian_transit_hours;
  d.transit_hours = t - 24 * std::floor(t / 24);
  if (d.transit_hours >= 24) d.transit_hours = 0;  // just below a multiple of 24
  d.spans = chart_spans(pass.events, method);
  return d;
}

std::vector<ChartStretch> chart_day_bands(const std::array<ChartSpan, chart_kind_count>& spans) {
  std::array<Above, chart_kind_count> above;
  std::vector<double> cuts = {0, 24};
  for (std::size_t k = 0; k < chart_kind_count; ++k) {
    // The kinds from the lowest altitude to the highest: astronomical first.
    above[k] = above_of(spans[chart_kind_count - 1 - k]);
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
    for (std::size_t k = 0; k < chart_kind_count; ++k)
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

ChartWriter::ChartWriter(ChartHeading heading, std::size_t day_count, std::size_t window_days)
    : heading_(std::move(heading)),
      day_count_(day_count),
      window_days_(std::max<std::size_t>(window_days, 1)) {
  pending_.reserve(std::min(day_count_, window_days_) + 1);
  svg_.reserve(4096);
  svg_.open("svg", {{"xmlns", "http://www.w3.org/2000/svg"},
                    {"version", "1.1"},
                    {"width", page_width},
                    {"height", page_height},
                    {"viewBox", svg_number_list({0, 0, page_width, page_height})},
                    {"font-family", "sans-serif"}});
  svg_.empty("rect", {{"width", "100%"}, {"height", "100%"}, {"fill", "#fff"}});
  // The plot in its own units, 30 to a px, clipped to its frame.
  svg_.open("svg", {{"x", margin_left},
                    {"y", margin_top},
                    {"width", plot_width_px},
                    {"height", plot_height_px},
                    {"viewBox", svg_number_list({0, 0, chart_plot_width, chart_plot_height})}});
  svg_.empty("rect",
             {{"width", chart_plot_width}, {"height", chart_plot_height}, {"fill", "#ddd"}});
}

std::string ChartWriter::add(const ChartDay& day) {
  if (added_ == 0) {
    // The night under every layer.
    std::string night = "M0 0h";
    append_whole(night, chart_plot_width);
    night += 'v';
    append_whole(night, chart_plot_height);
    night += 'h';
    append_whole(night, -chart_plot_width);
    night += 'z';
    band_path(svg_, static_cast<std::size_t>(ChartBand::night), night);
  }
  const ChartDay* previous =
      pending_.empty() ? (added_ > 0 ? &before_ : nullptr) : &pending_.back();
  if (!previous || previous->month != day.month || previous->year != day.year)
    months_.push_back({added_, static_cast<double>(day.month), day.year});
  if (!previous || previous->year != day.year) years_.push_back({added_, day.year, day.year});
  if (calendar_day_labels(day_count_))
    day_numbers_.push_back({added_, static_cast<double>(day.day), day.year});
  if (day.zone_hours != heading_.zone_hours + (heading_.daylight_saving ? 1 : 0))
    zone_changes_ = true;
  const auto z = std::lower_bound(zones_.begin(), zones_.end(), day.zone_hours);
  if ((z == zones_.end() || *z != day.zone_hours) && zones_.size() <= zones_named)
    zones_.insert(z, day.zone_hours);
  if (added_ == 0) first_year_ = day.year;
  last_year_ = day.year;

  pending_.push_back(day);
  ++added_;
  // A window is drawn once the day after it has come.
  if (pending_.size() > window_days_) draw_window(false);
  return svg_.take();
}

void ChartWriter::draw_window(bool last) {
  const std::size_t count = last ? pending_.size() : pending_.size() - 1;
  if (count == 0) return;
  ChartWindow w;
  w.before = drawn_ > 0 ? &before_ : nullptr;
  w.days = pending_.data();
  w.count = count;
  w.after = last ? nullptr : &pending_.back();
  w.first = drawn_;
  w.total = std::max(day_count_, added_);
  write_window(svg_, w);
  drawn_ += count;
  before_ = pending_[count - 1];
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(count));
}

std::string ChartWriter::finish() {
  draw_window(true);
  svg_.close();  // the plot
  write_hours(svg_);
  svg_.empty("rect", {{"x", margin_left},
                      {"y", margin_top},
                      {"width", plot_width_px},
                      {"height", plot_height_px},
                      {"fill", "none"},
                      {"stroke", "#000"},
                      {"stroke-width", 1}});
  write_calendar(svg_, std::max(day_count_, added_), months_, years_, day_numbers_);
  write_legend(svg_);
  std::string title = "Daylight and twilight at " + heading_.place;
  if (added_ > 0) {
    const std::string first = label_number(first_year_), last = label_number(last_year_);
    title += ", " + first;
    if (last != first) title += "\u2013" + last;
  }
  write_title(svg_, heading_, title, zones_, zone_changes_);
  svg_.text("title", {}, title);
  return svg_.finish();
}

std::string chart_svg(const ChartHeading& heading, const std::vector<ChartDay>& days,
                      std::size_t window_days) {
  ChartWriter writer(heading, days.size(), window_days);
  std::string svg;
  for (const ChartDay& d : days) svg += writer.add(d);
  svg += writer.finish();
  return svg;
}

}  // namespace velmorand
