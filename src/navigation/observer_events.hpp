#pragma once
// The Sun's meridian transit, rise, set and twilights and the length of
// daylight at the observer's own meridian over the observer's calendar date in
// zone time, with the Sun's place at each event's own instant and its
// altitude as seen from the observer (topocentric).

#include <array>
#include <vector>

#include "navigation/events.hpp"
#include "navigation/sight_reduction.hpp"
#include "sun/sun_place.hpp"

namespace velmorand {

// The observer's date and place.
struct ObserverDay {
  // The calendar date of the zone day (astronomical year numbering) and
  // Delta T (TDT - UT1, seconds).
  EventDate date;
  double latitude_deg = 0;   // degrees, north positive
  double longitude_deg = 0;  // degrees, east positive
  double zone_hours = 0;     // zone time - UT1, hours, daylight saving included
};

// The instant on the observer's date at which the Sun's local hour angle is 0.
struct ObserverTransit {
  double transit_zone_hours = 0;          // zone time, 0 <= value < 24, on transit_day
  EventDay transit_day = EventDay::same;  // previous or following only when the date has none
  double transit_ut_hours = 0;            // UT1 hours from 0 h UT1 of the date, not reduced
  double computed_altitude_deg = 0;       // geocentric altitude (Hc) of the centre on the meridian
  double true_azimuth_deg = 0;            // 180 (south) or 360 (north)
  Hemisphere transit_side = Hemisphere::north;  // the Sun passes south or north of the zenith
  int iterations = 0;                           // evaluations of the Sun's place in the refinement
};

// The events of the observer's date.
struct ObserverEvents {
  ObserverTransit transit;
  // Sunrise, the three twilight begins, sunset, the three ends, as
  // run_event_search orders them. A found event has its zone time on the date
  // (event_day same), its UT1 hours from 0 h UT1 of the date (event_ut_hours),
  // the sight reduction's azimuth and altitude (Hc, geocentric: the
  // topocentric altitude there is the event's) of the Sun's centre at that
  // instant and the evaluations of the Sun's place its refinement took
  // (iterations); unsettled in place of found when the refinement used its
  // last evaluation without a step below its threshold, with the same
  // values. An event with no crossing of its direction on the date is
  // always_above, always_below or not_on_date, with time, azimuth and
  // altitude 0.
  std::array<EventResult, event_count> events{};
  // The time on the date with the topocentric altitude above the sunrise
  // altitude, hours, 0..24.
  double daylight_duration_hours = 0;
};

// The transit, the eight events and the length of daylight of the observer's
// date, found for the observer's meridian.
//
// Given:
//   day    the observer's calendar date, Delta T, latitude, longitude and zone;
//          the date runs from 0 h to 24 h zone time, that is from -zone_hours to
//          24 - zone_hours UT1 hours from 0 h UT1 of the date
//          the events are those of event_kinds: their altitudes 90 - z of
//          their zenith distances z, -0 deg 50' for sunrise and sunset, -6,
//          -12 and -18 degrees for the twilights, each compared with the
//          topocentric altitude of the Sun's centre
// Returned (ObserverEvents):
//   transit  the first instant of the date at which the Sun's local hour angle
//          (westward) is 0, or, when the date has none (a zone about half a day
//          from the longitude's), the nearest one with its day mark; the
//          altitude and side from the sight reduction at hour angle 0 with the
//          declination of that instant: Hc, geocentric, as screen 3 shows it
//          under the method of the screens too (the topocentric altitude is
//          less by the parallax in altitude, under 8.9"; the parallax in hour
//          angle is 0 on the meridian, so the instant is the same for both)
//   events  each morning event the first instant of the date at which the
//          topocentric altitude of the Sun's centre rises through the event's
//          altitude, each evening event the first at which it sets through it;
//          with no crossing of its direction: always_above when the centre
//          stays above the altitude all the date, always_below when it stays
//          below, not_on_date when it crosses only the other way
//   daylight_duration_hours  the time of the date during which the
//          topocentric altitude of the centre is above the sunrise altitude
//
// The topocentric altitude is the geocentric altitude h (the sight
// reduction's Hc) less the parallax in altitude arcsin(sin HP cos h), HP the
// horizontal parallax of the Sun's place at the instant
// (SunPlace::sun_horizontal_parallax_deg, as screen 1 shows it): this is how
// sunrise is defined for an observer on the Earth's surface (the upper limb
// on the horizon with 34' of refraction, the centre at -0 deg 50' as seen
// from the observer). The parallax is under 8.9", but where the altitude
// changes by 1' an hour (the poles near the equinoxes) it moves an event by
// about 9 minutes.
//
// The Sun's place is the one of the observation's own computation
// (compute_time_arguments, compute_nutation, compute_sidereal_time,
// compute_solar_elements, solar_position_series, compute_sun_place) at the
// instant; the hour angle is at the observer's longitude; the altitude and
// azimuth are the sight reduction's (sight_reduction). The azimuth that the
// sight reduction keeps at an hour angle of exactly 180 is the one of the Sun
// below the pole: 360 at a north latitude, 180 at a south one.
//
// Method:
//   1. The Sun's place at the start, middle and end of the date gives, by
//      quadratics in time, sin and cos of the declination and the hour angle
//      less 15 degrees an hour: the place between them agrees with the place
//      at the instant to about 0.01", so the sine of the altitude
//      s(u) = sin lat sin dec + cos lat cos dec cos LHA follows cheaply at any
//      instant u, with its rate.
//   2. Each event's altitude h0 (topocentric) is turned into the geocentric
//      level h0 + p, p = arcsin(sin HP cos(h0 + p)) by two fixed-point steps
//      (geocentric_altitude_for_topocentric_deg) with the HP of the transit's
//      place: HP changes by under 0.01" in a day, so the level is one number
//      for the date and the scan below is the geocentric one. The crossings
//      of s through the sine of the level are bracketed over the date
//      from samples an hour apart, each hour kept or halved by a bound on the
//      curvature: the hour angle advances by less than 15.01 degrees
//      (0.2620 radian) an hour and the declination changes by less than 0.0172
//      degree an hour, so |s''| <= K = 0.0690 cos(lat) + 1e-6 per hour squared
//      (the largest rate of the altitude is 15.01 cos(lat) + 0.0172 degrees
//      an hour). From s and s' at both ends of an interval of h hours and K,
//      s less the level is bounded away from 0 (no crossing) or s' from 0 (one
//      crossing); otherwise the interval is halved. An interval is no longer
//      halved once K h^2 / 8 (the most that s can pass beyond the level and
//      come back within it) is below 5e-7 (0.1" of altitude): so every
//      crossing of the date is found except those of a touch of the level, near
//      the poles or at the transits, that passes less than 0.1" beyond it,
//      far less than the series' own error (a few seconds of arc). Each
//      bracketed crossing is solved on the quadratics by Newton steps kept in
//      the bracket.
//   3. Each event and the transit is refined with the Sun's place at the
//      instant itself: Newton steps on the topocentric altitude, with the
//      place's own HP (on the hour angle for the transit), until one is
//      below 0.05 s, at most 8 evaluations (an event that reaches the 8th
//      without such a step is unsettled); the instant of the last evaluation
//      is returned with that place's azimuth and altitude, so it lies within
//      0.1 s of the crossing of the place at the instant.
ObserverEvents find_observer_events(const ObserverDay& day);

// The Sun at one instant as the events at the observer see it.
struct ObserverSun {
  double ut1_hours = 0;                // UT1 hours from 0 h UT1 of the date, not reduced
  double dec_deg = 0;                  // apparent declination, degrees, north positive
  double lha_deg = 0;                  // local hour angle, degrees, westward, 0..360
  double horizontal_parallax_deg = 0;  // equatorial horizontal parallax HP, degrees
  AltitudeAzimuth sight;               // Hc (geocentric) and Zn of the sight reduction
  double topocentric_deg = 0;          // the altitude seen from the observer: Hc less its parallax
};

// The Sun's place of the observation's method at an instant, the sight
// reduction at the observer and the topocentric altitude of its centre.
// Given:
//   day        the observer's date, Delta T, latitude and longitude (the zone
//              is not used)
//   ut1_hours  the instant, UT1 hours from 0 h UT1 of the date (any value: a
//              whole day beyond it is a day of the calendar beyond the date)
// Returned (ObserverSun): the declination, local hour angle and horizontal
// parallax of the Sun's place (compute_time_arguments, sun_of_date), Hc and
// Zn of the sight reduction at the latitude (Zn 360 at a north latitude, 180
// at a south one at an hour angle of exactly 180), and the topocentric
// altitude Hc - arcsin(sin HP cos Hc), degrees (topocentric_altitude_deg).
// The azimuth is the geocentric one: the parallax of a spherical Earth moves
// the Sun in altitude only.
ObserverSun observer_sun_at(const ObserverDay& day, double ut1_hours);

// One instant at which the Sun's topocentric centre crosses an altitude.
struct AltitudeCrossing {
  bool rising = true;                       // upward (true) or downward
  EventStatus status = EventStatus::found;  // found, or unsettled (as an event's refinement)
  double ut1_hours = 0;                     // UT1 hours from 0 h UT1 of the date, not reduced
  double true_azimuth_deg = 0;              // Zn then, degrees clockwise from north
  double computed_altitude_deg = 0;         // Hc then (geocentric), degrees
  int iterations = 0;                       // evaluations of the Sun's place in the refinement
};

struct AltitudeCrossings {
  std::vector<AltitudeCrossing> crossings;  // in order of time
  bool above_at_start = false;  // the centre is above the altitude at the window's start
};

// Every crossing of one topocentric altitude by the Sun's centre over the
// observer's date, and the transits of the date, found as
// find_observer_events finds its events and its transit.
// Given:
//   day            the observer's date and place; the date runs from 0 h to
//                  24 h zone time, as for find_observer_events
//   altitude_deg   the topocentric altitude of the Sun's centre, degrees,
//                  -90..90 (-0 deg 50' is sunrise and sunset, -6 civil
//                  twilight, 6 the end of the evening's golden hour)
//   overlap_hours  how far the window reaches beyond each end of the date,
//                  hours, 0 or more: consecutive dates with an overlap leave
//                  no instant between them unscanned, whatever the few
//                  thousandths of an arcsecond by which two dates' quadratics
//                  differ at their common midnight
// Returned: each crossing of the window, upward or downward, refined with the
// Sun's place at its instant (method step 3 of find_observer_events), in
// order of time; whether the centre stands above the altitude at the
// window's start. With overlap_hours 0 and an event's altitude, the first
// crossing of each direction is find_observer_events's event, bit for bit.
// Method: that of find_observer_events, with the quadratics' nodes at the
// window's ends and middle and the transit that calibrates them the first in
// the window.
AltitudeCrossings find_altitude_crossings(const ObserverDay& day, double altitude_deg,
                                          double overlap_hours = 0);

// Every upper transit of the Sun (local hour angle 0) in the window of
// find_altitude_crossings, in order of time, each as find_observer_events's
// transit (refined on the hour angle, Hc and Zn of the meridian). A window of
// 24 h and a minute or more holds one or two.
std::vector<ObserverTransit> find_transits(const ObserverDay& day, double overlap_hours = 0);

}  // namespace velmorand
