#include "app/options.hpp"

#include <getopt.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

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
    "                  [--pressure=MB]]\n"
    "       velmorand --fix=FILE --lat=A --lon=A [--fix-time=H:M:S] [--course=DEG]\n"
    "                 [--speed=KN] [--delta-t=S] [--format=text|json] [--plot=FILE]\n"
    "                 [--noon [--zone=H | --zone=local] [--dst] [--limb=lower|upper]\n"
    "                  [--index-error=MIN] [--eye=M] [--horizon=sea|artificial|NM]\n"
    "                  [--temperature=C] [--pressure=MB]]\n"
    "       velmorand --noon --lat=A --lon=A [--date=Y-M-D] [--time=H:M[:S] | --now]\n"
    "                 [--course=DEG] [--speed=KN] [--delta-t=S] [--zone=H | --zone=local]\n"
    "                 [--dst] [--format=text|json] [--limb=lower|upper] ...";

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
    "\n";

constexpr const char* help_outro =
    "\n"
    "Examples:\n"
    "  velmorand --lat=40:43N --lon=74W --zone=-5 --date=2026-06-22 --screens=3\n"
    "  velmorand --lat=51:28.6N --lon=0 --date=2026-03-01 --days=31\n"
    "  velmorand --lat=70N --lon=19E --date=2026-01-01 --days=365 --chart=year.svg\n"
    "  velmorand --lat=-33.87 --lon=151.2 --zone=10 --format=json | jq '.day.events[0].zone_time'\n"
    "  velmorand --fix=day.csv --lat=38:10N --lon=50:20W --plot=day.svg --noon --eye=3\n"
    "\n"
    "Exit status: 0 when the user quits, or the input ends at the do-again\n"
    "wait, and after a pass or table from options; 1 when the input ends\n"
    "anywhere else or the output cannot be written; 2 for an unknown option\n"
    "or a value that fails its check, a bad log of sights or no fix; 3 when\n"
    "--noon finds no transit at the moving DR.\n"
    "\n"
    "See velmorand(1).\n";

CommandLineAction refuse(const std::string& line) {
  CommandLineAction a;
  a.kind = CommandLineAction::Kind::refuse;
  a.err = "velmorand: " + line + "\n";
  a.status = 2;
  return a;
}

}  // namespace

CommandLineAction action_for_arguments(const std::vector<std::string>& arguments) {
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
  for (const OptionSpec& spec : option_table())
    long_options.push_back({spec.name.data(), spec.takes_value ? required_argument : no_argument,
                            nullptr, first_code + static_cast<int>(spec.id)});
  long_options.push_back({nullptr, 0, nullptr, 0});

  OptionsRead read;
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
                      std::string(option_spec(static_cast<OptionId>(optopt - first_code)).name) +
                      ": takes no value");
      if (optopt != 0)
        return refuse("-" + shown_value(std::string(1, static_cast<char>(optopt))) +
                      ": unknown option");
      return refuse(typed + ": unknown option");
    }
    const OptionSpec& spec = option_spec(static_cast<OptionId>(code - first_code));
    const std::string_view value = optarg != nullptr ? optarg : "";
    const std::string named = "--" + std::string(spec.name) + "=" + shown_value(value);
    if (spec.role == OptionRole::compute || spec.role == OptionRole::mode) computing = true;
    try {
      spec.read(value, read);
    } catch (const OptionRefusal& refusal) {
      return refuse(named + ": " + refusal.check);
    }
    read.given_as[static_cast<std::size_t>(spec.id)] =
        spec.takes_value ? named : "--" + std::string(spec.name);
    if (spec.sextant_fields != nullptr) {
      std::erase(read.sextant_order, spec.id);
      read.sextant_order.push_back(spec.id);
    }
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
