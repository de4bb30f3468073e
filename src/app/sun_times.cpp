/*
 * Runs one script mode from a single reading of the clock: the setup is built first, and a refusal
 * there ends the run before any search. The next and poll modes turn instants into report
 * structures, write them to the output stream and return a status. The wait mode first settles on
 * a target instant in plan_wait and only then hands the clock to run_wait. Messages go to the
 * error stream, each instant being shown in the zone offset that holds at that instant.
 */
#include "app/sun_times.hpp"

#include <vector>

#include "app/iso_instant.hpp"
#include "navigation/observer_events.hpp"
#include "navigation/sky_state.hpp"
#include "report/sun_times_report.hpp"
#include "timescales/julian_day.hpp"

namespace velmorand {

namespace {

// Two occurrences of an event in one direction are never within a second of
// each other (between them the Sun crosses the altitude the other way); one
// crossing found from two neighbouring dates is refined to within 0.1 s.
constexpr std::chrono::seconds occurrence_separation{1};

std::string no_offset_line(Instant t) {
  return "velmorand: --zone=local: the time zone has no offset at " + iso_utc(t);
}

void write_line(std::FILE* err, const std::string& line) {
  // The line and its end go out in one call, and the flush makes it appear at once even when the
  // stream is buffered.
  std::fputs((line + "\n").c_str(), err);
  std::fflush(err);
}

// Reports and the lines for missing events are gathered over the whole loop and written
// afterwards. A zone without an offset at one event therefore returns 2 with nothing on the
// output, even if earlier events were found.
int run_next(const OptionRequest& r, const SunTimesSetup& setup, std::FILE* out, std::FILE* err) {
  std::vector<NextEventReport> reports;
  std::string missing;
  for (const NamedSunEvent& named : r.sun_times.next_events) {
    NextEventReport report{named.name, false, "", "", 0};
    if (const std::optional<Occurrence> found =
            next_occurrence(named.event, setup.site, setup.start)) {
      const std::optional<std::chrono::minutes> zone = zone_at(setup, found->at);
      if (!zone) {
        write_line(err, no_offset_line(found->at));
        return 2;
      }
      report = {named.name, true, iso_zone_time(found->at, *zone), iso_utc(found->at),
                found->true_azimuth_deg};
    } else {
      missing += not_occurring_line(named.name, setup) + "\n";
    }
    // An event that was not found is still added, with its found flag false, so the reports keep
    // the order and number of the requested events.
    reports.push_back(report);
  }
  const std::string text =
      r.format == OutputFormat::json ? next_events_json(reports) : next_events_text(reports);
  // A failed write takes precedence over missing events: the status is 1 and their lines are not
  // printed.
  if (write_output(text, out, err) != 0) return 1;
  if (missing.empty()) return 0;
  std::fputs(missing.c_str(), err);
  std::fflush(err);
  return 3;
}

int run_poll(const OptionRequest& r, const SunTimesSetup& setup, std::FILE* out, std::FILE* err) {
  // The observer's day is the UT date of the start, not the zone's date, because the hours passed
  // to observer_sun_at count from that date's 0 h.
  const DateAndHours at = date_and_hours(setup.start);
  const ObserverDay day{{calendar_date_of_julian_day(at.date_jd), setup.site.delta_t_seconds},
                        setup.site.latitude_deg,
                        setup.site.longitude_deg,
                        0};
  const ObserverSun sun = observer_sun_at(day, at.hours);
  const std::optional<std::chrono::minutes> zone = zone_at(setup, setup.start);
  if (!zone) {
    write_line(err, no_offset_line(setup.start));
    return 2;
  }
  const PollReport poll{sky_state(sun.topocentric_deg), iso_zone_time(setup.start, *zone),
                        iso_utc(setup.start), sun.topocentric_deg, sun.sight.zn_deg};
  return write_output(r.format == OutputFormat::json ? poll_json(poll) : poll_text(poll), out, err);
}

// The target of an occurrence at `event`, and the zone's offset there.
struct Target {
  Instant at;
  std::chrono::minutes zone{0};
};

std::optional<Target> target_of(const SunTimesRequest& q, const SunTimesSetup& setup,
                                Instant event) {
  // The first offset is taken at the unmoved target, since the window can only be applied once
  // some offset is known.
  std::optional<std::chrono::minutes> zone = zone_at(setup, event + q.wait_offset);
  if (!zone) return std::nullopt;
  Target t{wait_target(event, q.wait_offset, q.window, *zone), *zone};
  // A moved target may lie on the other side of a change of the offset.
  for (int round = 0; round < 3; ++round) {
    // Say an event at 00:30 UTC has a not-before of 07:00 and clocks go from +0 to +1 h at 01:00
    // UTC. The first target is 07:00 UTC, where the offset is +1 h; the second is 06:00 UTC, where
    // it still holds, so the loop stops. The limit on rounds ends the search even if two offsets
    // keep alternating.
    zone = zone_at(setup, t.at);
    if (!zone) return std::nullopt;
    if (*zone == t.zone) break;
    t = {wait_target(event, q.wait_offset, q.window, *zone), *zone};
  }
  return t;
}

}  // namespace

std::string not_occurring_line(std::string_view event, const SunTimesSetup& setup) {
  return "velmorand: " + std::string(event) + " does not occur within " +
         std::to_string(static_cast<int>(next_event_search_days)) + " days of " +
         iso_utc(setup.start) + " at " + setup.place;
}

// Walks forward through the occurrences until one has a target still ahead. With a sunset at
// 16:30, an offset of -00:30 and no window, a call at 16:10 passes over today's target of 16:00
// and takes tomorrow's.
WaitChoice plan_wait(const SunTimesRequest& q, const SunTimesSetup& setup, Instant now) {
  const Instant last = now + std::chrono::days{static_cast<int>(next_event_search_days)};
  Instant from = now - wait_look_back;
  for (;;) {
    const std::optional<Occurrence> found = next_occurrence(q.wait_event.event, setup.site, from);
    // Each search reaches its full span from a start that moves forward, so this limit, counted
    // from now, is what ends the loop when no target qualifies.
    if (!found || found->at > last)
      return {std::nullopt, not_occurring_line(q.wait_event.name, setup), 3};
    const std::optional<Target> target = target_of(q, setup, found->at);
    if (!target) return {std::nullopt, no_offset_line(found->at), 2};
    // A target exactly at now counts as past.
    if (target->at > now)
      return {WaitPlan{q.wait_label, target->at, target->zone, q.late_bound, q.run_late}, "", 0};
    // The next occurrence from a second after this one: the overlapping
    // dates of the search may find this one again, refined within 0.1 s.
    from = found->at + occurrence_separation;
  }
}

int run_sun_times(const OptionRequest& r, WallClock& clock, const CalendarDate& today,
                  std::FILE* out, std::FILE* err) {
  const Instant now = clock.now();
  const SetupReading reading = sun_times_setup(r, now, today);
  if (!reading.setup) {
    write_line(err, reading.refusal);
    return 2;
  }
  const SunTimesSetup& setup = *reading.setup;
  switch (r.sun_times.mode) {
    case SunTimesMode::next:
      return run_next(r, setup, out, err);
    case SunTimesMode::poll:
      return run_poll(r, setup, out, err);
    case SunTimesMode::wait: {
      // The plan uses the same reading of the clock as the setup, so the limits checked there also
      // cover the look back.
      const WaitChoice choice = plan_wait(r.sun_times, setup, now);
      if (!choice.plan) {
        write_line(err, choice.line);
        return choice.status;
      }
      return run_wait(*choice.plan, clock, err);
    }
    case SunTimesMode::none:
      break;
  }
  return 2;
}

}  // namespace velmorand
