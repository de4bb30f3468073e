#include "report/fix_plot.hpp"

namespace velmorand {

std::string fix_plot_svg(const RunningFix&, std::span<const int>) {
  return "";
}

}  // namespace velmorand
