// Random typing at a real pseudo-terminal: runs of digits and letters with and
// without Enter, long pastes, control keys, whole and cut escape sequences
// (CSI and SS3 keys, Alt-x, an OSC title, long parameter lists), bytes that are
// not UTF-8, window sizes from 1x1 to 200x60, Ctrl-S and Ctrl-Q, and Ctrl-Z with
// the job continued at once, as a shell's fg does. Each session ends with
// Ctrl-C, SIGTERM, SIGHUP, or Ctrl-U, Ctrl-D and N typed over and over; it must
// end by that signal or with status 0 or 1 (within a hang guard of 20 s), leave the
// terminal's settings as they were, and use no CPU while nobody types.
//
// The sessions are split into shards that CTest runs side by side. For a long
// run with any seed:
//   VELMORAND_TYPING_SEED=12345 VELMORAND_TYPING_SESSIONS=20000 (one line)
//     build/tests/velmorand_tests --gtest_filter='RandomTyping*'
// (VELMORAND_TYPING_SESSIONS counts the sessions of all shards together;
// VELMORAND_TYPING_PROGRAM=path types at another build of the program;
// VELMORAND_TYPING_SESSION=n runs session n alone, of the shard n falls in).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "e2e/pty_session.hpp"

namespace velmorand::test {
namespace {

constexpr int shard_count = 8;

unsigned long long setting(const char* name, unsigned long long fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

// Writes the decimal digits of n (async-signal-safe, for the forked child).
void write_number(int fd, int n) {
  char digits[16];
  int k = 0;
  do digits[k++] = static_cast<char>('0' + n % 10);
  while ((n /= 10) > 0 && k < 16);
  char out[16];
  for (int i = 0; i < k; ++i) out[i] = digits[k - 1 - i];
  ssize_t ignored = write(fd, out, static_cast<std::size_t>(k));
  (void)ignored;
}

void write_text(int fd, const char* text) {
  ssize_t ignored = write(fd, text, std::strlen(text));
  (void)ignored;
}

bool same_settings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// The child of forkpty acts as a job-control shell with one job, the program:
// it runs it in a process group of its own in the foreground, continues it at
// once whenever it stops, and reports on the pipe `report` (keys typed after
// the program's end are echoed on the terminal and could cut into the text
// there): "started", then at the end "status=exit N" or "status=signal N" and
// "settings=same" or "settings=changed". Only
// async-signal-safe calls: the test process may have threads.
[[noreturn]] void run_job_shell(const char* program, int report) {
  // The shell itself ignores the keys' signals, as a job shell does: once the
  // program has ended the shell is the terminal's foreground, and a Ctrl-C,
  // Ctrl-\ or Ctrl-Z typed then must not end or stop it before its report.
  constexpr int terminal_signals[] = {SIGINT, SIGQUIT, SIGTSTP, SIGTTOU};
  for (int sig : terminal_signals) signal(sig, SIG_IGN);
  for (int sig : {SIGTERM, SIGHUP, SIGPIPE}) signal(sig, SIG_DFL);
  termios before{};
  tcgetattr(STDIN_FILENO, &before);
  const pid_t job = fork();
  if (job == 0) {
    setpgid(0, 0);
    tcsetpgrp(STDIN_FILENO, getpgrp());
    for (int sig : terminal_signals) signal(sig, SIG_DFL);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  setpgid(job, job);
  tcsetpgrp(STDIN_FILENO, job);
  write_text(report, "started\n");
  int status = 0;
  for (;;) {
    if (waitpid(job, &status, WUNTRACED) < 0) _exit(2);
    if (!WIFSTOPPED(status)) break;
    tcsetpgrp(STDIN_FILENO, getpgrp());
    write_text(STDOUT_FILENO, "\r\n[stopped]\r\n");
    tcsetpgrp(STDIN_FILENO, job);
    kill(-job, SIGCONT);
  }
  tcsetpgrp(STDIN_FILENO, getpgrp());
  termios after{};
  tcgetattr(STDIN_FILENO, &after);
  write_text(report, WIFEXITED(status) ? "status=exit " : "status=signal ");
  write_number(report, WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
  write_text(report, same_settings(before, after) ? " settings=same\n" : " settings=changed\n");
  // Stays until the test has read the report and ends the session.
  for (;;) pause();
}

enum class Ending { ctrl_c, sigterm, sighup, keys };

// One session: the terminal, the job shell and the program.
class TypingSession {
 public:
  TypingSession(std::mt19937_64& rng, const char* program) : rng_(rng) {
    struct winsize size {};
    if (pick(2) == 0) {
      size.ws_row = 24;
      size.ws_col = 80;
    }
    int report[2] = {-1, -1};
    if (pipe2(report, O_CLOEXEC) != 0) return;
    shell_ = forkpty(&master_, nullptr, nullptr, &size);
    if (shell_ == 0) {
      close(report[0]);
      run_job_shell(program, report[1]);
    }
    close(report[1]);
    report_fd_ = report[0];
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    fcntl(report_fd_, F_SETFL, fcntl(report_fd_, F_GETFL) | O_NONBLOCK);
  }
  ~TypingSession() {
    if (shell_ > 0) {
      const pid_t job = program();
      if (job > 0) kill(job, SIGKILL);
      kill(shell_, SIGKILL);
      waitpid(shell_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    if (report_fd_ >= 0) close(report_fd_);
  }
  TypingSession(const TypingSession&) = delete;
  TypingSession& operator=(const TypingSession&) = delete;

  std::size_t pick(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
  }

  // The program's process id, or -1 once it has ended.
  pid_t program() const { return child_of(shell_); }

  // Reads what the terminal shows, for up to `ms` milliseconds; only the last
  // part is kept, enough for the report.
  void read_for(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, ms > 0 ? 5 : 0) > 0) {
        char buf[8192];
        const ssize_t n = read(master_, buf, sizeof buf);
        if (n > 0) tail_.append(buf, static_cast<std::size_t>(n));
        if (tail_.size() > 65536) tail_.erase(0, tail_.size() - 32768);
      }
    } while (std::chrono::steady_clock::now() < end);
  }

  // Types `keys`, reading the terminal meanwhile so that its output never
  // fills (a program blocked on a full terminal is not what is tested).
  void type(const std::string& keys) {
    std::size_t done = 0;
    while (done < keys.size()) {
      const ssize_t n = write(master_, keys.data() + done, keys.size() - done);
      if (n > 0) done += static_cast<std::size_t>(n);
      read_for(0);
      if (n <= 0) read_for(2);
    }
    static constexpr int gaps_ms[] = {0, 0, 1, 5, 20};
    read_for(gaps_ms[pick(std::size(gaps_ms))]);
  }

  void resize(unsigned short rows, unsigned short cols) {
    struct winsize size {};
    size.ws_row = rows;
    size.ws_col = cols;
    ioctl(master_, TIOCSWINSZ, &size);  // the kernel sends SIGWINCH
  }

  bool started(double seconds) { return wait_for_report("started\n", seconds); }

  // Reads the job shell's report until it holds `text` (true), or the time is up.
  bool wait_for_report(const std::string& text, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (report_.find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > end) return false;
      read_for(5);
      char buf[256];
      const ssize_t n = read(report_fd_, buf, sizeof buf);
      if (n > 0) report_.append(buf, static_cast<std::size_t>(n));
    }
    return true;
  }

  // The job shell's line on the program's end, or an empty text.
  std::string end_report() const {
    const std::size_t at = report_.find("status=");
    if (at == std::string::npos) return "";
    return report_.substr(at, report_.find('\n', at) - at);
  }

  bool wait_for(const std::string& text, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (tail_.find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > end) return false;
      read_for(10);
    }
    return true;
  }

  // Waits until the program, left alone, blocks reading its input and uses no
  // CPU for 100 ms; false when it never does within `seconds` (or has ended,
  // which counts as idle).
  bool idle_within(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
      const pid_t job = program();
      if (job <= 0) return true;
      const double before = cpu_seconds(job);
      read_for(100);
      if (cpu_seconds(job) == before && blocked_in_input(job)) return true;
      if (std::chrono::steady_clock::now() > end) return false;
    }
  }

