#pragma once
// The Sun at trial instants of the entered date, the fixed-point search for
// sunrise, sunset and the civil, nautical and astronomical twilights, and the
// Sun's meridian passage.

#include <array>
#include <cstddef>

#include "navigation/event_kinds.hpp"
#include "sun/sun_place.hpp"
#include "timescales/julian_day.hpp"

namespace velmorand {

// The Sun at a trial instant on the entered date.
struct TrialSun {
  double ut1_day_fraction = 0;              // the trial instant, fraction of the UT1 day
  double tdt_day_fraction = 0;              // the same instant on TDT, ut1_day_fraction + Delta T
  double jd_ut1 = 0;                        // Julian day, UT1
  double jde = 0;                           // Julian ephemeris day, TDT
  double gast_deg = 0;                      // apparent sidereal time at Greenwich, 0 <= value < 360
  double event_apparent_longitude_deg = 0;  // the series' apparent longitude, not reduced
  double series_obliquity_deg = 0;          // the series' obliquity, degrees
  double event_sun_ra_hours = 0;            // 0 <= value < 24
  double event_sun_dec_deg = 0;             // north positive
  double event_sun_gha_deg = 0;             // westward, 0 <= value < 360
  double event_equation_of_time_min = 0;    // apparent minus mean, minutes, folded into -20..+20
};

// The entered calendar date and Delta T (seconds) that every trial instant uses.
struct EventDate {
  CalendarDate calendar_date;
  double delta_t_seconds = 0;  // TDT - UT1
};

// The date and the observer that the meridian passage and the event search
// are worked for.
struct EventPlace {
  EventDate date;
  double latitude_deg = 0;       // degrees, north positive
  double time_offset_hours = 0;  // zone time minus Greenwich time, hours (time_offset_hours)
};

// The Sun at ut1_day_fraction of the entered date's UT1 day (any value: a
// fraction outside 0..1 is an instant of a neighbouring day).
// Returned: the instant on both scales, GAST by the event sidereal time, the
// apparent longitude and the obliquity of the solar series for the JDE, the
// right ascension and declination of the apparent Sun with ecliptic latitude
// zero, its Greenwich hour angle (GAST - RA, westward) and the equation of time
// in minutes: 4 x GHA + 720 - 1440 x ut1_day_fraction (apparent minus mean solar
// time), folded once each way by a whole day (fold_equation_of_time).
TrialSun sun_at_trial_instant(const EventDate& date, double ut1_day_fraction);

// Zone time minus time at the Greenwich meridian, hours: (-4 x longitude_deg +
// 60 x zone_hours) / 60, that is zone_hours minus the east longitude (degrees)
// at 15 degrees an hour. Not reduced.
double time_offset_hours(double longitude_deg, double zone_hours);

// Found, or the Sun's centre stays below or above the event's altitude all day;
// not_on_date (found at the observer only) when it crosses the altitude on the
// date only in the other direction; unsettled when the search stopped at its
// last allowed step without converging and was finished with that step's time
// (the greenwich search at its 50th iteration, the observer's refinement at
// its last evaluation of the Sun's place).
enum class EventStatus { found, always_below, always_above, not_on_date, unsettled };

// True for the statuses that carry a time, a day mark and an azimuth: found
// and unsettled.
constexpr bool has_time(EventStatus status) {
  return status == EventStatus::found || status == EventStatus::unsettled;
}
// The day on which an event's zone time falls, from the entered date.
enum class EventDay { previous, same, following };

// Whole days of an event's day from the entered date: -1, 0 or +1.
double day_offset(EventDay day);

// One finished event.
struct EventResult {
  EventDirection event_direction = EventDirection::morning;
  EventKind kind = EventKind::sun;
  EventStatus status = EventStatus::found;
  double event_time_hours = 0;  // zone time, 0..24, on event_day
  EventDay event_day = EventDay::same;
  double true_azimuth_deg = 0;       // Zn at the event, degrees clockwise from north
  double computed_altitude_deg = 0;  // Hc of the same sight reduction
  double event_ut_hours = 0;         // the time at the Greenwich meridian, UT1 hours, not reduced
  int iterations = 0;                // 1..max_event_iterations
};

// The most iterations one event may take before it is finished as it stands.
inline constexpr int max_event_iterations = 50;

struct EventSearchResult {
  std::array<EventResult, event_count> events{};  // in the order of event_kinds
  double sunrise_ut_hours = 0;                    // UT1 hours at the Greenwich meridian
  double sunset_ut_hours = 0;
  double daylight_duration_hours = 0;  // sunset - sunrise, at most 24, no lower limit
  // The trial time of the last iteration, where the next search starts.
  double previous_event_time_hours = 0;
};

// Where an event search starts from: what the sight reductions and the
// searches before it left.
struct EventSearchStart {
  // The trial time of the last iteration before this search, hours: it
  // carries from pass to pass.
  double previous_event_time_hours = 0;
  // The azimuth of the last sight reduction, degrees, which a sight reduction
  // keeps when no quadrant rule applies.
  double previous_zn_deg = 0;
};

// The events of the entered date at the place's latitude, in the order of
// event_kinds: sunrise and the three twilight begins searched from 6 h UT1,
// then sunset and the three ends from 18 h, each search starting where the one
// before stopped.
// Given: the place (date, latitude and time offset) and the start
// (EventSearchStart); each event's zenith distance z0 is its row's.
// Method: fixed-point iteration on the UT1 time of day. At each trial instant
// the Sun's declination gives the hour angle t at which its centre reaches the
// zenith distance z0 (cos t = (cos z0 - sin dec sin lat) / (cos lat |cos dec|),
// limited to +-0.999999999999, so an "always" event still has a time), and
// 12 h - equation of time - t / 15 the next trial time; two trial times within
// 0.1 second end the search, and at most max_event_iterations are made: an
// event still moving then is finished with the last trial time, its status
// unsettled (or always_above or always_below when that iteration gave one). The
// time is at the Greenwich meridian for the observer's latitude; the offset
// turns it into zone time, moved into 0..24 by one day at most (exactly 24
// stays). The azimuth is the sight reduction at hour angle 360 + t (morning,
// east) or -t (evening, west).
EventSearchResult run_event_search(const EventPlace& place, const EventSearchStart& start);

// The Sun's meridian passage on the entered date.
struct MeridianPassage {
  std::array<double, 2> passage_hours{};           // 0 and 12, UT1 hours
  std::array<double, 2> equation_of_time_hours{};  // at 0 h and 12 h UT1, hours
  double equation_of_time_noon_hours = 0;
  double ephemeris_transit_hours = 0;  // E-T, UT1 hours, not reduced
  double meridian_transit_hours = 0;   // TRAN, zone time, not reduced
  // The day of TRAN from the entered date: always same here; the observer's
  // transit (find_observer_events) marks the nearest transit of a date that
  // has none, and then meridian_transit_hours is in 0..24 on that day.
  EventDay transit_day = EventDay::same;
  double computed_altitude_deg = 0;             // altitude of the Sun's centre at transit
  double true_azimuth_deg = 0;                  // 180 (south) or 360 (north), to 0.0001 degree
  Hemisphere transit_side = Hemisphere::north;  // the Sun passes south or north of the zenith
};

// The passage for the place's date and latitude, with its time offset, and
// previous_zn_deg (the azimuth the sight reduction keeps if no quadrant rule
// applies).
// Method: the Sun at 0 h and 12 h UT1 (sun_at_trial_instant) gives the
// equation of time at both; the transit at Greenwich is 12 h less the equation
// of time at 12 h, not reduced; the sight reduction at hour angle 0 with the
// declination of 12 h gives the altitude and the side (south when
// 90 < Zn < 270).
MeridianPassage compute_meridian_passage(const EventPlace& place, double previous_zn_deg);

// The screen-3 results of a pass.
struct EventsResult {
  double time_offset_hours = 0;  // zone time minus Greenwich time, hours
  MeridianPassage passage;
  EventSearchResult search;
};

}  // namespace velmorand
