// Support code of the tests that run the real program; compiled into the test binary.
#include "e2e/process.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace velmorand::test {

namespace {

// Runs a program as a child process with its standard streams redirected to files in a fresh
// temporary directory, then reports what it wrote and how it ended. The input file, the argument
// array and the environment array are complete before the fork, and the output files are read only
// once the child has been waited for. Since files stand in for pipes, the child cannot block on a
// full pipe and nothing has to be read while it runs.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The entries "NAME=value" of this process's environment with `changes` made.
std::vector<std::string> environment_with(const EnvironmentChanges& changes) {
  std::vector<std::string> entries;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry(*e);
    bool changed = false;
    // The "=" makes the whole name match: a change to PATH leaves an entry such as PATHEXT=x
    // alone.
    for (const auto& change : changes) changed |= entry.starts_with(change.first + "=");
    if (!changed) entries.push_back(entry);
  }
  for (const auto& [name, value] : changes)
    if (value) entries.push_back(name + "=" + *value);
  return entries;
}

}  // namespace

int wait_with_deadline(int pid, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  // With WNOHANG, waitpid gives 0 while the child still runs. The deadline is tested only after
  // such a call, so a child that has already ended is reported by its own status.
  while (waitpid(pid, &status, WNOHANG) != pid) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // The killed child still has to be reaped, or it would remain as a zombie.
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return status;
}

ProcessResult run_program_piped(const std::string& input, double timeout_seconds,
                                const std::string& program,
                                const std::vector<std::string>& arguments,
                                const EnvironmentChanges& environment) {
  char dir_template[] = "/tmp/velmorand-test-XXXXXX";
  const char* dir = mkdtemp(dir_template);
  ProcessResult result;
  // Without a directory nothing is started, and the default result says neither exited nor timed
  // out.
  if (!dir) return result;
  const std::string in_path = std::string(dir) + "/in", out_path = std::string(dir) + "/out",
                    err_path = std::string(dir) + "/err";
  {
    // The block closes the stream, so the whole input is in the file before the child opens it.
    std::ofstream in(in_path, std::ios::binary);
    in << input;
  }
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // The strings must outlive envp, which only points into them. Building both before the fork
  // keeps allocation out of the child, where a lock held by another thread at the fork would never
  // be released.
  const std::vector<std::string> entries = environment_with(environment);
  std::vector<char*> envp;
  for (const std::string& e : entries) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    int in = open(in_path.c_str(), O_RDONLY);
    int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    execve(program.c_str(), argv.data(), envp.data());
    // Reached only when execve fails. _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(127);
  }
  const int wstatus = wait_with_deadline(pid, timeout_seconds);
  result.timed_out = wstatus == -1;
  if (!result.timed_out) {
    result.exited = WIFEXITED(wstatus);
    result.status = result.exited ? WEXITSTATUS(wstatus) : -1;
    result.signaled = WIFSIGNALED(wstatus);
    result.signal = result.signaled ? WTERMSIG(wstatus) : 0;
  }
  result.out = slurp(out_path);
  result.err = slurp(err_path);
  std::remove(in_path.c_str());
  std::remove(out_path.c_str());
  std::remove(err_path.c_str());
  // rmdir removes only an empty directory, so the three files go first.
  rmdir(dir);
  return result;
}

std::string take_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::remove(path.c_str());
  return text.str();
}

}  // namespace velmorand::test
