// The chart of a run of days: the bands of one day's column from its events
// and their statuses, and the SVG document, parsed with libxml2: what a year
// at 70 N draws in late June and late December; at 69.65 N and 77.85 S by
// both event methods, band edges that follow the events across midnight
// without steps and rise and set lines that end where the edges meet; the
// title, the month names, the legend, and the size of a year's and a
// century's chart.
#include "report/chart.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "report/chart_paths.hpp"
#include "report/xml_reading.hpp"

namespace velmorand::test {
namespace {

constexpr auto found = EventStatus::found;
constexpr auto above = EventStatus::always_above;
constexpr auto below = EventStatus::always_below;
constexpr auto off_date = EventStatus::not_on_date;
constexpr auto same = EventDay::same;
constexpr auto prev = EventDay::previous;
constexpr auto next = EventDay::following;

// ---- one day's column ----

struct Event {
  EventStatus status;
  double hours;  // zone time on its day
  EventDay day;
};

// A day of events in the search's order (rise, civil, nautical, astronomical
// begin, then set and the three ends) with its transit, zone hours.
EventsResult day_of(const std::array<Event, 8>& events, double transit) {
  EventsResult r;
  r.passage.meridian_transit_hours = transit;
  for (std::size_t i = 0; i < 8; ++i) {
    EventResult& e = r.search.events[i];
    e.event_direction = i < 4 ? EventDirection::morning : EventDirection::evening;
    e.kind = static_cast<EventKind>(i % 4);
    e.status = events[i].status;
    e.event_time_hours = events[i].hours;
    e.event_day = events[i].day;
  }
  return r;
}

using CB = ChartBand;

std::string text_of(const std::vector<ChartStretch>& stretches) {
  static const char* names[] = {"night", "astro", "naut", "civil", "day"};
  std::string s;
  for (const ChartStretch& c : stretches) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %.2f-%.2f; ", names[static_cast<int>(c.band)], c.from_hours,
                  c.to_hours);
    s += buf;
  }
  return s;
}

