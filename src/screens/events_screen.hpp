#pragma once
// Screen 3: the meridian passage, the rise, set and twilight lines, the length
// of daylight and the time offset.

#include <string_view>

#include "navigation/almanac.hpp"
#include "text/screen.hpp"

namespace velmorand {

// ", GMT" at longitude 0 in zone 0, ", LOCAL TIME" otherwise.
std::string_view place_text(double longitude_deg, double zone_hours);

// Date, latitude, longitude, zone, and the meridian-passage heading.
void write_events_header(Screen& screen, const PassResult& pass);
// EQT at 0 h and 12 h, E-T, TRAN with the place text (and its day mark and
// day when the passage's transit_day is not the entered date), and the
// rise-set heading.
void write_passage_lines(Screen& screen, const MeridianPassage& passage, std::string_view place);
// One event's line: label, day mark, zone time, azimuth, name, word, place and
// day, or the always-above/below text (NOT THIS DAY for an event that crosses
// only the other way on the date), name and word.
void write_event_line(Screen& screen, const EventResult& event, std::string_view place);
// DUR, T-O and the note on the precision of the times.
void write_events_closing(Screen& screen, const PassResult& pass);

}  // namespace velmorand
