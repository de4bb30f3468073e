#pragma once
// A run without the dialog: one pass, or a table of days, from the options.

#include <cstdio>
#include <ctime>

#include "app/options.hpp"
#include "timescales/julian_day.hpp"

namespace velmorand {

// The dialog's answers of the options' first day: the date and clock (--now:
// the UTC of `now`; else --date or `today`, --time or 12:00:00), the time
// scale, the place, the zone given or --zone=local's offset at that date and
// clock taken as UTC, daylight saving, the sextant sight's answers. Delta T
// and the zone default are left to the pass (offer_delta_t, offer_zone).
// Nothing when --zone=local finds TZ naming no zone (time_zone_refusal) or no
// offset for that instant (message in `refusal`).
struct FirstAnswers {
  bool ok = false;
  DialogAnswers answers;
  std::string refusal;  // the status-2 line when not ok
};
FirstAnswers first_answers(const OptionRequest& request, std::time_t now,
                           const CalendarDate& today);

// The calendar day after the answers' date (the calendar's next_day, day 0
// of a month followed by day 1): the next day of a table.
void next_day(DialogAnswers& answers);

// The passes of the options, in order, each as the dialog's pass with the
// same answers computes it, and their output: the screens, JSON or CSV of
// one pass, or the table of --days with what each pass carries to the next;
// the chart of --chart written to its file (ChartFile: replaced only when the
// run succeeds), or with --chart=- to `out` in place of the table. With
// --zone=local a table's day takes TZ's offset at its local noon
// (local_noon_offset_hours) as its zone, which its pass uses; the text table
// writes a line (table_zone_change) before each day whose zone differs from
// the day before. Returns the exit status: 0; 1 when the output or the chart
// cannot be written (the message on `err`, none for a closed pipe); 2 when TZ
// names no zone or a day has no local offset within the zone's check, or a
// chart's file that is `out`'s own, refused before anything is written.
int run_from_options(const OptionRequest& request, const RunSettings& settings, std::time_t now,
                     const CalendarDate& today, std::FILE* out, std::FILE* err);

}  // namespace velmorand
