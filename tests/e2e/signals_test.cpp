// The finished program against signals, job control and its streams: SIGINT,
// SIGTERM and SIGHUP at each wait and in the middle of a reply, Ctrl-Z at a key
// wait, a reader that closes the pipe, input left non-blocking, and how few
// write calls one pass takes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "e2e/process.hpp"
#include "e2e/pty_session.hpp"

namespace velmorand::test {
namespace {

const std::vector<std::string> answers = {"2004", "9", "30", "12", "0", "0", "U",  "64.57",
                                          "40",   "0", "N",  "75", "0", "W", "-5", "N"};
const std::string program = std::string("'") + VELMORAND_BINARY + "'";

// Answers the first `fields` fields one at a time (a key typed before its field
// starts would be discarded as type-ahead); false when a prompt did not come.
bool answer_fields(PtySession& s, std::size_t fields) {
  for (std::size_t i = 0; i < fields; ++i) {
    if (!s.wait_for_count("] ? ", i + 1)) return false;
    s.type(answers[i] + "\r");
  }
  return true;
}

enum class Place { continue_wait_1, continue_wait_2, do_again_wait, in_a_reply };
const char* name_of(Place p) {
  switch (p) {
    case Place::continue_wait_1:
      return "the first continue wait";
    case Place::continue_wait_2:
      return "the second continue wait";
    case Place::do_again_wait:
      return "the do-again wait";
    case Place::in_a_reply:
      return "half a reply";
  }
  return "";
}

// Brings the program to `place`; false when it did not get there.
bool reach(PtySession& s, Place place) {
  if (place == Place::in_a_reply) {
    if (!answer_fields(s, 3) || !s.wait_for_count("] ? ", 4)) return false;
    return s.type_and_wait_until_read("12");
  }
  if (!answer_fields(s, answers.size()) || !s.wait_for("  PRESS 'Y' TO CONTINUE")) return false;
  if (!s.wait_until_reading()) return false;  // past the short pause
  if (place == Place::continue_wait_1) return true;
  s.type("y");
  if (!s.wait_for("   PRESS 'Y' TO CONTINUE")) return false;
  if (!s.wait_until_reading()) return false;
  if (place == Place::continue_wait_2) return true;
  s.type("y");
  if (!s.wait_for("OR 'N' TO QUIT")) return false;
  return s.wait_until_reading();
}

struct SignalCase {
  int signal = 0;
  Place place = Place::continue_wait_1;
  // Results
  bool reached = false;
  bool ended = false;
  ShellReport report;
  std::string screen;
};

void run_signal_case(SignalCase& c) {
  // The shell's own SIGINT trap keeps it alive to report; the program, started
  // from it, has SIGINT at its default.
  // A sanitizer would take the fatal signals, sent here from outside, for
  // faults of its own to report: they are left to the program.
  PtySession s(
      "ulimit -c 0; trap : INT; stty -g; "
      "ASAN_OPTIONS=\"$ASAN_OPTIONS:handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:"
      "handle_abort=0\" " +
      program + "; echo \"status=$?\"; stty -g; sleep 0.2");
  c.reached = reach(s, c.place);
  const pid_t pid = child_of(s.pid());
  if (c.reached && pid > 0) kill(pid, c.signal);
  c.ended = s.wait_for("status=", 10) && s.wait_exit() >= 0;
  c.report = shell_report(s.screen());
  c.screen = s.screen();
}

TEST(Signals, EndingAndFatalSignalsAtTheWaitsAndInAReplyRestoreTheTerminal) {
  // A signal ignored when a shell starts can be neither trapped nor reset by
  // it, and the program keeps an ignored SIGINT ignored: the sessions must not
  // inherit it so from a test run started in the background.
  signal(SIGINT, SIG_DFL);
  std::vector<SignalCase> cases;
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
    for (Place p : {Place::continue_wait_1, Place::continue_wait_2, Place::do_again_wait,
                    Place::in_a_reply}) {
      SignalCase c;
      c.signal = sig;
      c.place = p;
      cases.push_back(c);
    }
  // The signals of a fault, and SIGABRT (std::terminate ends in it), while a
  // key wait runs and while a reply is edited.
  for (int sig : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT})
    for (Place p : {Place::continue_wait_1, Place::in_a_reply}) {
      SignalCase c;
      c.signal = sig;
      c.place = p;
      cases.push_back(c);
    }
  // The sessions are independent terminals: run them side by side.
  std::vector<std::thread> threads;
  for (SignalCase& c : cases) threads.emplace_back(run_signal_case, std::ref(c));
  for (std::thread& t : threads) t.join();

