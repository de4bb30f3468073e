// Support code of the pseudo-terminal tests; compiled into the test binary.
#include "e2e/pty_session.hpp"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace velmorand::test {

// Runs a shell command in a pseudo-terminal, gathers its output in screen_, and decides from that
// text and from /proc when it has reached a given state. The waits loop over read_some until their
// condition holds or a deadline passes, and this reading also keeps the child from blocking on a
// full terminal buffer. The free functions find the program below the shell, inspect its system
// call and counters, and take the gathered text apart. wait_exit reaps the shell and resets pid_,
// which leaves the destructor only the terminal to close.
PtySession::PtySession(const std::string& command) {
  struct winsize size {};
  size.ws_row = 50;
  size.ws_col = 100;
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ == 0) {
    // A terminal session of its own, with the signals at their defaults even when
    // the suite itself was started with some ignored (as a background job).
    for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGPIPE}) signal(sig, SIG_DFL);
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
}

PtySession::~PtySession() {
  // After wait_exit pid_ is -1, and kill with -1 would signal every process this user may signal.
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
}

void PtySession::type(const std::string& keys) {
  ssize_t n = write(master_, keys.data(), keys.size());
  (void)n;
}

void PtySession::resize(unsigned short rows, unsigned short cols) {
  struct winsize size {};
  size.ws_row = rows;
  size.ws_col = cols;
  ioctl(master_, TIOCSWINSZ, &size);
}

void PtySession::read_some(int timeout_ms) {
  struct pollfd p {
    master_, POLLIN, 0
  };
  // A timeout, an error and a failed read at a closed terminal all leave screen_ unchanged, so
  // callers need a deadline of their own.
  if (poll(&p, 1, timeout_ms) <= 0) return;
  char buf[4096];
  ssize_t n = read(master_, buf, sizeof buf);
  if (n > 0) screen_.append(buf, static_cast<std::size_t>(n));
}

bool PtySession::wait_for(const std::string& text, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The search covers everything shown so far, so text from an earlier step matches at once;
  // wait_for_after can skip it.
  while (screen_.find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    read_some(20);
  }
  return true;
}

bool PtySession::wait_for_count(const std::string& text, std::size_t n, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    std::size_t found = 0;
    // Stepping by one byte counts overlapping matches too: "aa" is found twice in "aaa".
    for (std::size_t p = screen_.find(text); p != std::string::npos; p = screen_.find(text, p + 1))
      ++found;
    if (found >= n) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    read_some(20);
  }
}

// Offsets count from the start of screen_, which only grows, so a returned position stays valid
// and can serve as a later `from`.
std::size_t PtySession::wait_for_after(const std::string& text, std::size_t from, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    if (from <= screen_.size()) {
      const std::size_t at = screen_.find(text, from);
      if (at != std::string::npos) return at;
    }
    if (std::chrono::steady_clock::now() > deadline) return std::string::npos;
    read_some(20);
  }
}

void PtySession::drain(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) read_some(10);
}

bool PtySession::type_and_wait_until_read(const std::string& keys, double seconds) {
  // Looked up once, so the program must already be running; a child it starts later is not
  // followed here.
  const pid_t program = program_of(pid_);
  // Taken before typing, since the program may read the keys as soon as they are written.
  const long long before = bytes_read(program);
  type(keys);
  if (before < 0) return wait_until_reading(seconds);
  // With 1200 bytes read before and 3 keys typed, the count must reach 1203. It may go beyond,
  // because rchar also counts reads from other files.
  const long long wanted = before + static_cast<long long>(keys.size());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    read_some(1);
    // Twice in a row, as wait_until_reading.
    if (bytes_read(program) >= wanted && waits_for_input_untimed(program)) {
      read_some(5);
      if (waits_for_input_untimed(program)) return true;
    }
    if (std::chrono::steady_clock::now() > deadline) return false;
  }
}

bool PtySession::wait_until_running(const std::string& name, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    // The process is looked up in each round, because the shell may not have started the program
    // yet. The kernel cuts comm to 15 characters, so a longer `name` never matches.
    std::ifstream in("/proc/" + std::to_string(program_of(pid_)) + "/comm");
    std::string comm;
    if (std::getline(in, comm) && comm == name) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    read_some(5);
  }
}

bool PtySession::wait_for_line_after(const std::string& marker, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    const std::size_t at = screen_.find(marker);
    // For "status=0\r\nabc\r\n" the marker's line ends at byte 9 and the next line end is at 14,
    // so the line "abc" is complete.
    const std::size_t end = at == std::string::npos ? at : screen_.find('\n', at);
    if (end != std::string::npos && screen_.find('\n', end + 1) != std::string::npos) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    read_some(20);
  }
}

