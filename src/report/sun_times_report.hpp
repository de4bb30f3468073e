#pragma once
// The outputs of --next and --poll: a line of text for each event (or for
// the state of the sky), or JSON.

#include <span>
#include <string>
#include <string_view>

#include "navigation/sky_state.hpp"

namespace velmorand {

// One event of --next: its name as asked, and when it occurs, the instant's
// ISO 8601 texts and the Sun's azimuth then.
struct NextEventReport {
  std::string_view event;  // "rise", "setting@6"
  bool occurs = false;     // false: none within the search (no texts, no azimuth)
  std::string zone_time;   // "2026-12-25T07:20:13-05:00"
  std::string utc;         // "2026-12-25T12:20:13Z"
  double azimuth_deg = 0;  // degrees clockwise from north
};

// One line for each event that occurs, in order:
// "rise  2026-12-25T07:20:13-05:00  2026-12-25T12:20:13Z  AZ 121.4", the
// azimuth to 0.1 degree (azimuth_text). An event that does not occur has no
// line.
std::string next_events_text(std::span<const NextEventReport> events);

// A list of one object for each event, in order: event, zone_time, utc,
// azimuth_deg (full precision); zone_time, utc and azimuth_deg null for an
// event that does not occur. Two blanks an indent, a final line end.
std::string next_events_json(std::span<const NextEventReport> events);

// The state of the sky at one instant, as --poll gives it.
struct PollReport {
  SkyState state = SkyState::day;
  std::string zone_time;    // ISO 8601 of the instant polled, with the zone's offset
  std::string utc;          // and on UT
  double altitude_deg = 0;  // topocentric altitude of the Sun's centre, degrees
  double azimuth_deg = 0;   // degrees clockwise from north
};

// "civil  2026-12-25T07:20:13-05:00  2026-12-25T12:20:13Z  ALT -3.21  AZ 121.4":
// the state, the instant, the altitude to 0.01 degree and the azimuth to 0.1.
std::string poll_text(const PollReport& poll);

// One object: state, zone_time, utc, altitude_deg, azimuth_deg.
std::string poll_json(const PollReport& poll);

// day, civil, nautical, astronomical or night.
std::string_view sky_state_key(SkyState state);

// A number with `decimals` decimals, rounded a half away from zero
// (round_half_away), without a sign for a value that rounds to zero.
std::string fixed_text(double value, int decimals);

}  // namespace velmorand