  for (const SignalCase& c : cases) {
    SCOPED_TRACE(std::string(strsignal(c.signal)) + " at " + name_of(c.place));
    ASSERT_TRUE(c.reached) << c.screen;
    ASSERT_TRUE(c.ended) << c.screen;
    // Ended by the signal itself, as the shell reports it.
    EXPECT_EQ(c.report.status_line, "status=" + std::to_string(128 + c.signal));
    EXPECT_TRUE(c.report.line_ended) << c.screen;
    EXPECT_FALSE(c.report.before.empty());
    EXPECT_EQ(c.report.before, c.report.after);
  }
}

// At a key wait: what the terminal shows of typed keys, and whether a key
// still answers without Enter.
void expect_key_wait_mode(PtySession& s) {
  EXPECT_TRUE(s.wait_until_reading()) << s.screen();
  const std::size_t shown = s.screen().size();
  // Read by the program, which waits again: an echo would be on the screen.
  EXPECT_TRUE(s.type_and_wait_until_read("abc")) << s.screen();
  s.drain(0.05);
  EXPECT_EQ(s.screen().find("abc", shown), std::string::npos) << "typed keys echoed";
  s.type("y");
  EXPECT_TRUE(s.wait_for("ALMANAC DATA FOR SUN", 5)) << "y did not answer the wait:\n"
                                                     << s.screen();
}

TEST(Signals, CtrlZAndFgAtAKeyWaitContinueTheWait) {
  // The shell goes on when its job stops: it prints the settings then (those
  // of the user, put back before the stop), waits for a line, and puts the job
  // back in the foreground.
  PtySession s("set -m; stty -g; " + program +
               "; echo \"stopped=$?\"; stty -g; read line; fg; echo \"status=$?\"; stty -g");
  ASSERT_TRUE(answer_fields(s, answers.size()));
  ASSERT_TRUE(s.wait_for("  PRESS 'Y' TO CONTINUE"));
  ASSERT_TRUE(s.wait_until_reading()) << s.screen();
  s.type("\x1a");
  ASSERT_TRUE(s.wait_for("stopped=148", 5)) << s.screen();
  ASSERT_TRUE(s.wait_for_line_after("stopped=")) << s.screen();  // the shell's stty -g
  EXPECT_EQ(line_after(s.screen(), "stopped="), first_line(s.screen()));
  const std::size_t stopped = s.screen().size();
  s.type("go\r");
  // Continued: the screen is drawn again, from its clearing to the wait's prompt.
  const std::size_t redrawn = s.wait_for_after("\x1b[H\x1b[2J", stopped, 5);
  ASSERT_NE(redrawn, std::string::npos) << s.screen();
  EXPECT_NE(s.wait_for_after(" DATE: 2004 09 30", redrawn, 5), std::string::npos) << s.screen();
  EXPECT_NE(s.wait_for_after("  PRESS 'Y' TO CONTINUE", redrawn, 5), std::string::npos)
      << s.screen();
  expect_key_wait_mode(s);

  ASSERT_TRUE(s.wait_until_reading()) << s.screen();
  s.type("y");
  ASSERT_TRUE(s.wait_for("OR 'N' TO QUIT", 5));
  s.type("n");
  ASSERT_TRUE(s.wait_for("status=0", 5)) << s.screen();
  s.wait_exit();
  EXPECT_EQ(line_after(s.screen(), "status="), first_line(s.screen()));
}

TEST(Signals, CtrlZWhereNoShellCanStopTheProgramLeavesTheWaitAsItWas) {
  // Started with exec, the program leads its own session: nothing can continue
  // it, so the terminal does not stop it, and its wait must go on as before.
  PtySession s("stty -g; exec " + program);
  ASSERT_TRUE(answer_fields(s, answers.size()));
  ASSERT_TRUE(s.wait_for("  PRESS 'Y' TO CONTINUE"));
  ASSERT_TRUE(s.wait_until_reading()) << s.screen();
  s.type("\x1a");
  expect_key_wait_mode(s);
}

// A file holding `text`, open for reading at its start (already unlinked).
int input_file(const std::string& text) {
  char path[] = "/tmp/velmorand-signals-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return -1;
  unlink(path);
  if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return -1;
  lseek(fd, 0, SEEK_SET);
  return fd;
}

// Runs the program with `in_fd` and `out_fd` as its standard input and output
// (both closed here after the fork) and standard error in a file; its pid.
pid_t start(int in_fd, int out_fd, const std::string& err_path) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in_fd, 0);
    dup2(out_fd, 1);
    dup2(err, 2);
    execl(VELMORAND_BINARY, VELMORAND_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in_fd);
  close(out_fd);
  return pid;
}

std::string passes(int n) {
  std::string one;
  for (const std::string& a : answers) one += a + "\n";
  std::string all;
  for (int i = 0; i < n; ++i) all += one + "y\ny\n" + (i + 1 < n ? "y\n" : "n\n");
  return all;
}

