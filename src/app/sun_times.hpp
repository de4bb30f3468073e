#pragma once
// The modes for scripts from start to end: --next, --wait and --poll.

#include <cstdio>
#include <optional>
#include <string>

#include "app/options.hpp"
#include "app/sun_times_setup.hpp"
#include "app/wait_run.hpp"
#include "app/wall_clock.hpp"
#include "timescales/calendar.hpp"

namespace velmorand {

// Runs the mode of request.sun_times (not none) and returns the exit status.
// "Now" is clock.now(); --next and --poll start from --date and --time
// instead when either is given; `today` is the date when only --time is.
//   --next  for each event, in order, its first occurrence after the start
//           (next_occurrence): a line of text or a JSON object on `out`
//           (next_events_text, next_events_json), the zone time in the zone
//           at the event's own instant (zone_at). An event that does not
//           occur within 367 days has no line (its object has nulls) and a
//           line on `err` (not_occurring_line); the status is then 3.
//   --poll  the Sun at the start seen from the place (observer_sun_at): its
//           state (sky_state), the instant, its altitude and azimuth
//           (poll_text, poll_json), in the zone at that instant.
//   --wait  the plan of plan_wait, then run_wait on `clock` (0, 1 or 3), or
//           status 3 with its line when the event does not occur.
// Status 0; 1 when `out` cannot be written (the message on `err`, none for a
// closed pipe); 2 for a setup refused (sun_times_setup) or an instant at
// which TZ has no offset; 3 as above.
int run_sun_times(const OptionRequest& request, WallClock& clock, const CalendarDate& today,
                  std::FILE* out, std::FILE* err);

// The line of an event that does not occur within the search (without its
// line end): "velmorand: setting@70 does not occur within 367 days of
// 2026-06-01T12:00:00Z at 51.4767N 0.0015W".
std::string not_occurring_line(std::string_view event, const SunTimesSetup& setup);

// How far before the clock's reading a wait looks for its event: a target is
// the event plus at most 24 h, moved within its zone day, so no target after
// the reading comes from an event more than two days before it.
inline constexpr std::chrono::hours wait_look_back{48};

// The wait's plan, or why there is none.
struct WaitChoice {
  std::optional<WaitPlan> plan;
  std::string line;  // without a plan: the line for `err` (without its line end)
  int status = 0;    // without a plan: 3 (no occurrence) or 2 (TZ without an offset)
};

// The occurrence of the wait's event to wait for: the first after
// now - wait_look_back whose target (wait_target of its instant, the offset
// and the window) is after `now`, so that a wait is never late at its
// start: a sunrise at 06:12 moved to 07:00 by --not-before, asked for at
// 06:40, is waited for until 07:00 that morning; a sunset at 16:30 with
// --wait=set+1:00, asked for at 17:00, until 17:30 that evening. The zone of
// a target is the zone's offset at the target itself (zone_at), found again
// at the moved target until it holds (a window across a change of daylight
// saving). None when no occurrence within next_event_search_days of the
// look back's start gives a target after now.
WaitChoice plan_wait(const SunTimesRequest& request, const SunTimesSetup& setup, Instant now);

}  // namespace velmorand
