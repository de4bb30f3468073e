#pragma once
// The log of sights of --fix: CSV (RFC 4180) with a header row naming its
// columns in any order, read into the sights of a running fix, each line
// checked as the options and the dialog check the same values.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "navigation/running_fix.hpp"

namespace velmorand {

// The most sights a log may hold: far more than a day's sights, few enough
// that the fix's ten solutions stay a fraction of a second.
inline constexpr std::size_t most_logged_sights = 1000;

// The log as read: the sights in the log's order and the line each begins
// on, or the refusal of the first line that fails.
struct SightLogReading {
  std::vector<LoggedSight> sights;
  std::vector<int> lines;  // the log's line (from 1) of each sight
  // "line 3: hs=95:00: hs degrees must be a whole number 0 to 90" when a
  // line fails, else empty.
  std::string refusal;
};

// The columns: date (Y-M-D), time (UT1, H:M or H:M:S) and hs (D:M or decimal
// degrees), which every log needs, and limb (lower or upper), index_error
// (minutes), eye (metres), horizon (sea, artificial or nautical miles),
// temperature (Celsius), pressure (millibars), course (degrees true, 0 to
// 360) and speed (knots), each read by the reader of the option of the same
// name (option_values.hpp) and the sextant's by the sight group's check. A
// column's name may be in either case. A field left empty in an optional
// column keeps its default: section 9's entries for the sextant's, none for
// course and speed (the run's default then applies).
//
// Refused, with the line and the check (the log's first line is 1; a record
// is numbered by the line it begins on): an empty log or one without a line
// of sights; a column named twice, an unknown one or a missing date, time or
// hs (the header's line); a line with more or fewer fields than the header;
// an empty date, time or hs; a value that fails its check, or an altitude
// above 90 degrees (above 180 with an artificial horizon); a sight earlier
// than the one before; quotes that break RFC 4180 (a quote inside an
// unquoted field, text after a closing quote, a quoted field not closed);
// fewer than two sights ("a fix needs two sights", on the line of the one
// sight); more than most_logged_sights. Blank lines are skipped; blanks and
// tabs around an unquoted field are not part of it; a UTF-8 byte order mark
// before the header is dropped; lines may end in LF, CRLF or CR.
// Method: the fields by libcsv in its strict mode, fed a line at a time so
// that each record's first line is known.
SightLogReading read_sight_log(std::string_view text);

}  // namespace velmorand
