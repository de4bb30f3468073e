#include "command_line_harness.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../support/memory_file.hpp"
#include "app/fix_run.hpp"
#include "app/option_run.hpp"
#include "app/options.hpp"
#include "app/sun_times.hpp"
#include "app/wall_clock.hpp"

namespace velmorand::test {

namespace {

// The clock of the modes: 2004-09-30 12:00 UTC, and a sleep that moves it to
// the target at once (the harness never waits).
class HarnessClock final : public WallClock {
 public:
  Instant now() override { return now_; }
  int sleep_until(Instant target) override {
    now_ = target;
    return 0;
  }

 private:
  Instant now_{std::chrono::seconds{1096545600}};
};

// Every --config=FILE reads this configuration, whatever FILE names (the
// harness opens no file the bytes name, which might be a FIFO or a device).
ConfigurationReading harness_configuration(const std::string&, bool) {
  return {
      Configuration{"harness.conf", {{"lat", "40:30N", 1}, {"lon", "75W", 2}, {"zone", "-5", 3}}},
      ""};
}

// Whether every line of `text` (at least one) begins with "velmorand: ".
bool lines_of_the_program(const std::string& text) {
  if (text.empty() || text.back() != '\n') return false;
  for (std::size_t at = 0; at < text.size(); at = text.find('\n', at) + 1)
    if (text.compare(at, 11, "velmorand: ") != 0) return false;
  return true;
}

// The start of a text for a fault's message.
std::string start_of(const std::string& text) {
  return text.size() <= 200 ? text : text.substr(0, 200) + "...";
}

// Whether `text` is exactly one line: it ends in its only line end.
bool one_line(const std::string& text) {
  return !text.empty() && text.find('\n') == text.size() - 1;
}

}  // namespace

std::vector<std::string> arguments_of(std::string_view bytes) {
  std::vector<std::string> arguments;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\0');
    arguments.emplace_back(bytes.substr(0, end));
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return arguments;
}

std::string command_line_fault(const std::vector<std::string>& arguments,
                               const std::string& scratch_folder) {
  using Kind = CommandLineAction::Kind;
  CommandLineAction action =
      action_for_arguments(arguments, ConfigurationSource{"", harness_configuration});
  if (action.kind == Kind::run) {
    if (action.status != 0 || !action.err.empty() || !action.out.empty())
      return "the dialog's action carries a status or a text";
    return "";
  }
  if (action.kind == Kind::compute && action.request.days > harness_days) return "";
  if (action.kind == Kind::compute && !action.request.chart_file.empty())
    action.request.chart_file = scratch_folder + "/chart.svg";
  // The fix's log: the text of --fix's value after its first line end, as a
  // file in the scratch folder, or with "-" before it as standard input; its
  // plotting sheet in the scratch folder.
  const bool fix = action.kind == Kind::compute && action.request.fix.wanted();
  FixRequest& f = action.request.fix;
  std::string log_text;
  if (fix && !f.log_file.empty()) {
    const std::size_t line_end = f.log_file.find('\n');
    if (line_end != std::string::npos) log_text = f.log_file.substr(line_end + 1);
    if (f.log_file.substr(0, line_end) != "-") {
      f.log_file = scratch_folder + "/log.csv";
      std::FILE* log = std::fopen(f.log_file.c_str(), "wb");
      if (log == nullptr) return "the scratch log cannot be written";
      std::fwrite(log_text.data(), 1, log_text.size(), log);
      std::fclose(log);
    } else {
      f.log_file = "-";
    }
  }
  if (fix && !f.plot_file.empty() && f.plot_file != "-") f.plot_file = scratch_folder + "/plot.svg";
  std::FILE* in = std::tmpfile();
  if (in == nullptr) return "no temporary file for standard input";
  std::fwrite(log_text.data(), 1, log_text.size(), in);
  std::rewind(in);

  const SunTimesMode mode =
      action.kind == Kind::compute ? action.request.sun_times.mode : SunTimesMode::none;
  if (mode == SunTimesMode::next && action.request.sun_times.next_events.size() > harness_events)
    return "";

  MemoryFile out, err;
  const std::time_t now = 1096545600;  // 2004-09-30 12:00:00 UTC
  HarnessClock clock;
  const int status =
      fix ? run_fix(action.request, now, {2004, 9, 30}, in, out.file(), err.file())
      : mode != SunTimesMode::none
          ? run_sun_times(action.request, clock, {2004, 9, 30}, out.file(), err.file())
      : action.kind == Kind::compute ? run_from_options(action.request, action.settings, now,
                                                        {2004, 9, 30}, out.file(), err.file())
                                     : carry_out(action, out.file(), err.file());
  std::fclose(in);
  const std::string out_text = out.text(), err_text = err.text();
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(scratch_folder, ignored))
    std::filesystem::remove_all(entry.path(), ignored);

  switch (status) {
    case 0:
      if (mode == SunTimesMode::wait) {
        // Nothing on standard output; the waiting line on standard error.
        if (!out_text.empty()) return "a wait with standard output: " + start_of(out_text);
        if (!one_line(err_text) || err_text.rfind("velmorand: waiting for ", 0) != 0)
          return "a wait without its one waiting line: " + start_of(err_text);
        return "";
      }
      if (out_text.empty()) return "status 0 with nothing on standard output";
      if (!err_text.empty()) return "status 0 with standard error: " + start_of(err_text);
      return "";
    case 3:
      if (fix) {  // the noon at the moving DR not found
        if (!out_text.empty()) return "status 3 with standard output";
        if (!lines_of_the_program(err_text))
          return "status 3 with standard error: " + start_of(err_text);
        return "";
      }
      // An event that does not occur (or a missed wait): a mode's, with the
      // program's lines on standard error.
      if (mode == SunTimesMode::none || mode == SunTimesMode::poll)
        return "status 3 without an event to find";
      if (!lines_of_the_program(err_text))
        return "status 3 with standard error: " + start_of(err_text);
      return "";
    case 1:
    case 2:
      if (!one_line(err_text))
        return "status " + std::to_string(status) +
               " without exactly one line on standard error: " + start_of(err_text);
      if (action.kind == Kind::refuse && !out_text.empty()) return "a refusal with standard output";
      if (fix && status == 2 && !out_text.empty()) return "a refused log with standard output";
      return "";
    default:
      return "status " + std::to_string(status);
  }
}

}  // namespace velmorand::test
