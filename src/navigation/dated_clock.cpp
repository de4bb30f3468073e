#include "navigation/dated_clock.hpp"

#include <cmath>

namespace velmorand {

namespace {

// The most days a clock is carried into its date: far more than a transit
// found after its instant, or a zone of -12 to 14 hours, can carry, so that
// the loop ends whatever the hours are.
constexpr double most_days_carried = 1000;

}  // namespace

DatedClock dated_clock(const CalendarDate& date, double hours, double offset_hours) {
  const HmsSum sum = add_seconds_to_hms({0, 0, 0}, (hours + offset_hours) * 3600);
  DatedClock d{date, sum.time};
  const double carry =
      std::isfinite(sum.day_carry)
          ? std::fmax(-most_days_carried, std::fmin(most_days_carried, sum.day_carry))
          : 0;
  for (double k = 0; k < carry; ++k) d.date = next_day(d.date);
  for (double k = 0; k > carry; --k) d.date = previous_day(d.date);
  return d;
}

}  // namespace velmorand
