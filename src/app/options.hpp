#pragma once
// The command line: no argument runs the almanac; --help and --version print
// a text and end; anything else is refused.

#include <cstdio>
#include <string>
#include <vector>

namespace velmorand {

// What main does with its arguments.
struct CommandLineAction {
  enum class Kind { run, print, refuse };
  Kind kind = Kind::run;
  std::string out;  // text for standard output (print)
  std::string err;  // text for standard error (refuse)
  int status = 0;   // exit status of print and refuse
};

// The usage line, as --help and a refused argument show it.
extern const char* const usage_line;

// The action for the program's arguments (argv without the program's name).
// Any argument other than "--help" and "--version" is refused: the message
// "velmorand: unknown option 'X'" for the first such X and the usage line go
// to standard error, status 2. Otherwise the first argument decides: "--help"
// prints the usage text, "--version" prints "velmorand " and the build's version (5.4), both with
// status 0; no argument runs the program.
CommandLineAction action_for_arguments(const std::vector<std::string>& arguments);

// Whether the arguments are "--sight" alone: the dialog then asks the sextant
// sight as well and the pass reduces it (PassSettings::sight). Every other
// command line goes to action_for_arguments.
bool sight_argument_only(const std::vector<std::string>& arguments);

// Writes a print or refuse action's text to `out` or `err` and returns its
// status. When the text cannot be written the status is 1, with the line
// "velmorand: write error: <reason>" on `err`, except for a closed pipe
// (EPIPE), which ends quietly.
int carry_out(const CommandLineAction& action, std::FILE* out, std::FILE* err);

}  // namespace velmorand
