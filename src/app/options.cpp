#include "app/options.hpp"

#include <getopt.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "app/configuration.hpp"
#include "app/option_table.hpp"
#include "app/option_values.hpp"
#include "console/console.hpp"
#include "text/shown_value.hpp"

namespace velmorand {

const char* const usage_line =
    "usage: velmorand [--help | --version]\n"
    "       velmorand [--events=greenwich|observer] [--sight]\n"
    "       velmorand --lat=A --lon=A [--date=Y-M-D] [--time=H:M[:S]] [--tdt | --now]\n"
    "                 [--delta-t=S] [--zone=H | --zone=local] [--dst] [--screens=LIST]\n"
    "                 [--format=text|json|csv] [--days=N [--chart=FILE]]\n"
    "                 [--events=greenwich|observer]\n"
    "                 [--sight [--hs=D:M] [--limb=lower|upper] [--index-error=MIN]\n"
    "                  [--eye=M] [--horizon=sea|artificial|NM] [--temperature=C]\n"
    "                  [--pressure=MB]] [--config=FILE | --no-config]\n"
    "       velmorand --fix=FILE --lat=A --lon=A [--fix-time=H:M:S] [--course=DEG]\n"
    "                 [--speed=KN] [--delta-t=S] [--format=text|json] [--plot=FILE]\n"
    "                 [--noon [--zone=H | --zone=local] [--dst] [--limb=lower|upper]\n"
    "                  [--index-error=MIN] [--eye=M] [--horizon=sea|artificial|NM]\n"
    "                  [--temperature=C] [--pressure=MB]]\n"
    "       velmorand --noon --lat=A --lon=A [--date=Y-M-D] [--time=H:M[:S] | --now]\n"
    "                 [--course=DEG] [--speed=KN] [--delta-t=S] [--zone=H | --zone=local]\n"
    "                 [--dst] [--format=text|json] [--limb=lower|upper] ...\n"
    "       velmorand --next=EVENTS | --poll [--lat=A --lon=A] [--date=Y-M-D]\n"
    "                 [--time=H:M[:S]] [--delta-t=S]\n"
    "                 [--zone=H [--dst] | --zone=local] [--format=text|json]\n"
    "                 [--config=FILE | --no-config]\n"
    "       velmorand --wait=EVENT[+-OFFSET] [--late=S] [--run-late]\n"
    "                 [--not-before=HH:MM] [--not-after=HH:MM] [--lat=A --lon=A]\n"
    "                 [--delta-t=S] [--zone=H [--dst] | --zone=local]\n"
    "                 [--config=FILE | --no-config]";

namespace {

// The help text before the list of options, and after it.
constexpr const char* help_intro =
    "velmorand: an almanac for the Sun at a text console.\n"
    "Without options it asks for a date, a time on UT1 or TDT, Delta T, the\n"
    "latitude, the longitude, the time zone and daylight saving, then shows three\n"
    "screens: the time scales and the Sun's apparent place, the data of a sun\n"
    "sight, and the meridian passage, sunrise, sunset and twilights of the day.\n"
    "The answers may be piped in, one per line, in the order of the prompts;\n"
    "an empty line keeps the default.\n"
    "\n"
    "With the observation options it computes one pass (or a table of days)\n"
    "without asking, and writes the screens, JSON or CSV to standard output.\n"
    "With --fix it works the running fix of a log of sights of the Sun, and\n"
    "with --noon the time of the coming noon at the moving DR.\n"
    "For scripts, --next gives the next sunrise, sunset, twilight or transit,\n"
    "--wait sleeps until one, and --poll says whether it is day or night.\n"
    "A run from options first reads its settings (lat = 51:28.6N, ...) from\n"
    "$XDG_CONFIG_HOME/velmorand/config (~/.config/velmorand/config) when it\n"
    "exists; the dialog never reads it.\n"
    "\n";

constexpr const char* help_outro =
    "\n"
    "Examples:\n"
    "  velmorand --lat=40:43N --lon=74W --zone=-5 --date=2026-06-22 --screens=3\n"
    "  velmorand --lat=51:28.6N --lon=0 --date=2026-03-01 --days=31\n"
    "  velmorand --lat=70N --lon=19E --date=2026-01-01 --days=365 --chart=year.svg\n"
    "  velmorand --lat=-33.87 --lon=151.2 --zone=10 --format=json | jq '.day.events[0].zone_time'\n"
    "  velmorand --fix=day.csv --lat=38:10N --lon=50:20W --plot=day.svg --noon --eye=3\n"
    "  velmorand --lat=51:28.6N --lon=0 --next=rise,set\n"
    "  velmorand --lat=51:28.6N --lon=0 --wait=set-00:30 && lights-on\n"
    "\n"
    "Exit status: 0 when the user quits, or the input ends at the do-again\n"
    "wait, and after a pass or table from options, --next, --poll and a wait\n"
    "that ends on time; 1 when the input ends anywhere else or the output\n"
    "cannot be written; 2 for an unknown option, a value that fails its check,\n"
    "a bad line of the configuration file, a bad log of sights or no fix; 3\n"
    "when an event of --next or --wait does not occur within 367 days, a wait\n"
    "woke more than --late seconds after its target, or --noon finds no\n"
    "transit at the moving DR.\n"
    "\n"
    "See velmorand(1).\n";

CommandLineAction refuse(const std::string& line) {
  CommandLineAction a;
  a.kind = CommandLineAction::Kind::refuse;
  a.err = "velmorand: " + line + "\n";
  a.status = 2;
  return a;
}

// An option and its value as given.
struct GivenOption {
  const OptionRow* row;
  std::string value;
};

// Reads one option's value into `read` and marks it given, `from` after its
// "--name=value" (" (FILE:LINE)" for the configuration file's). Empty, or the
// refusal line (without "velmorand: ").
std::string read_option(const OptionRow& row, std::string_view value, const std::string& from,
                        OptionsRead& read) {
  const std::string named = "--" + std::string(row.name) + "=" + shown_value(value);
  try {
    row.read(value, read);
  } catch (const OptionRefusal& refusal) {
    return named + ": " + refusal.check;
  }
  read.given_as[static_cast<std::size_t>(row.id)] =
      (row.takes_value ? named : "--" + std::string(row.name)) + from;
  if (row.sextant_fields != nullptr) {
    std::erase(read.sextant_order, row.id);
    read.sextant_order.push_back(row.id);
  }
  return "";
}

// The option of a configuration file's entry: its name exactly (no
// abbreviation), of a role the file may hold.
const OptionRow* option_named(std::string_view name) {
  for (const OptionRow& row : option_table())
    if (row.name == name) return &row;
  return nullptr;
}

// The flags' values in the configuration file: the flag given, or not.
constexpr std::string_view flag_given = "yes";
constexpr std::string_view flag_not_given = "no";

// Reads the file's entries into a fresh OptionsRead, then the command line's
// options over them, into `read`. Empty, or the refusal line of the first
// entry that fails: "FILE:LINE: check".
std::string read_entries_under(const Configuration& file, const std::vector<GivenOption>& given,
                               OptionsRead& read) {
  OptionsRead merged;
  for (const ConfigurationEntry& entry : file.entries) {
    const auto refused = [&](const std::string& check) {
      return configuration_refusal(file.file, entry.line, check);
    };
    const OptionRow* row = option_named(entry.name);
    const std::string name = "--" + shown_value(entry.name);
    if (row == nullptr) return refused(name + ": unknown option");
    if (!allowed_in_configuration(row->role))
      return refused(name + ": not in a configuration file (give it on the command line)");
    const std::string from = " (" + configuration_line(file.file, entry.line) + ")";
    if (!row->takes_value) {
      if (entry.value == flag_not_given) continue;
      if (entry.value != flag_given)
        return refused(name + "=" + shown_value(entry.value) + ": a flag is yes or no, as " +
                       std::string(row->name) + " = yes");
    }
    const std::string check = read_option(*row, row->takes_value ? entry.value : "", from, merged);
    if (!check.empty()) return refused(check);
  }
  for (const GivenOption& option : given) read_option(*option.row, option.value, "", merged);
  read = std::move(merged);
  return "";
}

// The configuration file of a run from options: --config's, none with
// --no-config (or with both, which a rule refuses), else the default file's
// when there is one; its entries under the command line's options, into
// `read`. Empty, or the refusal line.
std::string read_configuration_under(const std::vector<GivenOption>& given,
                                     const ConfigurationSource& source, OptionsRead& read) {
  if (read.given(OptionId::no_config)) return "";
  const bool named = read.given(OptionId::config);
  const std::string path = named ? read.configuration_file : source.default_path;
  if (path.empty()) return "";
  const ConfigurationReading reading = source.read(path, named);
  if (!reading.refusal.empty()) return reading.refusal;
  if (!reading.configuration) return "";  // no default file
  return read_entries_under(*reading.configuration, given, read);
}

}  // namespace

CommandLineAction action_for_arguments(const std::vector<std::string>& arguments,
                                       const ConfigurationSource& configuration) {
  std::vector<std::string> texts;
  texts.reserve(arguments.size() + 1);
  texts.emplace_back("velmorand");
  texts.insert(texts.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& t : texts) argv.push_back(t.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(texts.size());

  // getopt_long's long options from the table; each option's code is
  // first_code plus its place in the table.
  constexpr int first_code = 256;
  std::vector<struct option> long_options;
  for (const OptionRow& row : option_table())
    long_options.push_back({row.name.data(), row.takes_value ? required_argument : no_argument,
                            nullptr, first_code + static_cast<int>(row.id)});
  long_options.push_back({nullptr, 0, nullptr, 0});

  OptionsRead read;
  // The options of the command line as given, each read already: read again
  // over the configuration file's.
  std::vector<GivenOption> given;
  bool computing = false;
  optind = 0;  // a fresh scan (glibc)
  opterr = 0;  // the refusals are written here, one line each
  for (;;) {
    int index = -1;
    const int code = getopt_long(argc, argv.data(), "+:", long_options.data(), &index);
    if (code == -1) break;
    // The argument as typed and the value, as a refusal line shows them.
    const std::string typed =
        optind - 1 < argc ? shown_value(texts[static_cast<std::size_t>(optind - 1)]) : "";
    if (code == ':') return refuse(typed + ": needs a value (" + typed + "=...)");
    if (code == '?') {
      if (optopt >= first_code)
        return refuse("--" +
                      std::string(option_row(static_cast<OptionId>(optopt - first_code)).name) +
                      ": takes no value");
      if (optopt != 0)
        return refuse("-" + shown_value(std::string(1, static_cast<char>(optopt))) +
                      ": unknown option");
      return refuse(typed + ": unknown option");
    }
    const OptionRow& row = option_row(static_cast<OptionId>(code - first_code));
    const std::string_view value = optarg != nullptr ? optarg : "";
    if (runs_without_dialog(row.role)) computing = true;
    if (const std::string check = read_option(row, value, "", read); !check.empty())
      return refuse(check);
    given.push_back({&row, std::string(value)});
  }
  if (optind < argc)
    return refuse(shown_value(texts[static_cast<std::size_t>(optind)]) +
                  ": not an option (the options are --name=value)");

  CommandLineAction action;
  if (read.first_print == OptionId::help) {
    action.kind = CommandLineAction::Kind::print;
    action.out = std::string(usage_line) + "\n\n" + help_intro + options_help() + help_outro;
    return action;
  }
  if (read.first_print == OptionId::version) {
    action.kind = CommandLineAction::Kind::print;
    action.out = "velmorand " VELMORAND_VERSION "\n";
    return action;
  }
  // A run from options reads the configuration file first, then the command
  // line again over it.
  if (computing) {
    const std::string refusal = read_configuration_under(given, configuration, read);
    if (!refusal.empty()) return refuse(refusal);
  }
  action.settings.sextant_sight = read.sextant_sight;
  // The dialog keeps the screens' method (greenwich) unless --events says
  // otherwise, so that its screens and pipe mode stay as they are; a run
  // from options finds the events at the observer, the observer's own
  // sunrise, unless --events=greenwich.
  action.settings.pass.event_method =
      read.event_method.value_or(computing ? EventMethod::observer : EventMethod::greenwich);
  if (!computing) return action;  // the dialog, with the settings

  for (const OptionRule& rule : option_rules())
    if (const std::string line = rule.refusal(read); !line.empty()) return refuse(line);
  action.request = std::move(read.request);
  action.kind = CommandLineAction::Kind::compute;
  return action;
}

int write_output(const std::string& text, std::FILE* out, std::FILE* err) {
  errno = 0;
  const bool written = std::fputs(text.c_str(), out) >= 0 && std::fflush(out) == 0;
  if (written) return 0;
  const std::string message = write_error_message(errno);
  if (!message.empty()) std::fprintf(err, "%s\n", message.c_str());
  return 1;
}

int carry_out(const CommandLineAction& action, std::FILE* out, std::FILE* err) {
  if (action.kind == CommandLineAction::Kind::refuse) {
    std::fputs(action.err.c_str(), err);
    std::fflush(err);
    return action.status;
  }
  return write_output(action.out, out, err) == 0 ? action.status : 1;
}

}  // namespace velmorand
