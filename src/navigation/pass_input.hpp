#pragma once
// The input of one pass, typed: the instant as entered, the observer's place
// and zone, and the sextant sight to reduce. Built in the app, from the
// dialog's answers or from the options; nothing here is a letter or a text.

#include <cmath>
#include <optional>

#include "navigation/sextant_sight.hpp"
#include "timescales/julian_day.hpp"
#include "timescales/time_arguments.hpp"

namespace velmorand {

// The observer's zone as entered.
struct PassZone {
  double standard_hours = 0;     // hours east of Greenwich, as entered (-12..14)
  bool daylight_saving = false;  // one hour of daylight saving on top of it
};

// The zone in force, hours east of Greenwich: the standard zone plus the hour
// of daylight saving, as it is (a zone of 13 or 14 is the zone of the date
// line's east side, not the previous day's).
inline double zone_in_force_hours(const PassZone& zone) {
  return zone.standard_hours + (zone.daylight_saving ? 1 : 0);
}

struct PassInput {
  // The date as entered: astronomical year numbering, whole month 1..12 and
  // day 0..31.
  CalendarDate date;
  ClockTime clock;                        // the time of day as entered, on time_scale
  TimeScale time_scale = TimeScale::ut1;  // the scale `clock` is on
  double delta_t_seconds = 0;             // TDT - UT1, seconds
  // Degrees, north and east positive. A place entered as 0 degrees south or
  // west is -0: the sign bit names the hemisphere the screens show.
  double latitude_deg = 0;
  double longitude_deg = 0;
  PassZone zone;
  // The sextant sight reduced with the pass; none when no sight is asked for.
  std::optional<SextantSightEntry> sextant;
};

// Whether a signed angle of PassInput lies in the southern (or western)
// hemisphere: its sign bit, so that 0 entered as south is south.
inline bool in_negative_hemisphere(double signed_deg) {
  return std::signbit(signed_deg);
}

}  // namespace velmorand
