#pragma once
// The chart of a table of days as one of the run's writers: its title from
// the first day, then the days as they come (chart.hpp's ChartWriter).

#include <cstddef>
#include <memory>
#include <string>

#include "report/formats.hpp"

namespace velmorand {

// The place as the chart's title gives it: latitude and longitude in degrees
// and minutes, as screen 2 writes them, with their letters ("69°39.0'N
// 18°57.0'E").
std::string chart_place_text(const PassInput& input);

// The writer of the chart of `day_count` days: head takes the title's place,
// zone and daylight saving from the first day and the method from `choice`;
// pass adds a day (chart_day); tail ends the document.
std::unique_ptr<ReportWriter> chart_writer(const ReportChoice& choice, std::size_t day_count);

}  // namespace velmorand
