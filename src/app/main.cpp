// velmorand: an almanac for the Sun at a text console.

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/driver.hpp"
#include "app/options.hpp"
#include "console/posix_console.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (velmorand::sight_argument_only(arguments)) {
    velmorand::PosixConsole console;
    return velmorand::run_program(console, velmorand::read_system_date(), {.sight = true});
  }
  const velmorand::CommandLineAction action = velmorand::action_for_arguments(arguments);
  if (action.kind != velmorand::CommandLineAction::Kind::run) {
    // A reader gone before the text is written is a write error (EPIPE),
    // reported by carry_out, not a death by SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    return velmorand::carry_out(action, stdout, stderr);
  }
  velmorand::PosixConsole console;
  return velmorand::run_program(console, velmorand::read_system_date());
}
