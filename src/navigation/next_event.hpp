#pragma once
// The first occurrence of an event of the Sun after an instant, at the
// observer: a crossing of any altitude by the Sun's topocentric centre,
// upward or downward, or the upper transit, found date by date by the method
// of the events at the observer (observer_events.hpp).

#include "navigation/event_kinds.hpp"
#include "navigation/events.hpp"

namespace velmorand {

// What is looked for.
struct SunEvent {
  enum class Kind { crossing, transit };
  Kind kind = Kind::crossing;
  // A crossing: the topocentric altitude of the Sun's centre, degrees,
  // -90..90, and whether the centre rises through it or sets through it.
  double altitude_deg = 0;
  bool rising = true;
};

// The event of a row of event_kinds: its altitude 90 - event_zenith_deg,
// rising for a morning event (sunrise, the twilights' begins).
constexpr SunEvent sun_event_of(const EventKindRow& row) {
  return {SunEvent::Kind::crossing, 90 - row.event_zenith_deg,
          row.direction == EventDirection::morning};
}

// The observer and Delta T of a search.
struct ObserverSite {
  double latitude_deg = 0;     // degrees, north positive
  double longitude_deg = 0;    // degrees, east positive
  double delta_t_seconds = 0;  // TDT - UT1, seconds, the same for every date searched
};

// How far the search looks: 367 days, so that an event that occurs once a
// year (the first sunrise after a polar night) is found from any instant.
inline constexpr double next_event_search_days = 367;

struct NextEvent {
  bool found = false;  // false when there is none within the search
  EventStatus status =
      EventStatus::found;  // found, or unsettled (a refinement that did not settle)
  // The instant, UT1 hours after 0 h UT1 of the date searched from (after_date_jd).
  double ut1_hours = 0;
  double true_azimuth_deg = 0;  // Zn then, degrees clockwise from north (180 or 360 at a transit)
  double computed_altitude_deg = 0;  // Hc then (geocentric), degrees
};

// The first occurrence of `event` after an instant, within `within_days`.
// Given:
//   event          the crossing or the transit looked for
//   site           the observer's latitude and longitude, Delta T
//   after_date_jd  the Julian day of 0 h UT1 of a date (ending in .5), on UT1
//   after_hours    the instant searched from: UT1 hours after that 0 h (any
//                  value not negative)
//   within_days    how far past the instant to look, days
// Returned: the first instant strictly after the instant searched from and no
// further than within_days past it at which the Sun's topocentric centre
// crosses the event's altitude in its direction (or the local hour angle is
// 0), with the azimuth and Hc of the Sun's place there; found false when
// there is none.
// Method: the UT dates from the instant's on, each the calendar date of its
// Julian day (calendar_date_of_julian_day), scanned from a minute before its
// 0 h to a minute after its 24 h by find_altitude_crossings (or
// find_transits): every crossing of the date is found and refined to 0.1 s,
// and the earliest one after the instant is taken; the overlap of a minute
// leaves no instant between two dates unscanned. A crossing shallower than
// the series' own error (a few seconds of arc), as near the poles on the day a
// midnight sun begins, may be found or not.
NextEvent find_next_event(const SunEvent& event, const ObserverSite& site, double after_date_jd,
                          double after_hours, double within_days = next_event_search_days);

}  // namespace velmorand
