#pragma once
// The command line's options, declared once: each option's name, its value's
// grammar and check, what it does to the kind of run, its help lines, and the
// rules between options (exclusions and requirements), in the order they are
// checked. The parser (options.cpp), the help text and the tests walk these
// tables.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.hpp"

namespace velmorand {

// Every option, in the order of the table (and of the help text).
enum class OptionId {
  help,
  version,
  date,
  time,
  tdt,
  now,
  delta_t,
  lat,
  lon,
  zone,
  dst,
  screens,
  format,
  days,
  chart,
  events,
  sight,
  hs,
  limb,
  index_error,
  eye,
  horizon,
  temperature,
  pressure,
  // The fix from sun sights.
  fix,
  noon,
  fix_time,
  course,
  speed,
  plot,
  // The modes for scripts and the wait's values.
  next,
  wait,
  poll,
  late,
  run_late,
  not_before,
  not_after,
  // Where the settings of a run from options come from.
  config,
  no_config,
};
inline constexpr std::size_t option_count = static_cast<std::size_t>(OptionId::no_config) + 1;

// What an option given makes of the run.
enum class OptionRole {
  print,    // --help, --version: a text on standard output, and the end
  setting,  // --events, --sight: the dialog takes them too
  compute,  // one pass or a table without the dialog
  // A run of its own kind without the dialog, in place of a pass (RunMode);
  // never from the configuration file.
  mode,
  // --config, --no-config: which configuration file a run without the
  // dialog reads; never from the file itself.
  configuration,
};

// The kinds of run that options of the role `mode` ask for in place of a pass
// or a table. The options of one mode may be given together; two modes may
// not, and a mode takes none of the pass's own options (--days, --screens,
// --chart, --sight).
enum class RunMode {
  pass,  // a pass or a table of days: every option but those of a mode
  fix,   // --fix and --noon: the fix from sun sights, the noon at the moving DR
  next,  // --next: the next occurrences of events
  wait,  // --wait: a sleep until an event
  poll,  // --poll: the sky's state at an instant
};

// Whether an option of this role runs without the dialog.
constexpr bool runs_without_dialog(OptionRole role) {
  return role != OptionRole::print && role != OptionRole::setting;
}

// Whether the configuration file may hold an option of this role: the
// settings of a run, not what the run does, nor the command line's own
// matters.
constexpr bool allowed_in_configuration(OptionRole role) {
  return role == OptionRole::setting || role == OptionRole::compute;
}

// The options of a command line as they are read: the request they make, and
// which were given as what.
struct OptionsRead {
  OptionRequest request;
  bool sextant_sight = false;               // --sight
  std::optional<EventMethod> event_method;  // --events, as given
  std::optional<OptionId> first_print;      // --help or --version, the first given
  // "--name=value" (the value as shown_value shows it) or "--name" for an
  // option that takes none, of each option given, the last of each; empty
  // when it was not given. An option from the configuration file (and not
  // from the command line) has its file and line after it:
  // "--lat=95N (/home/u/.config/velmorand/config:3)".
  std::array<std::string, option_count> given_as;
  // The sextant sight's options in the order given, the last of each kept.
  std::vector<OptionId> sextant_order;
  std::string configuration_file;  // --config

  bool given(OptionId id) const { return !given_as[static_cast<std::size_t>(id)].empty(); }
  const std::string& as_given(OptionId id) const { return given_as[static_cast<std::size_t>(id)]; }
};

// One entry of the help text: the option as written and its explanation.
struct OptionHelp {
  std::string_view synopsis;  // "--date=Y-M-D"
  std::string_view text;      // the explanation's lines, joined by '\n'
};

struct OptionRow {
  OptionId id;
  std::string_view name;  // without the dashes
  bool takes_value;
  OptionRole role;
  // The value's grammar and check: sets what the option gives in `into`, or
  // throws OptionRefusal with the check's text.
  void (*read)(std::string_view value, OptionsRead& into);
  // The help entries (one, or two where an option has two forms).
  std::array<OptionHelp, 2> help;
  // For the sextant sight's options: copies the option's own fields of the
  // sight group's answers, so that each is checked by the group's check on
  // the first defaults (sextant_sight_refusal).
  void (*sextant_fields)(const SextantSightAnswers& from, SextantSightAnswers& to) = nullptr;
  // The kind of run an option of the role `mode` asks for.
  RunMode mode = RunMode::pass;
};

// The options, in order.
std::span<const OptionRow> option_table();
const OptionRow& option_row(OptionId id);

// A rule between options: the refusal line (without "velmorand: ") when the
// options read break it, else empty.
struct OptionRule {
  std::string (*refusal)(const OptionsRead& read);
};

// The rules of a run without the dialog, in the order they are checked.
std::span<const OptionRule> option_rules();

// The help text's list of options: each entry "  " and its synopsis, the
// explanation from column 21 (after a blank when the synopsis reaches it),
// its further lines indented to that column.
std::string options_help();

}  // namespace velmorand
