// The program at a real (pseudo-)terminal: key waits, type-ahead, quitting,
// Ctrl-C, the terminal's settings, and a wait that uses no CPU.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>
#include <vector>

#include "e2e/pty_session.hpp"

namespace velmorand::test {
namespace {

const std::vector<std::string> answers = {"2004", "9", "30", "12", "0", "0", "U",  "64.57",
                                          "40",   "0", "N",  "75", "0", "W", "-5", "N"};

// The shell around the program prints the terminal's settings before and after
// it and its exit status. Its own SIGINT trap keeps it alive after Ctrl-C; the
// program, started from it, has SIGINT at its default.
std::string wrapped(const std::string& program = std::string("'") + VELMORAND_BINARY + "'") {
  return "trap : INT; stty -g; " + program + "; echo \"status=$?\"; stty -g; sleep 0.2";
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// Answers the dialog one field at a time: a key typed before its field starts
// would be discarded as type-ahead.
void answer_dialog(PtySession& s, std::size_t fields = answers.size()) {
  const std::size_t before = count(s.screen(), "] ? ");
  for (std::size_t i = 0; i < fields; ++i) {
    ASSERT_TRUE(s.wait_for_count("] ? ", before + i + 1)) << s.screen();
    s.type(answers[i] + "\r");
  }
}

// The settings printed before the program and after it.
std::pair<std::string, std::string> settings(const std::string& screen) {
  auto line_at = [&](std::size_t pos) {
    std::size_t end = screen.find_first_of("\r\n", pos);
    return screen.substr(pos, end - pos);
  };
  std::size_t status = screen.find("status=");
  std::size_t after = screen.find('\n', status);
  return {line_at(0), line_at(after + 1)};
}

TEST(Terminal, WaitsTakeOnlyTheirKeysAndQuitRestoresTheSettings) {
  PtySession s(wrapped());
  answer_dialog(s);
  ASSERT_TRUE(s.wait_for("  PRESS 'Y' TO CONTINUE")) << s.screen();
  ASSERT_TRUE(s.wait_until_reading()) << s.screen();  // past the short pause
  s.type("x");
  s.type("\x1b[A");  // an arrow key
  s.type("n");       // N does not answer a continue wait
  s.drain(0.4);
  EXPECT_EQ(s.screen().find("ALMANAC DATA FOR SUN"), std::string::npos);
  s.type("y");
  ASSERT_TRUE(s.wait_for("   PRESS 'Y' TO CONTINUE", 5)) << s.screen();
  EXPECT_NE(s.screen().find("ALMANAC DATA FOR SUN"), std::string::npos);
  ASSERT_TRUE(s.wait_until_reading()) << s.screen();
  s.type("Y");
  ASSERT_TRUE(s.wait_for("OR 'N' TO QUIT", 5));
  s.type("q\x1b[B");
  s.drain(0.3);
  EXPECT_EQ(s.screen().find("status="), std::string::npos);
  s.type("n");
  ASSERT_TRUE(s.wait_for("status=0", 5)) << s.screen();
  EXPECT_EQ(s.wait_exit(), 0);
  auto [before, after] = settings(s.screen());
  EXPECT_FALSE(before.empty());
  EXPECT_EQ(before, after);
}

// The number of the system call the process pid is blocked in; -1 while it
// runs, -2 when /proc/PID/syscall cannot be read.
long blocked_system_call(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
  std::string first;
  if (!(in >> first)) return -2;
  if (first == "running") return -1;
  return std::stol(first);
}

// Whether the program blocks waiting for a key (a read or a poll of its input).
bool waits_for_a_key(pid_t pid) {
  const long n = blocked_system_call(pid);
  return n == SYS_read || n == SYS_poll || n == SYS_ppoll || n == SYS_pselect6;
}

// Polls `condition` every millisecond for up to `seconds`.
template <class Condition>
bool within(double seconds, Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// A key typed during the pause before a continue wait is discarded, and a key
// typed once the wait reads the keyboard answers it. Whether the first key fell
// in the pause is not left to timing: it counts only when the program was in
// its sleep (clock_nanosleep) both before and after the key was typed. A try
// in which the test itself was too slow proves nothing and is repeated, at the
// other continue wait or in a new session.
TEST(Terminal, KeysTypedWhileBusyDoNotAnswerTheWait) {
  int proven = 0;
  for (int session = 0; session < 5 && proven == 0; ++session) {
    PtySession s(std::string("exec '") + VELMORAND_BINARY + "'");
    answer_dialog(s);
    const std::vector<std::string> next_screen = {"ALMANAC DATA FOR SUN", "SUN MERIDIAN PASSAGE"};
    for (std::size_t wait = 0; wait < 2; ++wait) {
      ASSERT_TRUE(s.wait_for_count("  PRESS 'Y' TO CONTINUE", wait + 1)) << s.screen();
      if (blocked_system_call(s.pid()) == -2) GTEST_SKIP() << "/proc/PID/syscall is not readable";
      // The pause, or (the test having come too late) the wait after it.
      within(5, [&] {
        return blocked_system_call(s.pid()) == SYS_clock_nanosleep || waits_for_a_key(s.pid());
      });
      const bool sleeping_before = blocked_system_call(s.pid()) == SYS_clock_nanosleep;
      s.type("y");
      const bool in_pause = sleeping_before && blocked_system_call(s.pid()) == SYS_clock_nanosleep;
      ASSERT_TRUE(within(10, [&] { return waits_for_a_key(s.pid()); }));
      s.drain(0.2);
      if (in_pause) {
        ++proven;
        EXPECT_EQ(s.screen().find(next_screen[wait]), std::string::npos) << s.screen();
      }
      // Read by now (answered) or discarded; either way the wait reads the
      // keyboard, and this key answers it.
      if (s.screen().find(next_screen[wait]) == std::string::npos) s.type("y");
      ASSERT_TRUE(s.wait_for(next_screen[wait], 5)) << s.screen();
    }
    ASSERT_TRUE(s.wait_for("OR 'N' TO QUIT", 5));
    s.type("N");
    EXPECT_EQ(s.wait_exit(), 0);
  }
  std::printf("[ pause    ] keys proven typed within the pause: %d\n", proven);
  EXPECT_GT(proven, 0);
}

TEST(Terminal, CtrlCAtAWaitAndInAReplyRestoresTheSettings) {
  {
    // The control: a program that changes the settings and dies by Ctrl-C leaves
    // them changed, so the shell around it restores nothing by itself.
    PtySession s(wrapped("sh -c 'stty -echo -icanon; echo changed; sleep 5'"));
    ASSERT_TRUE(s.wait_for("changed\r\n")) << s.screen();
    s.type("\x03");
    ASSERT_TRUE(s.wait_for("status=130", 5)) << s.screen();
    s.wait_exit();
    auto [before, after] = settings(s.screen());
    EXPECT_NE(before, after);
  }
  {
    PtySession s(wrapped());
    answer_dialog(s);
    ASSERT_TRUE(s.wait_for("  PRESS 'Y' TO CONTINUE"));
    ASSERT_TRUE(s.wait_until_reading()) << s.screen();
    s.type("\x03");
    ASSERT_TRUE(s.wait_for("status=130", 5)) << s.screen();
    s.wait_exit();
    auto [before, after] = settings(s.screen());
    EXPECT_EQ(before, after);
  }
  {
    PtySession s(wrapped());
    answer_dialog(s, 3);
    ASSERT_TRUE(s.wait_for_count("] ? ", 4));
    s.type("12");  // half a reply
    s.drain(0.2);
    s.type("\x03");
    ASSERT_TRUE(s.wait_for("status=130", 5)) << s.screen();
    s.wait_exit();
    auto [before, after] = settings(s.screen());
    EXPECT_EQ(before, after);
  }
}

TEST(Terminal, AWaitingProgramUsesNoCpu) {
  PtySession s(std::string("exec '") + VELMORAND_BINARY + "'");
  answer_dialog(s);
  ASSERT_TRUE(s.wait_for("  PRESS 'Y' TO CONTINUE"));
  ASSERT_TRUE(s.wait_until_reading()) << s.screen();
  const double start = cpu_seconds(s.pid());
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const double used = cpu_seconds(s.pid()) - start;
  EXPECT_GE(start, 0);
  EXPECT_LT(used, 0.05);
}

}  // namespace
}  // namespace velmorand::test
