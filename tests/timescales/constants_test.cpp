// The circle's constants, fixed at compile time, against the values the
// program computed from the arctangent at start-up before they were fixed.
#include "timescales/constants.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace velmorand {
namespace {

// Usable where only constant expressions are: no order of initialisation of
// another constant can find them unset.
static_assert(rad_per_deg * deg_per_rad > 0.5 && pi > 3);

// 4 x arctangent(1) as the C library computes it at run time (the argument
// read through a volatile so that the compiler cannot fold the call), and
// 180 / pi and pi / 180 from it: the constants are the same doubles bit for
// bit.
TEST(Constants, CircleAsTheArctangentGivesItAtRunTime) {
  volatile double one = 1.0;
  const double run_time_pi = 4.0 * std::atan(one);
  EXPECT_EQ(pi, run_time_pi);
  EXPECT_EQ(deg_per_rad, 180.0 / run_time_pi);
  EXPECT_EQ(rad_per_deg, run_time_pi / 180.0);
}

}  // namespace
}  // namespace velmorand
