#pragma once
// The SVG chart of a table of days.
//
// Placeholder until the chart writer is merged: it declares the heading and the
// writer's signature and returns an empty SVG document, so that --chart can be
// parsed, checked and written. The chart writer replaces this file and
// src/report/chart.cpp.

#include <string>
#include <vector>

#include "navigation/almanac.hpp"

namespace velmorand {

// What the chart's title and legend name besides the days themselves.
struct ChartHeading {
  double latitude_deg = 0;   // north positive
  double longitude_deg = 0;  // east positive
  double zone_hours = 0;     // the zone in force, daylight saving included
  bool daylight_saving = false;
  EventMethod event_method = EventMethod::greenwich;
};

// The SVG 1.1 text of the chart of `days` (the passes of a table, in order).
// Placeholder: an empty SVG document.
std::string chart_svg(const ChartHeading& heading, const std::vector<PassResult>& days);

}  // namespace velmorand
