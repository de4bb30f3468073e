// velmorand: an almanac for the Sun at a text console.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/driver.hpp"
#include "app/fix_run.hpp"
#include "app/option_run.hpp"
#include "app/options.hpp"
#include "app/posix_clock.hpp"
#include "app/sun_times.hpp"
#include "console/posix_console.hpp"

namespace {

// A run without the dialog: the text of --help or --version, a refusal, the
// pass or table of the options, or a mode for scripts on the system clock. A failure thrown out of
// it (out of memory) is named on standard error as the dialog names it, status 1.
int run_without_dialog(const velmorand::CommandLineAction& action) {
  using Kind = velmorand::CommandLineAction::Kind;
  // A reader gone before the text is written is a write error (EPIPE),
  // reported by the writers, not a death by SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    if (action.kind == Kind::compute && action.request.fix.wanted())
      return velmorand::run_fix(action.request, std::time(nullptr), velmorand::read_system_date(),
                                stdin, stdout, stderr);
    if (action.kind == Kind::compute &&
        action.request.sun_times.mode != velmorand::SunTimesMode::none) {
      velmorand::SystemClock clock;
      return velmorand::run_sun_times(action.request, clock, velmorand::read_system_date(), stdout,
                                      stderr);
    }
    if (action.kind == Kind::compute)
      return velmorand::run_from_options(action.request, action.settings, std::time(nullptr),
                                         velmorand::read_system_date(), stdout, stderr);
    return velmorand::carry_out(action, stdout, stderr);
  } catch (...) {
    std::fprintf(stderr, "%s\n", velmorand::current_failure_line().c_str());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  velmorand::CommandLineAction action;
  try {
    // A run from options reads $XDG_CONFIG_HOME/velmorand/config (or
    // ~/.config/velmorand/config) unless --config or --no-config says otherwise.
    const velmorand::ConfigurationSource configuration{
        velmorand::default_configuration_path(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"))};
    action =
        velmorand::action_for_arguments({argv + (argc > 0 ? 1 : 0), argv + argc}, configuration);
  } catch (...) {
    std::fprintf(stderr, "%s\n", velmorand::current_failure_line().c_str());
    return 1;
  }
  if (action.kind != velmorand::CommandLineAction::Kind::run) return run_without_dialog(action);
  velmorand::PosixConsole console;
  return velmorand::run_program(console, velmorand::read_system_date(), action.settings);
}
