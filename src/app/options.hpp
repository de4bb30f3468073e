#pragma once
// The command line: no argument runs the almanac's dialog; --help and
// --version print a text and end; the observation options run one pass (or a
// table of days) without the dialog; anything else is refused.

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/configuration.hpp"
#include "app/dialog_answers.hpp"
#include "app/fix_request.hpp"
#include "app/option_values.hpp"
#include "app/pass.hpp"
#include "app/sun_times_request.hpp"
#include "navigation/almanac.hpp"
#include "report/formats.hpp"
#include "timescales/julian_day.hpp"
#include "timescales/time_arguments.hpp"

namespace velmorand {

// The observation options of a run without the dialog, each checked as the
// dialog checks its group. What is not given is filled in by run_from_options
// (today's date, 12:00:00, the dialog's defaults of Delta T and zone).
struct OptionRequest {
  std::optional<CalendarDate> date;               // --date
  std::optional<ClockTime> time;                  // --time
  bool tdt = false;                               // --tdt: the time is on TDT
  bool now = false;                               // --now: the system clock's UTC, as UT1
  std::optional<double> delta_t_seconds;          // --delta-t
  AngleAnswer latitude;                           // --lat
  AngleAnswer longitude;                          // --lon
  std::optional<double> zone_entry;               // --zone=H, hours east of Greenwich
  bool zone_local = false;                        // --zone=local
  bool dst = false;                               // --dst
  std::array<bool, 3> screens{true, true, true};  // --screens: screens 1, 2 and 3
  OutputFormat format = OutputFormat::text;       // --format
  int days = 0;                                   // --days, 0 without it
  std::string chart_file;                         // --chart, empty without it
  // --hs, --limb, --index-error, --eye, --horizon, --temperature and
  // --pressure as the sight group's answers (only with --sight); what is not
  // given keeps the dialog's first default.
  SextantSightAnswers sight;
  // --fix, --noon, --fix-time, --course, --speed and --plot: the fix from
  // sun sights, run by run_fix (fix_run.hpp) in place of a pass.
  FixRequest fix;
  // --next, --wait, --poll and the wait's values; mode none for a pass or a
  // table.
  SunTimesRequest sun_times;
};

// Where a run from options finds its configuration file.
struct ConfigurationSource {
  // The file read when neither --config nor --no-config is given (main:
  // default_configuration_path of XDG_CONFIG_HOME and HOME); empty for none.
  std::string default_path;
  // Reads a file: read_configuration_file, or a test's own.
  ConfigurationReading (*read)(const std::string& path, bool given) = read_configuration_file;
};

// What main does with its arguments.
struct CommandLineAction {
  // run: the dialog; print: out to standard output; refuse: err to standard
  // error; compute: a pass or a table from `request`.
  enum class Kind { run, print, refuse, compute };
  Kind kind = Kind::run;
  std::string out;        // text for standard output (print)
  std::string err;        // one line for standard error (refuse)
  int status = 0;         // exit status of print and refuse
  RunSettings settings;   // --events and --sight, for the dialog and for compute alike
  OptionRequest request;  // compute
};

// The usage line, as --help shows it.
extern const char* const usage_line;

// The action for the program's arguments (argv without the program's name),
// parsed by getopt_long: long options only, "--name=value" or "--name value",
// unambiguous abbreviations, "--" ends the options and no other argument is
// taken. --help or --version (the first of them) prints the usage text or
// "velmorand " and the build's version, status 0, once every option parsed.
// No option at all, or only --events and --sight, runs the dialog. Any other
// option computes without the dialog. The event method is --events's; without
// it, observer for a run that computes and greenwich (the screens' method)
// for the dialog. The sextant's options (--hs, --limb,
// --index-error, --eye, --horizon, --temperature, --pressure) need --sight
// and are checked together by the dialog's sextant_sight_check. A value that fails its check, an
// unknown option, a missing value or --lat or --lon, an argument that is no
// option, or two options that exclude each other refuse with status 2 and one
// line "velmorand: <option>=<value>: <check>" on standard error, the value
// (or the argument) shown by shown_value: control bytes, bytes outside UTF-8
// and the backslash escaped, cut after 64 characters. Values are read by the
// scanners of text/value_forms.hpp and text/number_grammar.hpp, in time
// linear in their length, whatever their bytes.
//
// A run without the dialog (any option but --help, --version, --events and
// --sight) first reads a configuration file: --config's, none with
// --no-config, else `configuration`'s default file when there is one. Its
// entries are read as the command line's options are, each "name = value" as
// "--name=value" and "name = yes" as "--name" ("name = no": not given), and
// the command line's options are then read again over them, so that an
// option given on both replaces the file's. An entry that names no option,
// one of --help, --version, --next, --wait, --poll, --config and
// --no-config, a flag's value other than yes or no, or a value that fails its
// check is refused with status 2: "velmorand: FILE:LINE: --lat=95N: latitude
// must be 0 to 90 degrees". A refusal by a rule between options names an
// option from the file with its file and line after it.
CommandLineAction action_for_arguments(const std::vector<std::string>& arguments,
                                       const ConfigurationSource& configuration = {});

// Writes a print or refuse action's text to `out` or `err` and returns its
// status. When the text cannot be written the status is 1, with the line
// "velmorand: write error: <reason>" on `err`, except for a closed pipe
// (EPIPE), which ends quietly.
int carry_out(const CommandLineAction& action, std::FILE* out, std::FILE* err);

// Writes `text` to `out` and flushes it; 0, or 1 with the write error's line
// on `err` (none for a closed pipe).
int write_output(const std::string& text, std::FILE* out, std::FILE* err);

}  // namespace velmorand
