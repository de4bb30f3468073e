#pragma once
// The names of the Sun's events that --next and --wait take: the event
// table's keys (rise, set, civil_begin, ..., astronomical_end), transit, and
// rising@DEG or setting@DEG for a crossing of any altitude.

#include <string>
#include <string_view>
#include <vector>

#include "navigation/next_event.hpp"

namespace velmorand {

struct NamedSunEvent {
  std::string name;  // as typed: "rise", "transit", "setting@6"
  SunEvent event;
};

// One event by its name: a key of event_kinds (its altitude and direction),
// "transit" (the upper transit), or "rising@DEG" / "setting@DEG", the Sun's
// topocentric centre rising or setting through DEG degrees, a signed decimal
// number -90 to 90 ("rising@-4", "setting@6", "setting@0.5"). Throws
// OptionRefusal with the check it fails; linear in the name's length.
NamedSunEvent read_sun_event(std::string_view name);

// A comma list of events, each by read_sun_event, in the order given
// (repeats kept); no empty list or item.
std::vector<NamedSunEvent> read_sun_event_list(std::string_view list);

}  // namespace velmorand
