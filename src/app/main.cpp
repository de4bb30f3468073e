// velmorand: an almanac for the Sun at a text console.

#include <csignal>
#include <cstdio>
#include <ctime>

#include "app/driver.hpp"
#include "app/option_run.hpp"
#include "app/options.hpp"
#include "console/posix_console.hpp"

int main(int argc, char** argv) {
  using Kind = velmorand::CommandLineAction::Kind;
  const velmorand::CommandLineAction action =
      velmorand::action_for_arguments({argv + (argc > 0 ? 1 : 0), argv + argc});
  if (action.kind != Kind::run) {
    // A reader gone before the text is written is a write error (EPIPE),
    // reported by the writers, not a death by SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    if (action.kind == Kind::compute)
      return velmorand::run_from_options(action.request, action.settings, std::time(nullptr),
                                         velmorand::read_system_date(), stdout, stderr);
    return velmorand::carry_out(action, stdout, stderr);
  }
  velmorand::PosixConsole console;
  return velmorand::run_program(console, velmorand::read_system_date(), action.settings);
}