  const std::string& tail() const { return tail_; }

  // The terminal's local flags now, as "lflag=HEX".
  std::string settings_text() const {
    termios t{};
    tcgetattr(master_, &t);
    std::ostringstream out;
    out << "lflag=" << std::hex << t.c_lflag << " iflag=" << t.c_iflag
        << " intr=" << int(t.c_cc[VINTR]) << " susp=" << int(t.c_cc[VSUSP])
        << " min=" << int(t.c_cc[VMIN]);
    return out.str();
  }

  void signal_program(int sig) {
    const pid_t job = program();
    if (job > 0) kill(job, sig);
  }

 private:
  static bool blocked_in_input(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
    std::string first;
    if (!(in >> first)) return true;  // not readable here: the CPU figure decides
    if (first == "running") return false;
    const long n = std::stol(first);
    return n == SYS_read || n == SYS_poll || n == SYS_ppoll || n == SYS_pselect6;
  }

  std::mt19937_64& rng_;
  pid_t shell_ = -1;
  int master_ = -1;
  std::string tail_;
  int report_fd_ = -1;
  std::string report_;
};

// The kinds of input of one random event.
void type_random_event(TypingSession& s) {
  static const char* const sequences[] = {"\x1b[A",
                                          "\x1bOA",
                                          "\x1b[B",
                                          "\x1bOB",
                                          "\x1b[C",
                                          "\x1b[D",
                                          "\x1bOC",
                                          "\x1bOD",
                                          "\x1b[H",
                                          "\x1b[F",
                                          "\x1b[1~",
                                          "\x1b[4~",
                                          "\x1b[3~",
                                          "\x1b[2~",
                                          "\x1b[5~",
                                          "\x1b[6~",
                                          "\x1b[1;5D",
                                          "\x1b[1;5C",
                                          "\x1bOP",
                                          "\x1b[15~",
                                          "\x1b[24~",
                                          "\x1bx",
                                          "\x1b",
                                          "\x1b\x1b",
                                          "\x1b]0;title\x07",
                                          "\x1b]0;ti",
                                          "\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;"
                                          "21;22;23;24;25;26;27;28;29;30;31;32;33;34;35;36m"};
  // Control keys other than those that end or stop the program or its output
  // (Ctrl-C, Ctrl-\, Ctrl-Z, Ctrl-S, Ctrl-Q), which are events of their own.
  static const std::string controls = [] {
    std::string c;
    for (char k = 0; k < 0x20; ++k)
      if (k != 0x03 && k != 0x1C && k != 0x1A && k != 0x13 && k != 0x11) c.push_back(k);
    c.push_back(0x7F);
    return c;
  }();
  static constexpr unsigned short sizes[][2] = {{1, 1},   {2, 5}, {24, 80}, {60, 200},
                                                {10, 20}, {0, 0}, {5, 300}, {40, 132}};
  const std::size_t kind = s.pick(100);
  std::string keys;
  if (kind < 26) {  // a run of what answers look like, with or without Enter
    static const std::string answer_chars = "0123456789.-+NSEWUTYnsewuty abc";
    const std::size_t n = 1 + s.pick(8);
    for (std::size_t i = 0; i < n; ++i) keys.push_back(answer_chars[s.pick(answer_chars.size())]);
    if (s.pick(10) < 6) keys.push_back('\r');
  } else if (kind < 32) {  // a paste of printable characters
    const std::size_t n = 200 + s.pick(2801);
    for (std::size_t i = 0; i < n; ++i) keys.push_back(static_cast<char>(0x20 + s.pick(95)));
  } else if (kind < 44) {
    keys.push_back(controls[s.pick(controls.size())]);
  } else if (kind < 62) {  // an escape sequence, whole or cut short
    keys = sequences[s.pick(std::size(sequences))];
    if (s.pick(10) < 3) keys.resize(1 + s.pick(keys.size()));
  } else if (kind < 68) {  // bytes that are not UTF-8, or UTF-8 beyond ASCII
    static const char* const texts[] = {"\xc3\xa9",     "\xc2\xb0", "\xc3\xb7",        "\xc3\x98",
                                        "\xe2\x82\xac", "\xc2\x85", "\xf0\x9f\x98\x80"};
    if (s.pick(2) == 0) {
      const std::size_t n = 1 + s.pick(4);
      for (std::size_t i = 0; i < n; ++i) keys.push_back(static_cast<char>(0x80 + s.pick(128)));
    } else {
      keys = texts[s.pick(std::size(texts))];
    }
  } else if (kind < 75) {
    const auto& size = sizes[s.pick(std::size(sizes))];
    s.resize(size[0], size[1]);
    return;
  } else if (kind < 80) {
    keys = "\x1a";  // Ctrl-Z; the job shell continues the program at once
  } else if (kind < 83) {
    keys = "\x13";  // Ctrl-S: the output stops until the Ctrl-Q typed later
  } else if (kind < 86) {
    keys = "\x11";
  } else if (kind < 94) {
    keys = std::string(1 + s.pick(12), '\x7f');
  } else {
    keys.push_back("yYnN\r"[s.pick(5)]);
  }
  s.type(keys);
}

struct Figures {
  int sessions = 0;
  std::map<std::string, int> outcomes;  // "status=... settings=..." as reported
  int failed = 0;
};

// Runs one session with the events drawn from rng; the failure, or empty.
std::string run_session(std::mt19937_64& rng, Figures& figures) {
  static const char* const program = [] {
    const char* other = std::getenv("VELMORAND_TYPING_PROGRAM");
    return other != nullptr && *other != '\0' ? other : VELMORAND_BINARY;
  }();
  TypingSession s(rng, program);
  if (!s.started(10)) return "the job shell did not start";
  // The first prompt, so that the keys reach the program, not the terminal
  // before it set its mode.
  if (!s.wait_for("? ", 10)) return "no first prompt";
  const std::size_t events = 5 + s.pick(56);
  for (std::size_t i = 0; i < events && s.program() > 0; ++i) type_random_event(s);
  s.type("\x11");  // output on again, or the endings' lines could not be written
  if (!s.idle_within(30)) return "the program went on using CPU when nobody typed";
  const Ending ending = static_cast<Ending>(s.pick(4));
  int sent = 0;
  switch (ending) {
    case Ending::ctrl_c:
      sent = SIGINT;
      s.type("\x03");
      break;
    case Ending::sigterm:
      sent = SIGTERM;
      s.signal_program(SIGTERM);
      break;
    case Ending::sighup:
      sent = SIGHUP;
      s.signal_program(SIGHUP);
      break;
    case Ending::keys:
      for (int i = 0; i < 40 && s.program() > 0; ++i) s.type("\x15\x04N");
      break;
  }
  if (!s.wait_for_report(" settings=", 20)) {
    static const char* const names[] = {"Ctrl-C", "SIGTERM", "SIGHUP", "Ctrl-U, Ctrl-D, N"};
    std::string state = "(ended)";
    if (const pid_t job = s.program(); job > 0) {
      std::ifstream stat("/proc/" + std::to_string(job) + "/stat"),
          call("/proc/" + std::to_string(job) + "/syscall");
      std::string line, syscall;
      std::getline(stat, line);
      std::getline(call, syscall);
      state = line.substr(line.rfind(')') + 2, 1) + ", system call " + syscall;
      std::ifstream status("/proc/" + std::to_string(job) + "/status");
      for (std::string l; std::getline(status, l);)
        if (l.starts_with("SigBlk") || l.starts_with("SigIgn") || l.starts_with("SigPnd") ||
            l.starts_with("ShdPnd"))
          state += "; " + l;
    }
    state += "; terminal " + s.settings_text();
    return std::string("the program did not end within 20 s of ") +
           names[static_cast<int>(ending)] + " (state " + state + "); the terminal showed last:\n" +
           s.tail().substr(s.tail().size() > 600 ? s.tail().size() - 600 : 0);
  }
  const std::string report = s.end_report();
  ++figures.outcomes[report];
  const bool by_sent = sent != 0 && report.find("status=signal " + std::to_string(sent) + " ") == 0;
  const bool by_status = report.find("status=exit 0 ") == 0 || report.find("status=exit 1 ") == 0;
  if (!by_sent && !by_status) return "ended as " + report;
  if (report.find("settings=same") == std::string::npos)
    return "terminal settings changed: " + report;
  return "";
}

class RandomTyping : public ::testing::TestWithParam<int> {};

TEST_P(RandomTyping, NoSessionCrashesHangsOrLeavesTheTerminalChanged) {
  const unsigned long long seed = setting("VELMORAND_TYPING_SEED", 20261224);
  const unsigned long long total = setting("VELMORAND_TYPING_SESSIONS", 320);
  const int shard = GetParam();
  // One session alone, to look at it again.
  const unsigned long long only = setting("VELMORAND_TYPING_SESSION", ~0ULL);
  Figures figures;
  for (unsigned long long n = static_cast<unsigned long long>(shard); n < total; n += shard_count) {
    if (only != ~0ULL && n != only) continue;
    std::mt19937_64 rng(seed * 1000003ULL + n);
    const std::string failure = run_session(rng, figures);
    ++figures.sessions;
    if (!failure.empty()) {
      ++figures.failed;
      ADD_FAILURE() << "seed " << seed << ", session " << n << ": " << failure;
    }
  }
  std::ostringstream summary;
  summary << "seed " << seed << ", shard " << shard << ": " << figures.sessions << " sessions, "
          << figures.failed << " failed;";
  for (const auto& [outcome, count] : figures.outcomes)
    summary << " " << count << " x " << outcome << ";";
  std::cout << summary.str() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomTyping, ::testing::Range(0, shard_count));

}  // namespace
}  // namespace velmorand::test
