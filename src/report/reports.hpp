#pragma once
// The pieces of the formats' writers (formats.hpp): the screens' text, the
// table of days in text, JSON and CSV. Each returns its text; nothing is
// written here.

#include <string>

#include "navigation/almanac.hpp"
#include "report/formats.hpp"

namespace velmorand {

// The lines of the chosen screens, each as the dialog's pass writes it
// (write_screen1, 2, 3) without the clearing and the foot prompt, one empty
// line between two screens. With the pass's sextant sight its screen
// (write_sight_screen) follows screen 2 whenever screen 2 is chosen.
std::string screens_text(const PassResult& pass, const ScreenChoice& screens);

// The table of days in text. The heading: place, zone, daylight saving and the
// event method, then the column heads; one line per day (at most 132 columns):
// the date, the weekday, TRAN with the altitude and side, the eight events with
// their azimuths, DUR; times to the minute, rounded from the seconds screen 3
// shows, with its day marks f and p (before TRAN too, for a transit of a
// neighbouring day) and '*' after the cell of an unsettled event; the legend
// of the marks follows the days.
std::string table_heading(const PassResult& first, EventMethod method);
std::string table_row(const PassResult& pass);
std::string table_legend(EventMethod method);

// The line of a table that goes before the row of a day whose zone in force
// differs from the day before (--zone=local across a change of daylight
// saving): " ZONE UT  1.0 FROM 2026-03-29", the zone as the heading writes it.
// table_zone_legend explains it, after table_legend.
std::string table_zone_change(const PassResult& day);
std::string table_zone_legend();

// JSON of one pass: input, the groups of the chosen screens (time, earth,
// sun for screen 1; sight for 2, with the pass's sextant sight the group
// sextant after it; day for 3), as one object with a final line end.
std::string pass_json(const PassResult& pass, const ScreenChoice& screens, EventMethod method);

// JSON of a table, written a day at a time: days_json_head (the input of the
// first day and the opening of "days"), days_json_day for each day (date,
// weekday, zone_in_force_h: the zone in force of that day's pass, then its day
// group; the first with first = true; with the pass's sextant sight the group
// sextant after its day group), days_json_tail.
std::string days_json_head(const PassResult& first, EventMethod method);
std::string days_json_day(const PassResult& pass, EventMethod method, bool first);
std::string days_json_tail();

// CSV (RFC 4180, CRLF line ends): the header row and one row per day (the
// date, the weekday, zone_in_force_h: the zone in force of the day's pass,
// then the transit, the eight events and the daylight). With
// `sextant` the header ends with the sextant sight's columns (the names of the
// JSON's sextant group, in its order), and a row of a pass with a sextant
// sight ends with their values.
std::string csv_header(bool sextant = false);
std::string csv_row(const PassResult& pass, EventMethod method);

}  // namespace velmorand