TEST(ChartDayBands, EventsOnTheirDaysAndAlwaysStatuses) {
  struct Case {
    const char* what;
    std::array<Event, 8> events;
    double transit;
    std::vector<ChartStretch> want;
    EventMethod method = EventMethod::greenwich;
  };
  constexpr auto observer = EventMethod::observer;
  const Case cases[] = {
      {"an ordinary day",
       {{{found, 7, same},
         {found, 6.5, same},
         {found, 6, same},
         {found, 5.5, same},
         {found, 17, same},
         {found, 17.5, same},
         {found, 18, same},
         {found, 18.5, same}}},
       12,
       {{CB::night, 0, 5.5},
        {CB::astronomical_twilight, 5.5, 6},
        {CB::nautical_twilight, 6, 6.5},
        {CB::civil_twilight, 6.5, 7},
        {CB::daylight, 7, 17},
        {CB::civil_twilight, 17, 17.5},
        {CB::nautical_twilight, 17.5, 18},
        {CB::astronomical_twilight, 18, 18.5},
        {CB::night, 18.5, 24}}},
      // A white night: the nautical twilight ends at f 0:30, after midnight,
      // and that half hour is nautical twilight at the foot of the column;
      // the astronomical twilight never ends.
      {"an evening event on the following day",
       {{{found, 4, same},
         {found, 3, same},
         {found, 2, same},
         {above, 0, same},
         {found, 22, same},
         {found, 23, same},
         {found, 0.5, next},
         {above, 0, same}}},
       13,
       {{CB::nautical_twilight, 0, 0.5},
        {CB::astronomical_twilight, 0.5, 2},
        {CB::nautical_twilight, 2, 3},
        {CB::civil_twilight, 3, 4},
        {CB::daylight, 4, 22},
        {CB::civil_twilight, 22, 23},
        {CB::nautical_twilight, 23, 24}}},
      // A zone far from the longitude: every morning event falls on the
      // previous day, so the evening of the column is the next morning's
      // light: daylight from 23:00 to 11:00 through midnight.
      {"morning events on the previous day",
       {{{found, 23, prev},
         {found, 22.5, prev},
         {found, 22, prev},
         {found, 21.5, prev},
         {found, 11, same},
         {found, 11.5, same},
         {found, 12, same},
         {found, 12.5, same}}},
       5,
       {{CB::daylight, 0, 11},
        {CB::civil_twilight, 11, 11.5},
        {CB::nautical_twilight, 11.5, 12},
        {CB::astronomical_twilight, 12, 12.5},
        {CB::night, 12.5, 21.5},
        {CB::astronomical_twilight, 21.5, 22},
        {CB::nautical_twilight, 22, 22.5},
        {CB::civil_twilight, 22.5, 23},
        {CB::daylight, 23, 24}}},
      {"midnight sun",
       {{{above, 0, same},
         {above, 0, same},
         {above, 0, same},
         {above, 0, same},
         {above, 0, same},
         {above, 0, same},
         {above, 0, same},
         {above, 0, same}}},
       12,
       {{CB::daylight, 0, 24}}},
      {"polar night",
       {{{below, 0, same},
         {below, 0, same},
         {below, 0, same},
         {below, 0, same},
         {below, 0, same},
         {below, 0, same},
         {below, 0, same},
         {below, 0, same}}},
       12,
       {{CB::night, 0, 24}}},
      {"twilight at noon, no sunrise",
       {{{below, 0, same},
         {found, 10, same},
         {found, 9, same},
         {found, 8, same},
         {below, 0, same},
         {found, 14, same},
         {found, 15, same},
         {found, 16, same}}},
       12,
       {{CB::night, 0, 8},
        {CB::astronomical_twilight, 8, 9},
        {CB::nautical_twilight, 9, 10},
        {CB::civil_twilight, 10, 14},
        {CB::nautical_twilight, 14, 15},
        {CB::astronomical_twilight, 15, 16},
        {CB::night, 16, 24}}},
      // The first day of the midnight sun: the Sun rises at 1:00 and the
      // evening search finds no set; it stays up to transit + 12 h.
      {"a rise and no set",
       {{{found, 1, same},
         {above, 0, same},
         {above, 0, same},
         {above, 0, same},
         {above, 0, same},
         {above, 0, same},
         {above, 0, same},
         {above, 0, same}}},
       12.5,
       {{CB::daylight, 0, 0.5}, {CB::civil_twilight, 0.5, 1}, {CB::daylight, 1, 24}}},
      // The evening search on the day the Sun stops setting reaches f 1:00,
      // its morning search found the Sun above all morning: a stretch of
      // 13 h + 12 h, more than a day, is the whole day.
      {"a stretch longer than a day",
       {{{above, 0, same},
         {above, 0, same},
         {above, 0, same},
         {above, 0, same},
         {found, 1, next},
         {above, 0, same},
         {above, 0, same},
         {above, 0, same}}},
       12,
       {{CB::daylight, 0, 24}}},
      // The screens' method on the day the Sun stops rising: a set before
      // the rise is a negative length of daylight, none of the day.
      {"a set before the rise, by the screens' method",
       {{{found, 12.2, same},
         {found, 10, same},
         {found, 9, same},
         {found, 8, same},
         {found, 12.1, same},
         {found, 14, same},
         {found, 15, same},
         {found, 16, same}}},
       12.15,
       {{CB::night, 0, 8},
        {CB::astronomical_twilight, 8, 9},
        {CB::nautical_twilight, 9, 10},
        {CB::civil_twilight, 10, 14},
        {CB::nautical_twilight, 14, 15},
        {CB::astronomical_twilight, 15, 16},
        {CB::night, 16, 24}}},
      // At the observer both events are the date's first crossings: a set at
      // 0:30 before the rise at 1:46 (77.85 S, 2026-02-20) is the end of the
      // night before's daylight, and the day's own runs on past midnight.
      {"a set before the rise, at the observer",
       {{{found, 1.75, same},
         {above, 0, same},
         {above, 0, same},
         {above, 0, same},
         {found, 0.5, same},
         {above, 0, same},
         {above, 0, same},
         {above, 0, same}}},
       13.1,
       {{CB::daylight, 0, 0.5}, {CB::civil_twilight, 0.5, 1.75}, {CB::daylight, 1.75, 24}},
       observer},
      // At the observer, the day the midnight sun ends (69.65 N,
      // 2026-07-25): no rise on the date, the Sun is up from 0 h to its set.
      {"a rise not on the date, at the observer",
       {{{off_date, 0, same},
         {above, 0, same},
         {above, 0, same},
         {above, 0, same},
         {found, 23.63, same},
         {above, 0, same},
         {above, 0, same},
         {above, 0, same}}},
       11.85,
       {{CB::daylight, 0, 23.63}, {CB::civil_twilight, 23.63, 24}},
       observer},
  };
  for (const Case& c : cases) {
    const std::vector<ChartStretch> got =
        chart_day_bands(chart_spans(day_of(c.events, c.transit), c.method));
    EXPECT_EQ(text_of(got), text_of(c.want)) << c.what;
  }
}

