// The wait on the system clock's timerfd, for real: a target two seconds
// ahead ends within 0.2 s after it (the figure the issue asks for) and uses
// no CPU while it waits, and the ending signals end a waiting process by
// their default action, whatever was installed for them before. A clock set
// during a wait is shown by hand (the procedure is in
// src/app/posix_clock.hpp); the suite never sets the system clock.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "app/iso_instant.hpp"
#include "app/posix_clock.hpp"
#include "app/wait_run.hpp"
#include "support/child_process.hpp"

namespace velmorand {
namespace {

using test::ChildEnd;
using test::process_state;
using test::wait_for_child;

using namespace std::chrono_literals;

double thread_cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double seconds_of(std::chrono::microseconds d) {
  return static_cast<double>(d.count()) * 1e-6;
}

TEST(PosixWait, ATargetTwoSecondsAheadEndsOnItAndUsesNoCpu) {
  SystemClock clock;
  const Instant target = clock.now() + 2s;
  const double cpu_before = thread_cpu_seconds();
  const WaitEnd end = wait_until(clock, target);
  const double cpu = thread_cpu_seconds() - cpu_before;
  EXPECT_EQ(end.error, 0);
  EXPECT_GE(end.woke, target);
  EXPECT_LT(end.woke - target, 200ms);
  EXPECT_LT(cpu, 0.01);
  std::cout << "woke " << seconds_of(end.woke - target) << " s after the target, " << cpu
            << " s of CPU in the wait\n";
  // A target already past, or beyond the longest wait, returns at once.
  EXPECT_GE(wait_until(clock, target).woke, target);
  const Instant far = clock.now() + longest_wait + 1h;
  EXPECT_LT(wait_until(clock, far).woke, far);
}

// A child that waits with run_wait on the system clock for `seconds`, its
// lines on the pipe `err_fd`; `before` runs first in the child (the handlers
// and signal states it was left with).
pid_t start_waiting_child(std::chrono::seconds seconds, int err_fd, void (*before)()) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (before != nullptr) before();
  SystemClock clock;
  std::FILE* err = fdopen(err_fd, "w");
  const WaitPlan plan{"set-00:30", clock.now() + seconds, std::chrono::minutes{0}, 30s, false};
  _exit(run_wait(plan, clock, err));
}

// Reads the child's waiting line, then waits until it sleeps (a hang guard of
// 10 s, far above the milliseconds it takes).
bool wait_until_child_sleeps(pid_t pid, int read_fd, std::string& line) {
  char c = 0;
  while (read(read_fd, &c, 1) == 1 && c != '\n') line += c;
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (process_state(pid) != 'S') {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

TEST(PosixWait, AWaitingChildEndsOnTimeWithLittleCpu) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t pid = start_waiting_child(2s, fds[1], nullptr);
  ASSERT_GT(pid, 0);
  close(fds[1]);
  std::string line;
  EXPECT_TRUE(wait_until_child_sleeps(pid, fds[0], line));
  EXPECT_EQ(line.rfind("velmorand: waiting for set-00:30 until ", 0), 0u) << line;
  const ChildEnd end = wait_for_child(pid, 30s);
  close(fds[0]);
  ASSERT_TRUE(WIFEXITED(end.status)) << end.status;
  EXPECT_EQ(WEXITSTATUS(end.status), 0);
  // The whole child, from the fork: what it waits costs nothing measurable.
  EXPECT_LT(end.cpu_seconds, 0.05);
  std::cout << "the waiting child used " << end.cpu_seconds << " s of CPU\n";
}

extern "C" void exit_seven(int) {
  _exit(7);
}

// As the terminal console and the chart file do: a handler for each ending signal.
void install_handlers() {
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    struct sigaction action {};
    action.sa_handler = exit_seven;
    sigaction(sig, &action, nullptr);
  }
}
// As a shell starts `cmd &`: SIGINT ignored.
void ignore_interrupt() {
  std::signal(SIGINT, SIG_IGN);
}
// As a parent may leave it: SIGTERM and SIGHUP blocked.
void block_termination() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGHUP);
  sigprocmask(SIG_BLOCK, &set, nullptr);
}

TEST(PosixWait, TheEndingSignalsEndAWaitByTheirDefaultAction) {
  struct Case {
    const char* what;
    void (*before)();
    std::vector<int> sent;  // in order
    int ended_by;
  } cases[] = {
      {"SIGTERM", nullptr, {SIGTERM}, SIGTERM},
      {"SIGINT over a handler installed before", install_handlers, {SIGINT}, SIGINT},
      {"SIGTERM over a handler installed before", install_handlers, {SIGTERM}, SIGTERM},
      {"SIGHUP over a handler installed before", install_handlers, {SIGHUP}, SIGHUP},
      // Ignored at the start stays ignored: the SIGINT is dropped, and the
      // SIGTERM after it ends the wait (a SIGINT still in force would have
      // ended it first: the lower signal is delivered first).
      {"SIGINT ignored at the start", ignore_interrupt, {SIGINT, SIGTERM}, SIGTERM},
      {"SIGTERM blocked at the start", block_termination, {SIGTERM}, SIGTERM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = start_waiting_child(60s, fds[1], c.before);
    ASSERT_GT(pid, 0);
    close(fds[1]);
    std::string line;
    EXPECT_TRUE(wait_until_child_sleeps(pid, fds[0], line));
    for (int sig : c.sent) kill(pid, sig);
    const ChildEnd end = wait_for_child(pid, 30s);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(end.status)) << "status " << end.status;
    EXPECT_EQ(WTERMSIG(end.status), c.ended_by);
  }
}

// By hand only (src/app/posix_clock.hpp): a wait of VELMORAND_MANUAL_WAIT
// seconds, to set the clock or suspend the machine during it.
TEST(PosixWait, ManualClockChange) {
  const char* wait_text = std::getenv("VELMORAND_MANUAL_WAIT");
  if (wait_text == nullptr) GTEST_SKIP() << "by hand: set VELMORAND_MANUAL_WAIT=SECONDS";
  SystemClock clock;
  const Instant target = clock.now() + std::chrono::seconds{std::atol(wait_text)};
  std::cout << "waiting until " << iso_utc(target) << std::endl;
  const WaitEnd end = wait_until(clock, target);
  std::cout << "woke at " << iso_utc(end.woke) << ", " << seconds_of(end.woke - target)
            << " s after the target" << std::endl;
  EXPECT_EQ(end.error, 0);
  EXPECT_GE(end.woke, target);
  EXPECT_LT(end.woke - target, 1s);
}

}  // namespace
}  // namespace velmorand
