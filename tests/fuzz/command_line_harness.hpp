#pragma once
// The command line's fuzz harness, shared by the fuzz target and the suite's
// replay of its inputs: bytes made into arguments, run as the program runs
// them with its outputs in memory, and the invariants of the result checked.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmorand::test {

// The arguments the bytes stand for: the pieces between NUL bytes (a NUL at
// the very end ends the last piece and starts none). Line ends and every
// other byte stay inside the arguments.
std::vector<std::string> arguments_of(std::string_view bytes);

// Days beyond this many are only parsed: the table would cost time, not
// reach more code.
constexpr int harness_days = 64;

// Lists of --next with more events than this are only parsed: each event of
// a list is one more search of up to a year.
constexpr std::size_t harness_events = 8;

// Runs `arguments` as the program's main does, minus the dialog (which the
// dialog's fuzz target covers): action_for_arguments, then carry_out,
// run_from_options, run_sun_times or run_fix, with standard output and
// standard error in memory, the date and clock fixed at 2004-09-30 12:00 UTC
// (a wait's sleep moves the clock to its target at once), --chart's file put
// in `scratch_folder` (emptied afterwards), and every --config=FILE read as
// one fixed configuration (lat, lon and zone), no default file. A run of
// --fix or --noon goes to run_fix: the log is the text of --fix's value after
// its first line end, written to a file of `scratch_folder` (or given as
// standard input when "-" stands before the line end), the sheet of --plot
// put there too. What the result breaks, or empty: the status is 0, 1, 2 or
// 3; 2 (and 1) means exactly one line on standard error and nothing on
// standard output when nothing was computed; 0 means something on standard
// output and nothing on standard error, except for a wait: nothing on
// standard output and its one waiting line; 3 (--next, --wait, --fix or
// --noon) means lines of the program on standard error, and for --fix and
// --noon nothing on standard output.
std::string command_line_fault(const std::vector<std::string>& arguments,
                               const std::string& scratch_folder);

}  // namespace velmorand::test
