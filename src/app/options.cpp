#include "app/options.hpp"

#include <cerrno>
#include <string>

#include "console/console.hpp"

namespace velmorand {

const char* const usage_line = "usage: velmorand [--help | --version]";

namespace {

constexpr const char* help_text =
    "velmorand: an almanac for the Sun at a text console.\n"
    "It asks for a date, a time on UT1 or TDT, Delta T, the latitude, the\n"
    "longitude, the time zone and daylight saving, then shows three screens:\n"
    "the time scales and the Sun's apparent place, the data of a sun sight, and\n"
    "the meridian passage, sunrise, sunset and twilights of the day.\n"
    "\n"
    "The answers may be piped in, one per line, in the order of the prompts;\n"
    "an empty line keeps the default.\n"
    "\n"
    "  --help      show this text and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "Exit status: 0 when the user quits, or the input ends at the do-again\n"
    "wait; 1 when the input ends anywhere else or the output cannot be\n"
    "written; 2 for an unknown option.\n"
    "\n"
    "See velmorand(1).\n";

}  // namespace

CommandLineAction action_for_arguments(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments)
    if (argument != "--help" && argument != "--version")
      return {CommandLineAction::Kind::refuse, "",
              "velmorand: unknown option '" + argument + "'\n" + usage_line + "\n", 2};
  if (arguments.empty()) return {};
  if (arguments.front() == "--help")
    return {CommandLineAction::Kind::print, std::string(usage_line) + "\n\n" + help_text, "", 0};
  return {CommandLineAction::Kind::print, "velmorand " VELMORAND_VERSION "\n", "", 0};
}

bool sight_argument_only(const std::vector<std::string>& arguments) {
  return arguments.size() == 1 && arguments.front() == "--sight";
}

int carry_out(const CommandLineAction& action, std::FILE* out, std::FILE* err) {
  if (action.kind == CommandLineAction::Kind::refuse) {
    std::fputs(action.err.c_str(), err);
    std::fflush(err);
    return action.status;
  }
  errno = 0;
  const bool written = std::fputs(action.out.c_str(), out) >= 0 && std::fflush(out) == 0;
  if (written) return action.status;
  const std::string message = write_error_message(errno);
  if (!message.empty()) std::fprintf(err, "%s\n", message.c_str());
  return 1;
}

}  // namespace velmorand