bool PtySession::wait_until_reading(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    read_some(1);
    // After wait_exit this is -1. The test for > 0 is needed then, because blocked_in_input takes
    // an unreadable /proc entry as blocked.
    const pid_t program = program_of(pid_);
    // Twice in a row, so that a read of the rest of an escape sequence, or a
    // poll between two writes, does not count.
    if (program > 0 && blocked_in_input(program)) {
      read_some(5);
      if (blocked_in_input(program)) return true;
    }
    if (std::chrono::steady_clock::now() > deadline) return false;
  }
}

int PtySession::wait_exit(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    // Reading before each check lets a child that is stuck writing to a full terminal go on and
    // end.
    read_some(5);
    int status = 0;
    pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      // The terminal's output to its end: once no process holds the terminal a
      // read gives what is left, then fails. The guard only matters when some
      // process the shell left behind still holds it.
      const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (std::chrono::steady_clock::now() < guard) {
        struct pollfd p {
          master_, POLLIN, 0
        };
        if (poll(&p, 1, 20) <= 0) continue;
        char buf[4096];
        const ssize_t n = read(master_, buf, sizeof buf);
        if (n <= 0) break;
        screen_.append(buf, static_cast<std::size_t>(n));
      }
      // The process id may be reused once reaped, so the destructor must not signal it.
      pid_ = -1;
      // A death by signal is given as shells give it: SIGTERM, 15, becomes 143.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (std::chrono::steady_clock::now() > deadline) return -1;
  }
}

std::string first_line(const std::string& screen) {
  return screen.substr(0, screen.find_first_of("\r\n"));
}

std::string line_after(const std::string& screen, const std::string& marker) {
  std::size_t p = screen.find(marker);
  // A missing marker gives a visible text instead of "", which also stands for an empty or missing
  // next line.
  if (p == std::string::npos) return "(no " + marker + ")";
  p = screen.find('\n', p);
  if (p == std::string::npos) return "";
  const std::size_t end = screen.find_first_of("\r\n", p + 1);
  // When the line has no end yet, the length is huge and substr stops at the end of the text.
  return screen.substr(p + 1, end - p - 1);
}

ShellReport shell_report(const std::string& screen) {
  ShellReport r;
  const std::size_t at = screen.find("status=");
  // The terminal turns "\n" into "\r\n", so the line is cut at the '\r'.
  if (at != std::string::npos) r.status_line = screen.substr(at, screen.find('\r', at) - at);
  r.line_ended = at != std::string::npos && at > 0 && screen[at - 1] == '\n';
  r.before = first_line(screen);
  r.after = line_after(screen, "status=");
  return r;
}

