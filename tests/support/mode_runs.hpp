#pragma once
// Runs of the modes for scripts inside the test (test support): a clock the
// test drives, standard output and standard error in memory, and the whole
// run from the arguments through the command line to the status.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "app/sun_times.hpp"
#include "app/wall_clock.hpp"

namespace velmorand::test {

// A clock that reads what it is set to; a sleep moves it to the target plus
// `oversleep` (a suspend past the target, a late wake) and never waits.
class DrivenClock final : public WallClock {
 public:
  explicit DrivenClock(Instant start) : now_(start) {}
  Instant now() override {
    ++readings;
    return now_;
  }
  int sleep_until(Instant target) override {
    sleeps.push_back(target);
    now_ = target + oversleep;
    return 0;
  }

  std::chrono::microseconds oversleep{0};
  int readings = 0;
  std::vector<Instant> sleeps;  // the targets slept until

 private:
  Instant now_;
};

// A FILE that collects what is written to it (open_memstream).
class MemoryFile {
 public:
  MemoryFile() : file_(open_memstream(&data_, &size_)) {
    if (file_ == nullptr) std::abort();
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  ~MemoryFile() {
    if (file_ != nullptr) std::fclose(file_);
    std::free(data_);
  }
  std::FILE* file() const { return file_; }
  // What was written; the file is closed.
  std::string text() {
    std::fclose(file_);
    file_ = nullptr;
    return std::string(data_, size_);
  }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* file_;
};

struct ModeRun {
  int status = -1;
  std::string out, err;
};

// The arguments through action_for_arguments (no configuration file) and,
// when they ask for a mode, run_sun_times on `clock` with `today`; a
// refusal's status and line otherwise.
inline ModeRun run_mode(const std::vector<std::string>& arguments, WallClock& clock,
                        const CalendarDate& today = {2026, 12, 25}) {
  const CommandLineAction action = action_for_arguments(arguments);
  MemoryFile out, err;
  ModeRun run;
  if (action.kind == CommandLineAction::Kind::compute &&
      action.request.sun_times.mode != SunTimesMode::none)
    run.status = run_sun_times(action.request, clock, today, out.file(), err.file());
  else
    run.status = carry_out(action, out.file(), err.file());
  run.out = out.text();
  run.err = err.text();
  return run;
}

}  // namespace velmorand::test
