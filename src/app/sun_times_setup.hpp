#pragma once
// What the modes for scripts (--next, --wait, --poll) share: the place and
// Delta T, the instant they start from, the zone of their texts, and the
// search for an event's next occurrence on the system clock's instants.

#include <chrono>
#include <optional>
#include <string>

#include "app/instant.hpp"
#include "app/options.hpp"
#include "navigation/next_event.hpp"
#include "timescales/calendar.hpp"

namespace velmorand {

struct SunTimesSetup {
  ObserverSite site;  // --lat, --lon; Delta T of --delta-t or the dialog's for the start's year
  // The instant the mode starts from: the clock's reading, or for --next and
  // --poll --date (default today) and --time (default 12:00:00) on UT1,
  // taken as UTC.
  Instant start;
  // The zone of --zone=H (with an hour more for --dst), in whole minutes
  // (zone_offset_minutes); none for the system's time zone, the modes'
  // default and --zone=local.
  std::optional<std::chrono::minutes> fixed_zone;
  std::string place;  // "51.4767N 0.0015W": the place as the lines of status 3 name it
};

struct SetupReading {
  std::optional<SunTimesSetup> setup;
  std::string refusal;  // the status-2 line (with "velmorand: ") when there is no setup
};

// The setup of a mode from its request, the clock's reading `now` and the
// local date `today`. Refused: a TZ that names no zone when the zone is
// local (time_zone_refusal), and a start outside the instants the modes
// take (first_mode_instant to last_mode_instant).
SetupReading sun_times_setup(const OptionRequest& request, Instant now, const CalendarDate& today);

// The earliest and latest starts: two days after earliest_instant and 371
// days before latest_instant, so that a wait's look back (two days) and the
// search ahead (367 days and a day's offset) stay within the instants.
Instant first_mode_instant();
Instant last_mode_instant();

// The zone's offset at the instant t, minutes east: the fixed zone, or TZ's
// offset there (local_offset_hours_at) rounded to the minute; none when TZ
// has no offset for t.
std::optional<std::chrono::minutes> zone_at(const SunTimesSetup& setup, Instant t);

// An event's occurrence on the system clock's scale.
struct Occurrence {
  Instant at;                        // UT1 taken as UTC, to the microsecond
  double true_azimuth_deg = 0;       // degrees clockwise from north
  double computed_altitude_deg = 0;  // Hc, geocentric, degrees
};

// The first occurrence of `event` after `after` and within
// next_event_search_days of it (find_next_event, from the UT date of
// `after`); none when there is none.
std::optional<Occurrence> next_occurrence(const SunEvent& event, const ObserverSite& site,
                                          Instant after);

// The UT date of an instant (the Julian day of its 0 h, ending in .5) and the
// hours after that 0 h, 0 <= hours < 24.
struct DateAndHours {
  double date_jd = 0;
  double hours = 0;
};
DateAndHours date_and_hours(Instant t);

}  // namespace velmorand