std::vector<std::string> rendered_lines(const std::string& output, int width) {
  // Cells hold whole UTF-8 characters.
  std::vector<std::vector<std::string>> rows(1);
  std::size_t row = 0;
  int col = 0;
  // Rows and cells come into being only when written, so moving the cursor alone adds no lines.
  // Writing row 2, column 5 of an empty grid makes three rows and fills columns 0 to 4 with
  // blanks. The reference holds only until the next call, which may move the storage.
  auto cell = [&](std::size_t r, int c) -> std::string& {
    if (rows.size() <= r) rows.resize(r + 1);
    if (rows[r].size() <= static_cast<std::size_t>(c)) rows[r].resize(c + 1, " ");
    return rows[r][c];
  };
  for (std::size_t i = 0; i < output.size();) {
    const unsigned char c = static_cast<unsigned char>(output[i]);
    if (c == '\r') {
      col = 0;
      ++i;
    } else if (c == '\n' || c == '\f') {
      // The column stays as it is: after "ab\ncd" the "cd" stands at column 2, and only a CR
      // returns to column 0.
      ++row;
      ++i;
    } else if (c == '\b') {
      if (col > 0) --col;
      ++i;
    } else if (c == 0x1B) {
      if (i + 1 < output.size() && output[i + 1] == '[') {
        std::size_t j = i + 2;
        while (j < output.size() && (output[j] < 0x40 || output[j] > 0x7E)) ++j;
        // A sequence cut off by the end of the output has no final byte, so rendering stops here.
        if (j >= output.size()) break;
        const std::string params = output.substr(i + 2, j - i - 2);
        // A missing count means 1, so ESC [ C moves one column.
        const int n = params.empty() ? 1 : std::atoi(params.c_str());
        switch (output[j]) {
          case 'A':
            // row is unsigned, so going up 5 from row 2 must stop at 0 rather than wrap round.
            row = row >= static_cast<std::size_t>(n) ? row - n : 0;
            break;
          case 'B':
            row += n;
            break;
          case 'C':
            col = std::min(width - 1, col + n);
            break;
          case 'D':
            col = std::max(0, col - n);
            break;
          case 'G':
            // Columns in the sequence count from 1: ESC [ 1 G goes to column 0.
            col = std::clamp(n - 1, 0, width - 1);
            break;
          case 'H':
            row = 0;
            col = 0;
            break;
          case 'K':
            if (row < rows.size() && rows[row].size() > static_cast<std::size_t>(col))
              rows[row].resize(col);
            break;
          case 'J':
            // The cursor keeps its place; a character written next at row 7 brings back seven
            // empty rows above it.
            if (params == "2") rows.assign(1, {});
            break;
        }
        i = j + 1;
      } else {
        i += 2;  // ESC and one byte
      }
    } else if (c < 0x20 || c == 0x7F) {
      ++i;  // the bell and other controls: nothing shown
    } else {
      // The first byte gives the character's length: 0xC2 starts two bytes, 0xE2 three. A stray
      // continuation byte counts as one.
      std::size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      // The wrap waits for the next character, so a line of exactly `width` characters followed by
      // CR and LF leaves no empty row behind it.
      if (col >= width) {  // wrap before the character that does not fit
        col = 0;
        ++row;
      }
      cell(row, col) = output.substr(i, len);
      ++col;
      i += len;
    }
  }
  std::vector<std::string> lines;
  for (const std::vector<std::string>& r : rows) {
    std::string line;
    for (const std::string& ch : r) line += ch;
    // On a line of blanks only, find_last_not_of gives npos, and npos + 1 is 0, so the whole line
    // goes.
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  return lines;
}

double cpu_nanoseconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
  double ns = -1;
  if (in >> ns) return ns;
  return -1;
}

double cpu_seconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The name in parentheses may itself hold blanks and parentheses, so fields are counted from the
  // last ')'.
  std::size_t close_paren = stat.rfind(')');
  if (close_paren == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close_paren + 2));
  std::string field;
  double utime = 0, stime = 0;
  // After the name: state is field 3; utime and stime are fields 14 and 15.
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stod(field);
    if (i == 15) stime = std::stod(field);
  }
  // Both times are in clock ticks: at 100 ticks a second, 150 and 50 give 2.0 seconds.
  return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

pid_t program_of(pid_t pid) {
  // Follows the first child at each level. A process without children is itself the answer, as
  // when the shell replaces itself with the command.
  for (pid_t child; (child = child_of(pid)) > 0;) pid = child;
  return pid;
}

bool blocked_in_input(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
  std::string first;
  if (!(in >> first)) return true;
  if (first == "running") return false;
  // A process blocked outside a system call shows -1 here, which equals none of these numbers.
  const long n = std::stol(first);
  return n == SYS_read || n == SYS_poll || n == SYS_ppoll || n == SYS_pselect6;
}

bool waits_for_input_untimed(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
  std::string first;
  if (!(in >> first)) return true;
  if (first == "running") return false;
  // The number, then the arguments in hexadecimal.
  std::vector<unsigned long long> args;
  for (std::string a; args.size() < 6 && in >> a;) args.push_back(std::stoull(a, nullptr, 16));
  // Outside a system call only the stack pointer and program counter follow the -1, so there are
  // too few values.
  if (args.size() < 6) return false;
  const long n = std::stol(first);
  if (n == SYS_read) return true;
  if (n == SYS_ppoll) return args[2] == 0;  // no timespec
  if (n == SYS_pselect6) return args[4] == 0;
  // The timeout is an int shown as a full register: 0xffffffff becomes -1 only through the cast.
  if (n == SYS_poll) return static_cast<int>(args[2]) < 0;  // a negative timeout in ms
  return false;
}

long long bytes_read(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/io");
  for (std::string name; in >> name;) {
    long long value = -1;
    if (!(in >> value)) break;
    // rchar counts bytes returned by read calls, the terminal's included, whereas read_bytes
    // covers storage only.
    if (name == "rchar:") return value;
  }
  return -1;
}

pid_t child_of(pid_t parent) {
  // This list holds only children started by the main thread.
  std::ifstream in("/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent) +
                   "/children");
  pid_t child = -1;
  if (in >> child) return child;
  return -1;
}

}  // namespace velmorand::test
