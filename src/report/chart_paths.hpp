#pragma once
// The drawing of the chart's plot for a stretch of days: the band layers and
// the sunrise, sunset and transit lines as SVG path data in the plot's own
// units, from the days' records (ChartDay).

#include <array>
#include <cstddef>
#include <string>

#include "report/chart.hpp"

namespace velmorand {

// The plot's own units: 600 an hour (6 s of time) up, 30 to a px both ways;
// 1200 by 480 px whatever the number of days.
inline constexpr long long chart_units_per_hour = 600;
inline constexpr long long chart_units_per_px = 30;
inline constexpr long long chart_plot_width = 1200 * chart_units_per_px;
inline constexpr long long chart_plot_height = 24 * chart_units_per_hour;

// Left edge and centre of day `day`'s column of `days`, plot units (the
// right edge of the last column is chart_plot_width).
long long chart_x_edge(std::size_t day, std::size_t days);
long long chart_x_centre(std::size_t day, std::size_t days);

// A stretch of the chart's days and its neighbours.
struct ChartWindow {
  const ChartDay* before = nullptr;  // the day before `days`, none at the chart's first day
  const ChartDay* days = nullptr;    // the days drawn
  std::size_t count = 0;             // how many, at least 1
  const ChartDay* after = nullptr;   // the day after them, none at the chart's last day
  std::size_t first = 0;             // the index of days[0] among all the chart's days
  std::size_t total = 0;             // all the chart's days: the width of a column
};

// The path data of one window.
struct ChartWindowPaths {
  // Indexed as chart_kinds: the part of the plot where the Sun is above the
  // kind's altitude (sunrise: daylight; civil, nautical, astronomical
  // twilight begins: civil, nautical, astronomical twilight and everything
  // lighter). Painted from the astronomical layer up to the sunrise layer on
  // a night background, each time of day shows the highest altitude the Sun
  // is above. "" where the layer has nothing in the window.
  std::array<std::string, chart_kind_count> layers;
  std::string rise, set, transit;  // the lines, "" where there is none
};

// The layers and lines of the window's columns.
//
// Method:
// 1. Each day and kind gives one stretch above the altitude (ChartSpan):
//    none of the day, the whole day, or a part, from `from_hours` for
//    `length_hours`, which may reach past either midnight.
// 2. Over a run of days with a part, the stretch's two edges are lines
//    through the day's value at the centre of each column; each day's value
//    is taken within 12 h of the day before's (the same instant, not the
//    one a day away), so an edge that passes midnight goes on across it.
//    The run's polygon is drawn again 24 h lower and higher and cut to the
//    plot's 0 h to 24 h: an edge leaving at 24 h comes back at 0 h, with
//    no step.
// 3. Where the run meets a day of the whole day, the gap between the
//    stretch's end and the next day's beginning closes to a point on the
//    boundary of the columns, half way across the gap; where it meets a day
//    of none, the stretch itself closes to its middle. At the chart's first
//    and last day the edges go on level to the plot's sides.
// 4. A window split off a longer run (the chart is drawn a window at a
//    time) ends at the boundary of its columns on the line from the last
//    day's value to the next day's, where the next window begins.
// 5. The rise and set lines are the daylight layer's lower and upper edges
//    over the days on which the event has a time; where the run of days
//    ends beside a day with the Sun above or below all day, the line goes on
//    along the edge to the point where the edges meet (the Sun touches the
//    altitude without crossing it), over the days just before it that have
//    no time for the event (the edge there is the half-day or the date's end
//    that stands for it, chart_spans). The transit line joins every day's
//    TRAN. The lines of a window take in the days before and after it, so
//    that a line is whole over the boundary of two windows, however the next
//    window's bands paint.
ChartWindowPaths chart_window_paths(const ChartWindow& window);

}  // namespace velmorand
