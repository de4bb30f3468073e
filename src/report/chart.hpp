#pragma once
// The chart of a run of days: daylight, the three twilights and night through
// each day's zone time, with the rise, set and transit, as an SVG 1.1
// document. Each day's pass is cut down to what the chart draws of it
// (ChartDay), and the document is written a stretch of days at a time, so a
// century's chart needs no more memory than a year's.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "navigation/almanac.hpp"
#include "report/svg_writer.hpp"

namespace velmorand {

// The kinds of event whose parts of the day bound the chart's bands, from the
// highest altitude down: daylight above sunrise's, then the civil, nautical
// and astronomical twilights, night below the last. Other kinds of the event
// table are not drawn.
inline constexpr std::array<EventKind, 4> chart_kinds = {EventKind::sun, EventKind::civil_twilight,
                                                         EventKind::nautical_twilight,
                                                         EventKind::astronomical_twilight};
inline constexpr std::size_t chart_kind_count = chart_kinds.size();

// What the chart's title says of the run.
struct ChartHeading {
  std::string place;  // the place as text, e.g. "40°00.0'N 75°00.0'W" (UTF-8)
  // The standard zone, hours east of Greenwich, daylight saving not included.
  double zone_hours = 0;
  bool daylight_saving = false;  // one hour of daylight saving on top of the zone
  std::string method;            // the event method's name: "greenwich" or "observer"
};

// The bands of the chart, from the darkest to the lightest.
enum class ChartBand { night, astronomical_twilight, nautical_twilight, civil_twilight, daylight };

// One stretch of a day's column in one band, zone hours.
struct ChartStretch {
  ChartBand band = ChartBand::night;
  double from_hours = 0;  // 0 <= from_hours < to_hours <= 24
  double to_hours = 0;
};

// The part of one day during which the Sun's centre is above one kind of
// event's altitude.
struct ChartSpan {
  // Zone hours from the day's midnight where the part begins, not reduced
  // (an event of the previous day is below 0, of the following day above 24).
  double from_hours = 0;
  // Hours: 0 (none of the day), 24 (the whole day) or between.
  double length_hours = 0;
  bool from_timed = false;  // it begins at a morning event that has a time
  bool to_timed = false;    // it ends at an evening event that has a time
};

// What the chart draws of one day.
struct ChartDay {
  double year = 0;  // the date, astronomical year numbering
  int month = 1;
  int day = 1;
  double zone_hours = 0;     // the zone in force that day, hours east, daylight saving included
  double transit_hours = 0;  // TRAN's clock time, 0 <= value < 24 (NaN: none)
  // Indexed as chart_kinds: sunrise/sunset, civil, nautical, astronomical twilight.
  std::array<ChartSpan, chart_kind_count> spans{};
};

// The day's parts above the four altitudes, from its events (the morning
// event of a kind and its evening event) and the transit.
//
// Given:
//   events  the meridian passage and the eight events of a pass
//   method  the event method that found them
// Returned, for each kind:
//   from the morning event to the evening event, each at its zone time plus
//   24 h for the following day or minus 24 h for the previous. Found at the
//   observer, both events lie on the date; an evening event before the
//   morning event means the Sun is up at midnight: the part runs from the
//   morning event to the evening event 24 h on.
//
// Notes:
// 1. An event without a time stands for the half-day on its side of the
//    transit: ALWAYS ABOVE for the morning event means above from transit -
//    12 h, for the evening event up to transit + 12 h; ALWAYS BELOW means
//    below through that half-day (the part begins or ends at the transit);
//    not on the date (found at the observer: the Sun crosses only the other
//    way that day) means above from the date's start, or up to its end.
//    Both events ALWAYS ABOVE give the whole day, both ALWAYS BELOW none.
// 2. A part of 24 h or more is the whole day; one that ends before it
//    begins is none of it (the screens' method can find a set before the
//    rise on the day the Sun stops rising).
// 3. An event whose search stopped at its last iteration is drawn at the
//    time it reached, as the screens print it.
std::array<ChartSpan, chart_kind_count> chart_spans(const EventsResult& events, EventMethod method);

// The record of a pass's day: its date, the zone in force, TRAN and
// chart_spans.
ChartDay chart_day(const PassResult& pass, EventMethod method);

// The bands of one day's column, from 0 h to 24 h: stretches in order, each
// beginning where the one before ends, no two neighbours in the same band,
// the first from 0 h, the last to 24 h. A part reaching past midnight wraps
// to the foot (or the top) of the same column: an evening twilight ending at
// f 0:30 leaves 0 h to 0:30 in twilight as well as the evening (the Sun's
// path on the neighbouring days differs by minutes only). Where the parts of
// the kinds do not nest (by the minutes the Sun's declination moves between
// the morning and the evening searches), a time of day takes the band of the
// highest altitude the Sun is above.
std::vector<ChartStretch> chart_day_bands(const std::array<ChartSpan, chart_kind_count>& spans);

// Where a month, a year or a day begins among a chart's days.
struct ChartCalendarStart {
  std::size_t day = 0;  // index of its first day
  double value = 0;     // the month 1..12, the year, or the day of the month
  double year = 0;      // the year it is in
};

// The SVG chart of consecutive days, written as they come.
//
// Given:
//   heading      the place, the zone and the event method, for the title
//   day_count    the number of days that will be added: the plot's width is
//                divided among them
//   window_days  the days drawn at a time (note 1), at least 1
// add() takes the days in order and returns the part of the document that is
// ready (often none); finish() returns the rest. Together they make a
// complete SVG 1.1 document (UTF-8, XML-escaped text): the days across, one
// column each, the zone time of day 0 h at the foot to 24 h at the top; the
// night in the plot's background and above it the layers of astronomical
// (Sun's centre above -18 degrees), nautical (-12), civil twilight (-6) and
// daylight (the rising altitude, zenith distance 90 deg 50'), each a <path>
// of its band's class, painted in that order (chart_window_paths); the
// sunrise, sunset and transit lines; hour gridlines and labels, month (or,
// for long runs, year) ticks and labels, a title and a legend.
//
// Notes:
// 1. The days are drawn a window of up to window_days at a time, each a
//    group of its layers and lines, so that the writer holds no more than a
//    window's days; charts of up to 2.8 years are one window. Where two
//    windows meet, the layers' polygons are cut on the line between the two
//    days and the lines overlap by a day: at that one boundary the band
//    strokes can leave a mark of about 0.2 px. The title, which names the
//    years and the zones of all the days, is written last (it is placed at
//    the top of the page all the same).
// 2. The plot is 1200 by 480 px whatever the number of days; within it the
//    coordinates are whole units of 6 seconds of time (600 an hour), 30 to a
//    px, so that the paths are short (about 30 bytes a day at mid latitudes).
// 3. The title's zone line names the zone of the heading when every day's
//    zone in force is that one (with its daylight saving), and otherwise the
//    zones in force among the days.
// Days drawn in one window of ChartWriter: 2.8 years, 128 kB of records.
inline constexpr std::size_t chart_window_days = 1024;

class ChartWriter {
 public:
  ChartWriter(ChartHeading heading, std::size_t day_count,
              std::size_t window_days = chart_window_days);
  std::string add(const ChartDay& day);
  std::string finish();

 private:
  void draw_window(bool last);

  ChartHeading heading_;
  std::size_t day_count_;
  std::size_t window_days_;
  std::size_t added_ = 0;
  std::size_t drawn_ = 0;                           // days already drawn
  std::vector<ChartDay> pending_;                   // days not drawn yet, then the one after them
  ChartDay before_{};                               // the last day drawn
  std::vector<double> zones_;                       // the zones in force met, sorted, at most a few
  bool zone_changes_ = false;                       // some day's zone in force is not the heading's
  std::vector<ChartCalendarStart> months_, years_;  // where each month and year begins
  std::vector<ChartCalendarStart> day_numbers_;     // each day's number in its month, short runs
  double first_year_ = 0, last_year_ = 0;
  SvgWriter svg_;  // the document, handed on by add() and finish() as it is written
};

// The whole chart of `days` at once (ChartWriter).
std::string chart_svg(const ChartHeading& heading, const std::vector<ChartDay>& days,
                      std::size_t window_days = chart_window_days);

}  // namespace velmorand
