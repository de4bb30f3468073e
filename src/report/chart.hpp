#pragma once
// The chart of a run of days: daylight, the three twilights and night through
// each day's zone time, with the rise, set and transit, as an SVG 1.1 document.

#include <string>
#include <vector>

#include "navigation/almanac.hpp"

namespace velmorand {

// What the chart's title says of the run: the same for every day.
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

// The bands of one day's column, from 0 h to 24 h: stretches in order, each
// beginning where the one before ends, no two neighbours in the same band,
// the first from 0 h, the last to 24 h. Notes 1 to 3 of chart_svg say how the
// events and their statuses make them.
std::vector<ChartStretch> chart_day_bands(const EventsResult& events);

// The SVG chart of `days`, consecutive days in order, each the pass of one
// day (the date of its observation, the meridian passage and the eight events).
//
// Given:
//   heading   the place, the zone and the event method, for the title
//   days      the passes, one a day; any number, none included
// Returned:
//   a complete SVG 1.1 document (UTF-8, XML-escaped text): the days across,
//   one column each, the zone time of day 0 h at the foot to 24 h at the top;
//   in every column the bands of night (Sun's centre below -18 degrees),
//   astronomical (-18 to -12), nautical (-12 to -6) and civil twilight (-6 to
//   the rising altitude, zenith distance 90 deg 50') and daylight, one <path>
//   per band; the sunrise, sunset and transit lines; hour gridlines and
//   labels, month (or, for long runs, year) ticks and labels, a title and a
//   legend.
//
// Notes:
// 1. Each kind of event bounds a stretch of the day when the Sun is above its
//    altitude: from the morning event to the evening event, each at its zone
//    time plus 24 h for the following day or minus 24 h for the previous.
//    That stretch is drawn at its clock times on the day's own column, so a
//    stretch reaching past midnight wraps to the foot (or the top) of the same
//    column: an evening twilight ending at f 0:30 leaves 0 h to 0:30 in
//    twilight as well as the evening. The Sun's path on the neighbouring days
//    differs from the day's by minutes only.
// 2. ALWAYS ABOVE for the morning event means above through the half-day
//    before the transit (from transit - 12 h), for the evening event through
//    the half-day after it (to transit + 12 h); ALWAYS BELOW means below
//    through that half-day. Both events ALWAYS ABOVE give the whole day, both
//    ALWAYS BELOW none of it, so a day of midnight sun is one daylight band and
//    a day of polar night (-18 degrees ALWAYS BELOW) one night band. A stretch
//    of 24 h or more is the whole day; a stretch that ends before it begins is
//    none of it. An event whose search stopped at its last iteration is drawn
//    at the time it reached, as the screens print it.
// 3. Where the stretches of the kinds do not nest (by the minutes the Sun's
//    declination moves between the morning and the evening searches), a time
//    of day takes the band of the highest altitude the Sun is above.
// 4. The rise and set lines join the days on which the event is found; the
//    transit line every day. A line breaks where its time jumps by more than
//    12 h from one day to the next (across midnight).
// 5. The plot is 1200 by 480 px whatever the number of days; within it the
//    coordinates are whole units of 6 seconds of time (600 an hour), 30 to a
//    px, so that the paths are short (about 30 bytes a day at mid latitudes).
std::string chart_svg(const ChartHeading& heading, const std::vector<PassResult>& days);

}  // namespace velmorand