TEST(Streams, AReaderThatClosesThePipeEndsTheProgramQuietly) {
  // As `velmorand < script | head -c 10`: far more output than a pipe holds,
  // and the reader goes after ten bytes.
  int pipe_fds[2];
  ASSERT_EQ(pipe2(pipe_fds, O_CLOEXEC), 0);
  const std::string err_path = "/tmp/velmorand-closed-pipe-" + std::to_string(getpid());
  const pid_t pid = start(input_file(passes(200)), pipe_fds[1], err_path);
  ASSERT_GT(pid, 0);
  char head[10];
  std::size_t got = 0;
  while (got < sizeof head) {
    const ssize_t n = read(pipe_fds[0], head + got, sizeof head - got);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  close(pipe_fds[0]);
  EXPECT_EQ(std::string(head, got), "\f\n Velmora");
  const int status = wait_with_deadline(pid, 10);
  ASSERT_NE(status, -1) << "still running after the reader left";
  EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(take_file(err_path), "");
}

// Each write call of the program, as one message of a sequenced-packet socket
// that stands for its standard output (a pipe to the program: not a terminal).
std::vector<std::string> writes_of(const std::string& input) {
  int fds[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds) != 0) return {};
  const std::string err_path = "/tmp/velmorand-writes-" + std::to_string(getpid());
  const pid_t pid = start(input_file(input), fds[1], err_path);
  std::vector<std::string> writes;
  std::vector<char> buf(1 << 20);
  for (ssize_t n; (n = recv(fds[0], buf.data(), buf.size(), 0)) > 0;)
    writes.emplace_back(buf.data(), static_cast<std::size_t>(n));
  close(fds[0]);
  wait_with_deadline(pid, 20);
  take_file(err_path);
  return writes;
}

TEST(Streams, APassTakesOneWriteCallForEachTimeTheProgramWaitsForInput) {
  const std::vector<std::string> one = writes_of(passes(1));
  const std::vector<std::string> three = writes_of(passes(3));
  ASSERT_FALSE(one.empty());
  const std::size_t per_pass = (three.size() - one.size()) / 2;
  std::printf("[ writes   ] %zu write calls for one pass, %zu for three: %zu per pass\n",
              one.size(), three.size(), per_pass);
  // The output is written only when the program is about to wait for its user:
  // sixteen fields and three key waits a pass, and the last line end.
  EXPECT_EQ(per_pass, 19u);
  EXPECT_EQ(one.size(), 20u);
  // Each screen goes out whole, in the write before its wait.
  std::size_t screens = 0;
  for (const std::string& w : three) {
    if (w.find("\f DATE") == std::string::npos) continue;
    ++screens;
    EXPECT_TRUE(w.ends_with("PRESS 'Y' TO CONTINUE") || w.ends_with("OR 'N' TO QUIT")) << w;
  }
  EXPECT_EQ(screens, 9u);
}

}  // namespace
}  // namespace velmorand::test

namespace velmorand::test {
namespace {

TEST(Streams, InputLeftNonBlockingIsWaitedForNotTakenAsItsEnd) {
  // A pipe whose reading end someone made non-blocking, and a writer that
  // pauses in the middle of the dialog and before the last wait.
  int in[2], out[2];
  ASSERT_EQ(pipe2(in, O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
  ASSERT_EQ(fcntl(in[0], F_SETFL, fcntl(in[0], F_GETFL) | O_NONBLOCK), 0);
  const std::string err_path = "/tmp/velmorand-nonblocking-" + std::to_string(getpid());
  const pid_t pid = start(in[0], out[1], err_path);
  const std::string script = passes(1);
  const std::size_t half = script.size() / 2;
  std::thread writer([&] {
    signal(SIGPIPE, SIG_IGN);
    for (const std::string& part :
         {script.substr(0, half), script.substr(half, script.size() - half - 2),
          script.substr(script.size() - 2)}) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      if (write(in[1], part.data(), part.size()) < 0) break;
    }
    close(in[1]);
  });
  std::string output;
  char buf[4096];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
    output.append(buf, static_cast<std::size_t>(n));
  close(out[0]);
  writer.join();
  const int status = wait_with_deadline(pid, 10);
  EXPECT_EQ(take_file(err_path), "");
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(output.ends_with("   PRESS 'Y' TO DO AGAIN, OR 'N' TO QUIT\n")) << output;
}

TEST(Streams, ATerminalLeftNonBlockingStillWaitsForItsKeys) {
  // The terminal's shared file description made non-blocking before the
  // program starts, as a program that ran before it may leave it.
  PtySession s(
      "perl -e 'use Fcntl; fcntl(STDIN, F_SETFL, fcntl(STDIN, F_GETFL, 0) | O_NONBLOCK)'; " +
      program + "; echo \"status=$?\"");
  ASSERT_TRUE(answer_fields(s, answers.size())) << s.screen();
  ASSERT_TRUE(s.wait_for("  PRESS 'Y' TO CONTINUE")) << s.screen();
  ASSERT_TRUE(s.wait_until_reading()) << s.screen();
  // Waiting, and without spinning on the empty input.
  const pid_t pid = child_of(s.pid());
  const double start = cpu_seconds(pid);
  s.drain(1);
  EXPECT_LT(cpu_seconds(pid) - start, 0.05);
  EXPECT_EQ(s.screen().find("status="), std::string::npos) << "the wait ended by itself";
  s.type("y");
  ASSERT_TRUE(s.wait_for("   PRESS 'Y' TO CONTINUE", 5)) << s.screen();
  ASSERT_TRUE(s.wait_until_reading()) << s.screen();
  s.type("y");
  ASSERT_TRUE(s.wait_for("OR 'N' TO QUIT", 5));
  s.type("n");
  EXPECT_TRUE(s.wait_for("status=0", 5)) << s.screen();
}

}  // namespace
}  // namespace velmorand::test