// ---- a run of days through compute_pass ----

int month_length(int year, int month) {
  static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : lengths[month - 1];
}

// `count` consecutive days from year-01-01 at noon UT1, each the pass of one
// run carrying PassCarry to the next, at a place and zone (hours), as the
// chart keeps them.
std::vector<ChartDay> run_of_days(double latitude_deg, double longitude_deg, double zone_hours,
                                  int year, int count,
                                  EventMethod method = EventMethod::greenwich) {
  PassInput o;
  o.time_scale = TimeScale::ut1;
  o.clock = {12, 0, 0};
  o.delta_t_seconds = 69;
  o.latitude_deg = latitude_deg;
  o.longitude_deg = longitude_deg;
  o.zone.standard_hours = zone_hours;
  std::vector<ChartDay> days;
  PassCarry carry;
  PassSettings settings;
  settings.event_method = method;
  int month = 1, day = 1;
  for (int i = 0; i < count; ++i) {
    o.date = {double(year), double(month), double(day)};
    const PassOutcome out = compute_pass(o, carry, settings);
    carry = out.carry;
    days.push_back(chart_day(out.result, method));
    if (++day > month_length(year, month)) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
  }
  return days;
}

// ---- the document ----

// A point of path data, in the plot's units (y down, 0 at 24 h).
struct P {
  double x = 0, y = 0;
  bool operator==(const P&) const = default;
};

// One subpath: its points in order; a closed one returns to its first.
struct Subpath {
  std::vector<P> points;
  bool closed = false;
};

// The subpaths of path data of M, L, H, V, Z in either case.
std::vector<Subpath> subpaths(const std::string& d) {
  std::vector<Subpath> out;
  double x = 0, y = 0, sx = 0, sy = 0;
  char cmd = 0;
  std::size_t i = 0;
  auto skip = [&] {
    while (i < d.size() && (std::isspace(static_cast<unsigned char>(d[i])) || d[i] == ',')) ++i;
  };
  auto number = [&] {
    skip();
    char* end = nullptr;
    const double v = std::strtod(d.c_str() + i, &end);
    EXPECT_NE(end, d.c_str() + i) << "a number at " << i;
    i = static_cast<std::size_t>(end - d.c_str());
    return v;
  };
  auto mark = [&] { out.back().points.push_back({x, y}); };
  while (true) {
    skip();
    if (i >= d.size()) break;
    if (std::isalpha(static_cast<unsigned char>(d[i]))) cmd = d[i++];
    const bool rel = std::islower(static_cast<unsigned char>(cmd));
    switch (std::toupper(static_cast<unsigned char>(cmd))) {
      case 'M': {
        const double a = number(), b = number();
        x = rel ? x + a : a, y = rel ? y + b : b;
        sx = x, sy = y;
        out.emplace_back();
        mark();
        cmd = rel ? 'l' : 'L';  // pairs after a move are lines
        break;
      }
      case 'L': {
        const double a = number(), b = number();
        x = rel ? x + a : a, y = rel ? y + b : b;
        mark();
        break;
      }
      case 'H': {
        const double a = number();
        x = rel ? x + a : a;
        mark();
        break;
      }
      case 'V': {
        const double b = number();
        y = rel ? y + b : b;
        mark();
        break;
      }
      case 'Z':
        out.back().closed = true;
        x = sx, y = sy;
        cmd = 0;
        break;
      default:
        ADD_FAILURE() << "unexpected path command '" << cmd << "' at " << i;
        return out;
    }
  }
  return out;
}

// The subpaths of every path of a class, in document order.
std::vector<Subpath> subpaths_of(const XmlDoc& d, const std::string& cls) {
  std::vector<Subpath> all;
  for (xmlNodePtr path : elements(d, "path", cls))
    for (Subpath& s : subpaths(attribute(path, "d"))) all.push_back(std::move(s));
  return all;
}

// The bounding box of one subpath, in the plot's units.
struct Box {
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
};

