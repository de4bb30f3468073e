#include "report/chart.hpp"

namespace velmorand {

// Placeholder until the chart writer is merged: an empty document.
std::string chart_svg(const ChartHeading&, const std::vector<PassResult>&) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
}

}  // namespace velmorand
