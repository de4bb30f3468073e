/*
 * Watches a forked child from the outside: its state letter comes from the proc filesystem, and
 * its end from polling wait4, which also reaps it and reports its CPU use.
 */
#include "support/child_process.hpp"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace velmorand::test {

char process_state(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The command name before the state is in parentheses and may itself hold blanks or ")", so the
  // last ")" is the one to count from; the state follows it after one blank.
  const std::size_t close_paren = stat.rfind(')');
  return close_paren != std::string::npos && close_paren + 2 < stat.size() ? stat[close_paren + 2]
                                                                           : '?';
}

ChildEnd wait_for_child(pid_t pid, std::chrono::seconds hang_guard) {
  const auto deadline = std::chrono::steady_clock::now() + hang_guard;
  ChildEnd end;
  rusage usage{};
  int status = 0;
  // WNOHANG makes wait4 return 0 while the child still runs, so the deadline gets checked between
  // polls.
  while (wait4(pid, &status, WNOHANG, &usage) != pid) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // Reaps the killed child so that no zombie stays; its signal status goes into the local
      // only, and `end` keeps its -1 values.
      waitpid(pid, &status, 0);
      return end;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds{1});
  }
  end.at =
      std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
  end.status = status;
  end.cpu_seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                    static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
  return end;
}

}  // namespace velmorand::test
