// Replays the fuzz target's seed scripts and every input the fuzzer once
// failed on through the real program, so that an ordinary build keeps them fixed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/driver.hpp"
#include "console/scripted_console.hpp"
#include "e2e/process.hpp"

namespace velmorand {
namespace {

namespace fs = std::filesystem;

// The directory of this source file: corpus/ and regressions/ live beside it.
const fs::path fuzz_dir = fs::path(__FILE__).parent_path();

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// How one input ended, in a child process so that a hang is reported too.
enum Ending : int { quit = 0, input_ended = 1, wrong_message = 2, exception = 3 };

Ending run_input(const std::string& input) {
  ScriptedConsole console(input);
  try {
    const int status = run_program(console, {2004, 9, 30});
    if (status == 0 && console.errors().empty()) return quit;
    if (status == 1 && console.errors() == "velmorand: input ended\n") return input_ended;
    return wrong_message;
  } catch (...) {
    return exception;
  }
}

// What went wrong with the input, or nothing.
std::string fault_of(const std::string& input, double seconds = 30) {
  const pid_t pid = fork();
  if (pid == 0) _exit(run_input(input));
  const int status = velmorand::test::wait_with_deadline(pid, seconds);
  if (status == -1)
    return "still running after " + std::to_string(static_cast<int>(seconds)) + " s";
  if (!WIFEXITED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  switch (WEXITSTATUS(status)) {
    case quit:
    case input_ended:
      return "";
    case wrong_message:
      return "exit status and standard error disagree";
    case exception:
      return "an exception escaped";
    default:
      return "exit " + std::to_string(WEXITSTATUS(status));
  }
}

// Runs every file of the directory (dot files excepted); the number run.
int replay(const fs::path& dir) {
  int n = 0;
  if (!fs::is_directory(dir)) return n;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    if (!entry.is_regular_file() || entry.path().filename().string().starts_with(".")) continue;
    ++n;
    EXPECT_EQ(fault_of(slurp(entry.path())), "") << entry.path();
  }
  return n;
}

TEST(FuzzReplay, SeedScriptsAndFoundInputsEndAsTheUserOrTheInputSays) {
  ASSERT_TRUE(fs::is_directory(fuzz_dir / "corpus")) << fuzz_dir;
  EXPECT_GE(replay(fuzz_dir / "corpus"), 10);
  replay(fuzz_dir / "regressions");
}

}  // namespace
}  // namespace velmorand
