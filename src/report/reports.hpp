#pragma once
// The writers of a run without the dialog: the screens' text, the table of
// days in text, JSON and CSV. Each returns its text; nothing is written here.

#include <array>
#include <string>

#include "navigation/almanac.hpp"

namespace velmorand {

// Which of the three screens a report holds (screens 1, 2 and 3).
using ScreenChoice = std::array<bool, 3>;

// The lines of the chosen screens, each as the dialog's pass writes it
// (write_screen1, 2, 3) without the clearing and the foot prompt, one empty
// line between two screens.
std::string screens_text(const PassResult& pass, const ScreenChoice& screens);

// The table of days in text. The heading: place, zone, daylight saving and the
// event method, then the column heads; one line per day (at most 132 columns):
// the date, the weekday, TRAN with the altitude and side, the eight events with
// their azimuths, DUR; times to the minute, rounded from the seconds screen 3
// shows, with its day marks f and p; the legend of the marks follows the days.
std::string table_heading(const Observation& first, EventMethod method);
std::string table_row(const PassResult& pass);
std::string table_legend(EventMethod method);

// JSON of one pass: input, the groups of the chosen screens (time, earth,
// sun for screen 1; sight for 2; day for 3), as one object with a final line
// end.
std::string pass_json(const PassResult& pass, const ScreenChoice& screens, EventMethod method);

// JSON of a table, written a day at a time: days_json_head (the input of the
// first day and the opening of "days"), days_json_day for each day (the
// first with first = true), days_json_tail.
std::string days_json_head(const PassResult& first, EventMethod method);
std::string days_json_day(const PassResult& pass, EventMethod method, bool first);
std::string days_json_tail();

// CSV (RFC 4180, CRLF line ends): the header row and one row per day.
std::string csv_header();
std::string csv_row(const PassResult& pass, EventMethod method);

}  // namespace velmorand
