// The program at a real (pseudo-)terminal: key waits, type-ahead, quitting,
// Ctrl-C, the terminal's settings, and a wait that uses no CPU.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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
  // Each key read by the program, which then waits again: what it wrote for
  // them is on the screen.
  ASSERT_TRUE(s.type_and_wait_until_read("x"));
  ASSERT_TRUE(s.type_and_wait_until_read("\x1b[A"));  // an arrow key
  ASSERT_TRUE(s.type_and_wait_until_read("n"));       // N does not answer a continue wait
  s.drain(0.05);
  EXPECT_EQ(s.screen().find("ALMANAC DATA FOR SUN"), std::string::npos);
  s.type("y");
  ASSERT_TRUE(s.wait_for("   PRESS 'Y' TO CONTINUE", 5)) << s.screen();
  EXPECT_NE(s.screen().find("ALMANAC DATA FOR SUN"), std::string::npos);
  ASSERT_TRUE(s.wait_until_reading()) << s.screen();
  s.type("Y");
  ASSERT_TRUE(s.wait_for("OR 'N' TO QUIT", 5));
  ASSERT_TRUE(s.type_and_wait_until_read("q\x1b[B"));
  s.drain(0.05);
  EXPECT_EQ(s.screen().find("status="), std::string::npos);
  s.type("n");
  ASSERT_TRUE(s.wait_for("status=0", 5)) << s.screen();
  EXPECT_EQ(s.wait_exit(), 0);
  auto [before, after] = settings(s.screen());
  EXPECT_FALSE(before.empty());
  EXPECT_EQ(before, after);
}

// The program under ptrace from a stop it is held in (by hold) until it enters
// its next clock_nanosleep, the 0.3 s pause before a continue wait; the
// terminal's output is read meanwhile, so that a full terminal never holds it.
// Each step waits for the program's next stop; the only time bound is a hang
// guard, far above the milliseconds the step takes.
class PauseTracer {
 public:
  PauseTracer(PtySession& session, pid_t pid) : s_(session), pid_(pid) {}
  ~PauseTracer() {
    if (held_) ptrace(PTRACE_DETACH, pid_, nullptr, nullptr);
  }

  // Takes the program (blocked in a read) under the tracer and stops it
  // there; false when ptrace is not permitted here.
  bool hold() {
    if (ptrace(PTRACE_SEIZE, pid_, nullptr, PTRACE_O_TRACESYSGOOD) != 0) return false;
    held_ = true;
    return ptrace(PTRACE_INTERRUPT, pid_, nullptr, nullptr) == 0 && next_stop() >= 0;
  }

  // Lets the program run until it enters clock_nanosleep, where it stays
  // stopped; false when it ends or does not get there within the hang guard.
  bool run_to_pause() {
    int signal = 0;  // a signal that stopped the program, handed back to it
    for (;;) {
      if (ptrace(PTRACE_SYSCALL, pid_, nullptr, signal) != 0) return false;
      const int stop = next_stop();
      if (stop < 0) return false;
      signal = 0;
      if (stop == (SIGTRAP | 0x80)) {
        __ptrace_syscall_info info{};
        ptrace(PTRACE_GET_SYSCALL_INFO, pid_, sizeof info, &info);
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY && info.entry.nr == SYS_clock_nanosleep)
          return true;
      } else if (stop != SIGTRAP) {  // not the stop of PTRACE_INTERRUPT
        signal = stop;
      }
    }
  }

  // Lets the program go on untraced.
  void release() {
    ptrace(PTRACE_DETACH, pid_, nullptr, nullptr);
    held_ = false;
  }

 private:
  // The signal of the program's next stop, or -1 when it ended or the hang
  // guard ran out.
  int next_stop() {
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
      int status = 0;
      const pid_t r = waitpid(pid_, &status, WNOHANG | __WALL);
      if (r == pid_) {
        if (!WIFSTOPPED(status)) return -1;
        return WSTOPSIG(status);
      }
      if (r < 0 || std::chrono::steady_clock::now() > guard) return -1;
      s_.drain(0.002);
    }
  }

  PtySession& s_;
  pid_t pid_;
  bool held_ = false;
};

// A key typed during the pause before a continue wait is discarded, and a key
// typed once the wait reads the keyboard answers it. The key is typed while
// the program is held by ptrace at the entry of its pause's clock_nanosleep,
// after the prompt and before the wait reads the keyboard; so it is typed
// within the pause whatever the load on the machine.
TEST(Terminal, KeysTypedWhileBusyDoNotAnswerTheWait) {
  PtySession s(std::string("exec '") + VELMORAND_BINARY + "'");
  answer_dialog(s, answers.size() - 1);
  ASSERT_TRUE(s.wait_for_count("] ? ", answers.size())) << s.screen();
  ASSERT_TRUE(s.wait_until_reading()) << s.screen();  // the last field's read
  const std::vector<std::string> next_screen = {"ALMANAC DATA FOR SUN", "SUN MERIDIAN PASSAGE"};
  // What ends the read the program is held in: the last field's answer, then
  // the key that answers the first continue wait.
  const std::vector<std::string> to_go_on = {answers.back() + "\r", "y"};
  for (std::size_t wait = 0; wait < 2; ++wait) {
    {
      PauseTracer tracer(s, s.pid());
      if (!tracer.hold()) GTEST_SKIP() << "ptrace is not permitted here";
      s.type(to_go_on[wait]);
      ASSERT_TRUE(tracer.run_to_pause()) << s.screen();
      ASSERT_TRUE(s.wait_for_count("  PRESS 'Y' TO CONTINUE", wait + 1)) << s.screen();
      s.type("y");  // within the pause
      tracer.release();
    }
    // Past the pause the program reads the keyboard, and the key typed in the
    // pause has not answered it: all its output is out, without the next screen.
    ASSERT_TRUE(s.wait_until_reading()) << s.screen();
    s.drain(0.05);
    EXPECT_EQ(s.screen().find(next_screen[wait]), std::string::npos) << s.screen();
  }
  s.type("y");  // typed at the wait: it answers it
  ASSERT_TRUE(s.wait_for(next_screen[1], 10)) << s.screen();
  ASSERT_TRUE(s.wait_for("OR 'N' TO QUIT", 10));
  ASSERT_TRUE(s.wait_until_reading()) << s.screen();
  s.type("N");
  EXPECT_EQ(s.wait_exit(), 0);
}

TEST(Terminal, CtrlCAtAWaitAndInAReplyRestoresTheSettings) {
  {
    // The control: a program that changes the settings and dies by Ctrl-C leaves
    // them changed, so the shell around it restores nothing by itself.
    PtySession s(wrapped("sh -c 'stty -echo -icanon; echo changed; sleep 60'"));
    ASSERT_TRUE(s.wait_for("changed\r\n")) << s.screen();
    // Ctrl-C once the sleep runs: typed before it, the shell that starts it
    // would only note the signal and go on to sleep the whole minute.
    ASSERT_TRUE(s.wait_until_running("sleep")) << s.screen();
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
    ASSERT_TRUE(s.type_and_wait_until_read("12"));  // half a reply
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
