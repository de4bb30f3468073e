#pragma once
// A run of --fix and --noon: the log of sights read and checked, the running
// fix, the noon at the moving DR, and their text, JSON and plotting sheet.

#include <cstdio>
#include <ctime>
#include <string>

#include "app/options.hpp"
#include "timescales/calendar.hpp"

namespace velmorand {

// The most bytes a log may have (a day's log is a few hundred): reading stops
// there, so that a device without an end is refused, not read for ever.
inline constexpr std::size_t most_log_bytes = 1 << 20;

// The text of a log: the whole file `name`, or with "-" the whole of `in`.
// Returned: "" and the text in `text`, or the reason it cannot be read
// (strerror's text; "the log is larger than 1 MiB").
std::string read_log_text(const std::string& name, std::FILE* in, std::string& text);

// The run: with --fix the log (read_log_text, read_sight_log) and
// compute_running_fix from the DR of --lat and --lon at the first sight,
// --course and --speed where the log gives none (default 0: no run),
// --fix-time on the last sight's date, and --delta-t or the dialog's first
// offer for the first sight's year; with --noon find_moving_noon after the
// fix time from the fix, or without a log from --lat and --lon at --date and
// --time (UT1; --date alone: its 0 h of zone time; neither, or --now: `now`)
// with --course and --speed, the noon sight's entries from the sextant
// options; the zone of the transit --zone (with --dst), --zone=local's offset
// at the transit, or the dialog's rule from the longitude the search starts
// from (the fix's, or --lon), the zone the vessel keeps then. The
// screen's text or JSON goes to `out`; with --plot the sheet to its file as
// the chart's is written (ChartFile), or with --plot=- to `out` in place of
// the text.
// Returned: the exit status. 0; 1 when the output or the sheet cannot be
// written; 2 when the log cannot be read (the system's reason) or a line of
// it fails (the line and its check), no fix is to be had (the DR reaches a
// pole, the lines are parallel), TZ names no zone, or the sheet's file is
// `out`'s own; 3 when the transit is not found (a vessel keeping pace with the
// Sun). Everything but 0 writes one line on `err`, and 2 and 3 write nothing
// on `out`.
int run_fix(const OptionRequest& request, std::time_t now, const CalendarDate& today, std::FILE* in,
            std::FILE* out, std::FILE* err);

}  // namespace velmorand
