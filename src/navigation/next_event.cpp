/*
 * Walks the UT dates forward from the one holding the start instant and stops at the first that
 * yields an occurrence. Each date counts hours from its own 0 h, so the limits are shifted into
 * that count and the result back. Crossings and transits share one filter.
 */
#include "navigation/next_event.hpp"

#include <cmath>
#include <optional>

#include "navigation/observer_events.hpp"
#include "timescales/julian_day.hpp"

namespace velmorand {

namespace {

// How far each date's scan reaches beyond its midnights, hours.
constexpr double date_overlap_hours = 1.0 / 60;

// The earliest occurrence of the date after `after` (hours from the date's
// 0 h) and up to `last`, or none.
std::optional<NextEvent> first_on_date(const SunEvent& event, const ObserverDay& day, double after,
                                       double last) {
  std::optional<NextEvent> first;
  auto take = [&](double u, EventStatus status, double azimuth_deg, double altitude_deg) {
    // The lower limit is strict; candidates may come in any order, and on a tie the first stays.
    if (!(u > after && u <= last) || (first && first->ut1_hours <= u)) return;
    first = NextEvent{true, status, u, azimuth_deg, altitude_deg};
  };
  if (event.kind == SunEvent::Kind::transit) {
    for (const ObserverTransit& t : find_transits(day, date_overlap_hours))
      take(t.transit_ut_hours, EventStatus::found, t.true_azimuth_deg, t.computed_altitude_deg);
  } else {
    // An unsettled crossing is a candidate too and carries its status along.
    for (const AltitudeCrossing& c :
         find_altitude_crossings(day, event.altitude_deg, date_overlap_hours).crossings)
      if (c.rising == event.rising)
        take(c.ut1_hours, c.status, c.true_azimuth_deg, c.computed_altitude_deg);
  }
  return first;
}

}  // namespace

NextEvent find_next_event(const SunEvent& event, const ObserverSite& site, double after_date_jd,
                          double after_hours, double within_days) {
  const double last_hours = after_hours + 24 * within_days;
  // With after_hours 30 the walk starts at k = 1, where the lower limit becomes 6.
  for (double k = std::floor(after_hours / 24); 24 * k - date_overlap_hours <= last_hours; ++k) {
    // Zone 0 makes the scanned window the UT date itself, widened by the overlap.
    const ObserverDay day{{calendar_date_of_julian_day(after_date_jd + k), site.delta_t_seconds},
                          site.latitude_deg,
                          site.longitude_deg,
                          0};
    if (std::optional<NextEvent> found =
            first_on_date(event, day, after_hours - 24 * k, last_hours - 24 * k)) {
      // Back to the caller's count: 5.5 on date k = 1 becomes 29.5.
      found->ut1_hours += 24 * k;
      return *found;
    }
  }
  return {};
}

}  // namespace velmorand
