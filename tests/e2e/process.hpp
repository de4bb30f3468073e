#pragma once
// Runs the real program in pipe mode (test support).

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmorand::test {

struct ProcessResult {
  bool exited = false;    // ended by exit (status valid)
  int status = -1;        // exit status
  bool signaled = false;  // ended by a signal
  int signal = 0;
  bool timed_out = false;  // killed after the time bound
  std::string out;         // standard output
  std::string err;         // standard error
};

// Waits up to `seconds` for the child `pid`; its wait status, or -1 when it was
// still running then (it is killed).
int wait_with_deadline(int pid, double seconds);

// Changes to the environment of a program run: each name set to its value, or
// removed when it has none.
using EnvironmentChanges = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Runs the program with `input` as its whole standard input and `arguments`
// after its name, in this process's environment with `environment`'s
// changes; standard output and standard error are collected; killed after
// timeout_seconds.
ProcessResult run_program_piped(const std::string& input, double timeout_seconds = 20,
                                const std::string& program = VELMORAND_BINARY,
                                const std::vector<std::string>& arguments = {},
                                const EnvironmentChanges& environment = {});

// The whole content of the file at `path`, which is then removed; "" when it
// cannot be read.
std::string take_file(const std::string& path);

}  // namespace velmorand::test
