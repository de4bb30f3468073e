// Replays the fuzz targets' seeds and every input a fuzzer once failed on
// through the real program, so that an ordinary build keeps them fixed: the
// dialog's answer scripts (corpus/, regressions/) and the command lines
// (options-corpus/, options-regressions/).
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
#include "fuzz/command_line_harness.hpp"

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

// What the command line's harness finds wrong with the arguments the bytes
// stand for, run in a child process so that a crash or a hang is reported too.
std::string command_line_fault_of(const std::string& bytes, const std::string& scratch,
                                  double seconds = 30) {
  int ends[2];
  if (pipe(ends) != 0) return "no pipe";
  const pid_t pid = fork();
  if (pid == 0) {
    close(ends[0]);
    const std::string fault =
        test::command_line_fault(test::arguments_of(bytes), scratch).substr(0, 400);
    const ssize_t written = write(ends[1], fault.data(), fault.size());
    _exit(written == static_cast<ssize_t>(fault.size()) ? 0 : 1);
  }
  close(ends[1]);
  // The child's report is at most 400 bytes: it fits in the pipe, so the
  // child ends before it is read.
  const int status = velmorand::test::wait_with_deadline(pid, seconds);
  std::string fault;
  char buffer[512];
  for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
    fault.append(buffer, static_cast<std::size_t>(n));
  close(ends[0]);
  if (status == -1)
    return "still running after " + std::to_string(static_cast<int>(seconds)) + " s";
  if (!WIFEXITED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  if (WEXITSTATUS(status) != 0) return "exit " + std::to_string(WEXITSTATUS(status));
  return fault;
}

// Runs every file of the directory (dot files excepted) as a command line;
// the number run.
int replay_command_lines(const fs::path& dir, const std::string& scratch) {
  int n = 0;
  if (!fs::is_directory(dir)) return n;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    if (!entry.is_regular_file() || entry.path().filename().string().starts_with(".")) continue;
    ++n;
    EXPECT_EQ(command_line_fault_of(slurp(entry.path()), scratch), "") << entry.path();
  }
  return n;
}

TEST(FuzzReplay, SeedCommandLinesAndFoundInputsKeepTheirInvariants) {
  ASSERT_TRUE(fs::is_directory(fuzz_dir / "options-corpus")) << fuzz_dir;
  std::string scratch = (fs::temp_directory_path() / "velmorand-replay-XXXXXX").string();
  ASSERT_NE(mkdtemp(scratch.data()), nullptr);
  EXPECT_GE(replay_command_lines(fuzz_dir / "options-corpus", scratch), 10);
  replay_command_lines(fuzz_dir / "options-regressions", scratch);
  fs::remove_all(scratch);
}

}  // namespace
}  // namespace velmorand