Box box_of(const Subpath& s) {
  Box b;
  for (const P& p : s.points) {
    b.x0 = std::min(b.x0, p.x), b.x1 = std::max(b.x1, p.x);
    b.y0 = std::min(b.y0, p.y), b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

// The plot's width and height in its own units, from the inner svg's viewBox.
struct Plot {
  double width = 0, height = 0;
};

Plot plot_of(const XmlDoc& d) {
  const std::vector<xmlNodePtr> svgs = elements(d, "svg");
  Plot p;
  if (svgs.size() >= 2)
    std::sscanf(attribute(svgs[1], "viewBox").c_str(), "0 0 %lf %lf", &p.width, &p.height);
  return p;
}

// The boxes of the band's subpaths that reach into the columns of days
// [first, last] of `count` days (more than touching their edges).
std::vector<Box> band_in_days(const XmlDoc& d, const std::string& band, int first, int last,
                              int count) {
  const Plot plot = plot_of(d);
  const double from = plot.width * first / count, to = plot.width * (last + 1) / count;
  std::vector<Box> in;
  for (const Subpath& s : subpaths_of(d, band)) {
    const Box b = box_of(s);
    if (b.x1 > from + 1 && b.x0 < to - 1) in.push_back(b);
  }
  return in;
}

// The spans of heights (plot units) that closed subpaths fill at x, by the
// non-zero rule: where a vertical line at x crosses them more often one way
// than the other. An edge counts from its left end up to, not including, its
// right end, so a vertex at x is met once.
std::vector<std::pair<double, double>> filled_at(const std::vector<Subpath>& polygons, double x) {
  std::vector<std::pair<double, int>> crossings;
  for (const Subpath& s : polygons) {
    if (!s.closed) continue;
    const std::size_t n = s.points.size();
    for (std::size_t i = 0; i < n; ++i) {
      const P a = s.points[i], b = s.points[(i + 1) % n];
      if (a.x == b.x) continue;
      const bool rightwards = a.x < b.x;
      const P& l = rightwards ? a : b;
      const P& r = rightwards ? b : a;
      if (!(l.x <= x && x < r.x)) continue;
      crossings.push_back({l.y + (r.y - l.y) * (x - l.x) / (r.x - l.x), rightwards ? 1 : -1});
    }
  }
  std::sort(crossings.begin(), crossings.end());
  std::vector<std::pair<double, double>> filled;
  int winding = 0;
  double from = 0;
  for (const auto& [y, w] : crossings) {
    const bool was = winding != 0;
    winding += w;
    if (!was && winding != 0) from = y;
    if (was && winding == 0) filled.push_back({from, y});
  }
  return filled;
}

bool filled(const std::vector<std::pair<double, double>>& spans, double y) {
  for (const auto& [a, b] : spans)
    if (y > a && y < b) return true;
  return false;
}

// The band classes of the layers, darkest first, with their bands.
constexpr std::array<std::pair<const char*, ChartBand>, 4> layer_classes = {{
    {"astronomical", ChartBand::astronomical_twilight},
    {"nautical", ChartBand::nautical_twilight},
    {"civil", ChartBand::civil_twilight},
    {"daylight", ChartBand::daylight},
}};

// Whether one subpath of the class fills the whole height over the columns
// of days [first, last] of `count`.
bool whole_over(const XmlDoc& d, const std::string& band, int first, int last, int count) {
  const Plot plot = plot_of(d);
  for (const Box& b : band_in_days(d, band, first, last, count))
    if (b.y0 == 0 && b.y1 == plot.height && b.x0 <= plot.width * first / count &&
        b.x1 >= plot.width * (last + 1) / count)
      return true;
  return false;
}

TEST(ChartSvg, SeventyNorthNoNightInLateJuneNoDaylightInLateDecember) {
  const std::vector<ChartDay> days = run_of_days(70, 0, 0, 2025, 365);
  const XmlDoc d = parse(chart_svg({"70\u00b000.0'N 0\u00b000.0'E", 0, false, "greenwich"}, days));
  ASSERT_TRUE(d.doc) << d.error;
  const Plot plot = plot_of(d);
  ASSERT_EQ(plot.height, 14400);

  // 2025: June 20 to 30 are days 170 to 180; December 20 to 31, 353 to 364.
  const int june = 170, june_end = 180, december = 353, december_end = 364;
  // The night is the plot's background: the astronomical twilight's layer
  // covers it all through late June, and the midnight sun's daylight too.
  EXPECT_TRUE(whole_over(d, "astronomical", june, june_end, 365));
  EXPECT_TRUE(whole_over(d, "daylight", june, june_end, 365));
  EXPECT_TRUE(band_in_days(d, "daylight", december, december_end, 365).empty());
  // The polar night still has night and, at noon, civil twilight (the Sun's
  // noon altitude is 90 - 70 - 23.4 = -3.4 degrees).
  EXPECT_FALSE(whole_over(d, "astronomical", december, december_end, 365));
  const double noon = plot.height / 2;
  for (int day = december; day <= december_end; ++day) {
    const double x = static_cast<double>(chart_x_centre(static_cast<std::size_t>(day), 365));
    EXPECT_FALSE(filled(filled_at(subpaths_of(d, "astronomical"), x), 100)) << day;
    EXPECT_TRUE(filled(filled_at(subpaths_of(d, "civil"), x), noon)) << day;
  }
  // No sunrise line in either.
  std::vector<xmlNodePtr> rise = elements(d, "path", "sunrise");
  ASSERT_EQ(rise.size(), 1u);
  for (const Subpath& s : subpaths(attribute(rise[0], "d"))) {
    const Box b = box_of(s);
    EXPECT_FALSE(b.x1 > plot.width * june / 365 && b.x0 < plot.width * (june_end + 1) / 365);
    EXPECT_FALSE(b.x1 > plot.width * december / 365);
  }

  // Every day's column is whole: stretches from 0 h to 24 h, end to end.
  for (const ChartDay& day : days) {
    const std::vector<ChartStretch> s = chart_day_bands(day.spans);
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.front().from_hours, 0);
    EXPECT_EQ(s.back().to_hours, 24);
    for (std::size_t k = 0; k + 1 < s.size(); ++k) {
      EXPECT_EQ(s[k].to_hours, s[k + 1].from_hours);
      EXPECT_NE(s[k].band, s[k + 1].band);
      EXPECT_LT(s[k].from_hours, s[k].to_hours);
    }
  }
}

// The year 2026 at Tromsø (69°39'N 18°57'E, zone 1) and at McMurdo
// (77°51'S 166°40'E, zone 12), where the midnight sun and the polar night
// begin and end, by both event methods; then three years at Tromsø, and a
// year at each place drawn in windows of 40 days, so that windows meet in
// every season.
struct PolarCase {
  const char* what;
  double latitude, longitude, zone;
  EventMethod method;
  int days;
  int meetings;  // where the rise and set lines meet: two ends of each season
  std::size_t window_days = chart_window_days;
};
constexpr PolarCase polar_cases[] = {
    {"69.65 N greenwich", 69.65, 18.95, 1, EventMethod::greenwich, 365, 4},
    {"69.65 N observer", 69.65, 18.95, 1, EventMethod::observer, 365, 4},
    {"77.85 S greenwich", -77.85, 166 + 40.0 / 60, 12, EventMethod::greenwich, 365, 4},
    {"77.85 S observer", -77.85, 166 + 40.0 / 60, 12, EventMethod::observer, 365, 4},
    {"69.65 N greenwich, three years", 69.65, 18.95, 1, EventMethod::greenwich, 1096, 12},
    {"69.65 N observer, windows of 40 days", 69.65, 18.95, 1, EventMethod::observer, 365, 4, 40},
    {"77.85 S greenwich, windows of 40 days", -77.85, 166 + 40.0 / 60, 12, EventMethod::greenwich,
     365, 4, 40},
};

// What band the plot shows at height y (plot units) of the line x: the
// lightest layer that fills it, night where none does.
ChartBand band_at(const std::array<std::vector<std::pair<double, double>>, 4>& filled_layers,
                  double y) {
  ChartBand band = ChartBand::night;
  for (std::size_t k = 0; k < 4; ++k)
    if (filled(filled_layers[k], y)) band = layer_classes[k].second;
  return band;
}

// The edges follow the events: on every day's centre line, the painted
// layers show the day's own bands (chart_day_bands) to within 2 units (12 s)
// of each event; and no edge steps: a vertical edge on the boundary of two
// columns is at the plot's sides, beside a column that the layer fills whole
// (where a gap between the evening and the next morning closes), or shared
// by two polygons of one layer (the boundary of two windows), never where a
// band starts or stops reaching 0 h or 24 h; within a column a vertical edge
// is no more than the rounding of a steep edge to whole units.
TEST(ChartSvg, BandEdgesFollowTheEventsAcrossMidnightWithoutSteps) {
  for (const PolarCase& c : polar_cases) {
    const std::vector<ChartDay> days =
        run_of_days(c.latitude, c.longitude, c.zone, 2026, c.days, c.method);
    const XmlDoc d = parse(chart_svg({c.what, c.zone, false, "m"}, days, c.window_days));
    ASSERT_TRUE(d.doc) << d.error;
    const Plot plot = plot_of(d);
    const std::size_t n = days.size();
    std::array<std::vector<Subpath>, 4> layers;
    for (std::size_t k = 0; k < 4; ++k) layers[k] = subpaths_of(d, layer_classes[k].first);

    int mismatches = 0;
    for (std::size_t day = 0; day < n; ++day) {
      const double x = static_cast<double>(chart_x_centre(day, n));
      std::array<std::vector<std::pair<double, double>>, 4> filled_layers;
      for (std::size_t k = 0; k < 4; ++k) filled_layers[k] = filled_at(layers[k], x);
      for (const ChartStretch& s : chart_day_bands(days[day].spans)) {
        const double top = plot.height - s.to_hours * 600, foot = plot.height - s.from_hours * 600;
        if (foot - top < 5) continue;  // under a unit or two: rounding
        for (const double y : {top + 2, (top + foot) / 2, foot - 2}) {
          const ChartBand got = band_at(filled_layers, y);
          if (got != s.band && ++mismatches <= 5)
            ADD_FAILURE() << c.what << ": day " << day << " at " << (plot.height - y) / 600
                          << " h shows band " << static_cast<int>(got) << ", wanted "
                          << static_cast<int>(s.band) << " (" << s.from_hours << " to "
                          << s.to_hours << " h)";
        }
      }
    }

    for (std::size_t k = 0; k < 4; ++k) {
      // Each layer's kind: the layers are darkest first, the kinds lightest first.
      const std::size_t kind = 3 - k;
      auto whole = [&](std::size_t day) {
        return day < n && days[day].spans[kind].length_hours >= 24;
      };
      struct Vertical {
        std::size_t subpath;
        double x, y0, y1;
      };
      std::vector<Vertical> verticals;
      for (std::size_t i = 0; i < layers[k].size(); ++i) {
        const std::vector<P>& p = layers[k][i].points;
        for (std::size_t j = 0; j < p.size(); ++j) {
          const P a = p[j], b = p[(j + 1) % p.size()];
          if (a.x == b.x && a.y != b.y)
            verticals.push_back({i, a.x, std::min(a.y, b.y), std::max(a.y, b.y)});
        }
      }
      for (const Vertical& v : verticals) {
        if (v.x == 0 || v.x == plot.width) continue;
        std::size_t day = 0;  // the column whose left edge is at or after v.x
        while (day < n && static_cast<double>(chart_x_edge(day, n)) < v.x) ++day;
        const bool at_edge = day < n && static_cast<double>(chart_x_edge(day, n)) == v.x;
        if (!at_edge) {
          // Within a column: an edge that crosses 0 h or 24 h within a unit
          // of a day's point, both rounded to whole units (at most about 6
          // units where an edge moves 35 minutes a day over 33 units).
          EXPECT_LE(v.y1 - v.y0, 12) << c.what << ", " << layer_classes[k].first << ": at x " << v.x
                                     << " (day " << day << ")";
          continue;
        }
        if (whole(day) || (day > 0 && whole(day - 1))) continue;
        bool shared = false;
        for (const Vertical& w : verticals)
          shared |= w.subpath != v.subpath && w.x == v.x && w.y0 == v.y0 && w.y1 == v.y1;
        EXPECT_TRUE(shared) << c.what << ", " << layer_classes[k].first << ": a step at x " << v.x
                            << " (day " << day << "), " << (plot.height - v.y1) / 600 << " to "
                            << (plot.height - v.y0) / 600 << " h";
      }
    }
  }
}

TEST(ChartSvg, RiseAndSetLinesEndWhereTheSunStopsCrossing) {
  for (const PolarCase& c : polar_cases) {
    const std::vector<ChartDay> days =
        run_of_days(c.latitude, c.longitude, c.zone, 2026, c.days, c.method);
    const XmlDoc d = parse(chart_svg({c.what, c.zone, false, "m"}, days, c.window_days));
    ASSERT_TRUE(d.doc) << d.error;
    const Plot plot = plot_of(d);
    const std::vector<Subpath> rise = subpaths_of(d, "sunrise"), set = subpaths_of(d, "sunset");
    ASSERT_FALSE(rise.empty()) << c.what;
    ASSERT_FALSE(set.empty()) << c.what;
    auto ends_of = [](const std::vector<Subpath>& line) {
      std::vector<P> ends;
      for (const Subpath& s : line) ends.insert(ends.end(), {s.points.front(), s.points.back()});
      return ends;
    };
    const std::vector<P> rise_ends = ends_of(rise), set_ends = ends_of(set);
    std::vector<P> meetings;  // each once, where pieces of two windows end at one
    for (const P& e : rise_ends)
      if (std::count(set_ends.begin(), set_ends.end(), e) > 0 &&
          std::count(meetings.begin(), meetings.end(), e) == 0)
        meetings.push_back(e);
    EXPECT_EQ(meetings.size(), static_cast<std::size_t>(c.meetings)) << c.what;

    for (const auto& [name, line, other_ends] :
         {std::tuple{"sunrise", &rise, &set_ends}, std::tuple{"sunset", &set, &rise_ends}}) {
      for (std::size_t i = 0; i < line->size(); ++i) {
        const std::vector<P>& p = (*line)[i].points;
        EXPECT_GE(p.size(), 2u) << c.what << " " << name;
        for (std::size_t j = 0; j + 1 < p.size(); ++j)
          EXPECT_FALSE(p[j] == p[j + 1]) << c.what << " " << name << ": no length at " << p[j].x;
        for (const P& e : {p.front(), p.back()}) {
          const bool frame = e.y == 0 || e.y == plot.height || e.x == 0 || e.x == plot.width;
          const bool meeting = std::count(other_ends->begin(), other_ends->end(), e) > 0;
          bool on_another = false;
          for (std::size_t o = 0; o < line->size(); ++o)
            if (o != i)
              on_another |= std::count((*line)[o].points.begin(), (*line)[o].points.end(), e) > 0;
          EXPECT_TRUE(frame || meeting || on_another)
              << c.what << " " << name << ": a loose end at x " << e.x << ", "
              << (plot.height - e.y) / 600 << " h";
        }
      }
    }
  }
}

TEST(ChartSvg, TitleMonthsLegendAndEscapedText) {
  // Zone -5 with daylight saving: -4 in force every day.
  const std::vector<ChartDay> days = run_of_days(40, -75, -4, 2025, 365);
  const XmlDoc d =
      parse(chart_svg({"40\u00b000.0'N 75\u00b000.0'W <&>", -5, true, "observer"}, days));
  ASSERT_TRUE(d.doc) << d.error;
  const xmlNodePtr root = xmlDocGetRootElement(d.doc.get());
  EXPECT_STREQ(reinterpret_cast<const char*>(root->name), "svg");
  ASSERT_TRUE(root->ns);
  EXPECT_STREQ(reinterpret_cast<const char*>(root->ns->href), "http://www.w3.org/2000/svg");
  EXPECT_EQ(attribute(root, "version"), "1.1");

  const std::vector<xmlNodePtr> titles = elements(d, "title");
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(content(titles[0]), "Daylight and twilight at 40\u00b000.0'N 75\u00b000.0'W <&>, 2025");
  std::string all_text;
  for (xmlNodePtr t : elements(d, "text")) all_text += content(t) + "\n";
  EXPECT_NE(all_text.find("zone time UT-4: zone UT-5 with one hour of daylight saving; event "
                          "method: observer"),
            std::string::npos)
      << all_text;

  std::string months;
  for (xmlNodePtr t : elements(d, "text", "month")) months += content(t) + " ";
  EXPECT_EQ(months, "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec ");

  std::string legend;
  for (xmlNodePtr t : elements(d, "text", "legend")) legend += content(t) + "|";
  EXPECT_EQ(legend,
            "night: Sun below -18\u00b0|astronomical twilight: -18\u00b0 to -12\u00b0|"
            "nautical twilight: -12\u00b0 to -6\u00b0|civil twilight: -6\u00b0 to sunrise "
            "(-0\u00b050')|daylight: sunrise to sunset|sunrise and sunset|meridian transit|");
  // Each band, line and its legend swatch: one path each at 40 N.
  for (const char* cls :
       {"night", "astronomical", "nautical", "civil", "daylight", "sunrise", "sunset", "transit"})
    EXPECT_EQ(elements(d, "path", cls).size(), 1u) << cls;

  // Text that is not well-formed UTF-8 or has control characters still
  // makes a document.
  EXPECT_TRUE(
      parse(chart_svg({"bad \xff\xc3 byte\x01 \xef\xbf\xbf", 0, false, "greenwich"}, days)).doc);
  EXPECT_TRUE(parse(chart_svg({"no days", 0, false, "greenwich"}, {})).doc);

  // Days whose zone in force is not the heading's (a time zone's daylight
  // saving from day to day): the title names the zones met.
  std::vector<ChartDay> changing = days;
  for (std::size_t i = 0; i < 90; ++i) changing[i].zone_hours = -5;
  const XmlDoc z = parse(chart_svg({"40N", -5, true, "observer"}, changing));
  ASSERT_TRUE(z.doc) << z.error;
  std::string zone_text;
  for (xmlNodePtr t : elements(z, "text")) zone_text += content(t) + "\n";
  EXPECT_NE(
      zone_text.find("zone time: each day's zone in force, UT-5 or UT-4; event method: observer"),
      std::string::npos)
      << zone_text;
}

// The years and days of the labels as the table writes a date's fields
// (date_text in src/report/fields.cpp: "1E+30-01-01" in a table of that
// year; the plain number form of src/text/number_format, 1E+16 from 1e16 up),
// without the zeros in front that the table's four-digit years have.
TEST(ChartSvg, YearsOfAnyLengthAsTheTableWritesThem) {
  const std::pair<double, std::string> cases[] = {
      {2025, "2025"},
      {500, "500"},
      {-44, "-44"},
      {0, "0"},
      {999999999999999, "999999999999999"},
      {1e15, "1000000000000000"},
      {1e16, "1E+16"},
      {9.3e18, "9.3E+18"},  // beyond the largest 64-bit integer
      {1e30, "1E+30"},
      {-1e30, "-1E+30"},
  };
  for (const auto& [year, want] : cases) {
    std::vector<ChartDay> days(3);
    for (int i = 0; i < 3; ++i) {
      days[i].year = year;
      days[i].day = i + 1;
    }
    const XmlDoc d = parse(chart_svg({"40N", 0, false, "observer"}, days));
    ASSERT_TRUE(d.doc) << d.error;
    const std::vector<xmlNodePtr> titles = elements(d, "title");
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(content(titles[0]), "Daylight and twilight at 40N, " + want);
    const std::vector<xmlNodePtr> months = elements(d, "text", "month");
    ASSERT_EQ(months.size(), 1u);
    EXPECT_EQ(content(months[0]), "Jan " + want);
    std::string numbers;
    for (xmlNodePtr t : elements(d, "text", "day")) numbers += content(t) + " ";
    EXPECT_EQ(numbers, "1 2 3 ") << want;
  }
}

// The size of a year's and a century's chart at 40 N, written to the log.
TEST(ChartSvg, SizeOfAYearAndACentury) {
  const ChartHeading heading{"40\u00b000.0'N 75\u00b000.0'W", -5, false, "greenwich"};
  const std::string year = chart_svg(heading, run_of_days(40, -75, -5, 2025, 365));
  const std::string century = chart_svg(heading, run_of_days(40, -75, -5, 2000, 36600));
  std::cout << "chart of 365 days: " << year.size() << " bytes; of 36600 days: " << century.size()
            << " bytes\n";
  RecordProperty("year_bytes", std::to_string(year.size()));
  RecordProperty("century_bytes", std::to_string(century.size()));
  EXPECT_LT(year.size(), 100'000u);
  EXPECT_LT(century.size(), 4'000'000u);
  const XmlDoc d = parse(century);
  ASSERT_TRUE(d.doc) << d.error;
  std::string years;
  for (xmlNodePtr t : elements(d, "text", "year")) years += content(t) + " ";
  EXPECT_EQ(years,
            "2005 2010 2015 2020 2025 2030 2035 2040 2045 2050 2055 2060 2065 2070 2075 "
            "2080 2085 2090 2095 2100 ");
}

}  // namespace
}  // namespace velmorand::test
