#include "console/posix_console.hpp"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <string>

#include "console/piped_input.hpp"

namespace velmorand {

namespace {

// Terminal state shared with the signal handlers.
struct termios saved_settings;  // as found at start
struct termios line_settings;   // canonical with echo: replies
struct termios key_settings;    // non-canonical, no echo, one byte at a time: key waits
volatile sig_atomic_t settings_saved = 0;
enum Mode : int { mode_original = 0, mode_line = 1, mode_key = 2 };
volatile sig_atomic_t wanted_mode = mode_original;

void apply_mode(int mode) {
  if (!settings_saved) return;
  const struct termios* t = mode == mode_line  ? &line_settings
                            : mode == mode_key ? &key_settings
                                               : &saved_settings;
  tcsetattr(STDIN_FILENO, TCSANOW, t);
}

void set_mode(int mode) {
  wanted_mode = mode;
  apply_mode(mode);
}

void unblock(int sig) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

// SIGINT, SIGTERM, SIGHUP, SIGQUIT: settings back, the line ended, then the
// signal's usual ending.
extern "C" void on_ending_signal(int sig) {
  if (settings_saved) tcsetattr(STDIN_FILENO, TCSANOW, &saved_settings);
  ssize_t ignored = write(STDOUT_FILENO, "\n", 1);
  (void)ignored;
  signal(sig, SIG_DFL);
  unblock(sig);
  raise(sig);
}

// Ctrl-Z: the user's settings back before the stop.
extern "C" void on_stop_signal(int sig) {
  int saved_errno = errno;
  if (settings_saved) tcsetattr(STDIN_FILENO, TCSANOW, &saved_settings);
  signal(sig, SIG_DFL);
  unblock(sig);
  raise(sig);
  // Continued, or never stopped: a process group that no shell can continue
  // (the program started with exec, as its session's leader) is not stopped by
  // the terminal, and the running read needs its mode back all the same.
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTSTP, &action, nullptr);
  apply_mode(wanted_mode);
  errno = saved_errno;
}

// Continued after a stop: the mode of the running read again.
extern "C" void on_continue_signal(int) {
  int saved_errno = errno;
  apply_mode(wanted_mode);
  errno = saved_errno;
}

void install(int sig, void (*handler)(int)) {
  // A signal ignored by whoever started the program (nohup, a background job)
  // stays ignored.
  struct sigaction current {};
  if (sigaction(sig, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(sig, &action, nullptr);
}

// Standard input may have been left non-blocking by whoever shares it (a pipe's
// writer, a program that ran before at the same terminal): "nothing yet" is
// then waited for, not taken as the end of the input.
bool nothing_yet() {
  return errno == EAGAIN || errno == EWOULDBLOCK;
}

void wait_for_input() {
  pollfd p = {STDIN_FILENO, POLLIN, 0};
  while (poll(&p, 1, -1) < 0 && errno == EINTR) {
  }
}

std::size_t read_stdin(char* buf, std::size_t n) {
  for (;;) {
    ssize_t k = read(STDIN_FILENO, buf, n);
    if (k >= 0) return static_cast<std::size_t>(k);
    if (nothing_yet())
      wait_for_input();
    else if (errno != EINTR)
      return 0;  // EIO after a hang-up counts as the end
  }
}

void write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t k = write(fd, text.data(), text.size());
    if (k > 0) {
      text.remove_prefix(static_cast<std::size_t>(k));
    } else if (k < 0 && errno == EINTR) {
      continue;
    } else if (k < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p = {fd, POLLOUT, 0};
      poll(&p, 1, -1);
    } else {
      throw OutputClosed{};
    }
  }
}

// Reads one byte at a terminal; -1 at the end. With a timeout in milliseconds,
// -2 when nothing came in time.
int read_terminal_byte(int timeout_ms) {
  if (timeout_ms >= 0) {
    pollfd p = {STDIN_FILENO, POLLIN, 0};
    int r;
    do r = poll(&p, 1, timeout_ms);
    while (r < 0 && errno == EINTR);
    if (r == 0) return -2;
  }
  unsigned char c;
  for (;;) {
    ssize_t k = read(STDIN_FILENO, &c, 1);
    if (k == 1) return c;
    if (k < 0 && nothing_yet()) {
      if (timeout_ms >= 0) return -2;
      wait_for_input();
      continue;
    }
    if (k == 0 || errno != EINTR) return -1;
  }
}

// After ESC: the rest of an escape sequence (CSI or SS3 with its parameters, or
// one byte of an Alt combination) is read so that the whole sequence is one key.
void skip_escape_sequence() {
  constexpr int gap_ms = 30;  // bytes of one sequence arrive together
  int c = read_terminal_byte(gap_ms);
  if (c == '[' || c == 'O') {
    for (int n = 0; n < 32; ++n) {
      c = read_terminal_byte(gap_ms);
      if (c < 0 || (c >= 0x40 && c <= 0x7E)) break;
    }
  }
}

}  // namespace

PosixConsole::PosixConsole()
    : Console(isatty(STDOUT_FILENO) ? ClearForm::terminal : ClearForm::form_feed),
      input_is_terminal_(isatty(STDIN_FILENO) != 0),
      line_input_(read_stdin) {
  signal(SIGPIPE, SIG_IGN);
  if (input_is_terminal_ && tcgetattr(STDIN_FILENO, &saved_settings) == 0) {
    line_settings = saved_settings;
    line_settings.c_lflag |= ICANON | ECHO | ECHOE | ECHOK | ISIG;
    line_settings.c_iflag |= ICRNL;
    key_settings = saved_settings;
    key_settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    key_settings.c_cc[VMIN] = 1;
    key_settings.c_cc[VTIME] = 0;
    settings_saved = 1;
  }
  install(SIGINT, on_ending_signal);
  install(SIGTERM, on_ending_signal);
  install(SIGHUP, on_ending_signal);
  // Ctrl-\ too: it would otherwise leave the terminal without echo.
  install(SIGQUIT, on_ending_signal);
  if (settings_saved) {
    install(SIGTSTP, on_stop_signal);
    install(SIGCONT, on_continue_signal);
  }
}

PosixConsole::~PosixConsole() {
  restore_terminal();
}

void PosixConsole::restore_terminal() {
  set_mode(mode_original);
}

void PosixConsole::flush() {
  write_all(STDOUT_FILENO, screen_.take());
}

std::string PosixConsole::read_reply() {
  flush();
  if (!input_is_terminal_) return read_piped_reply(line_input_, screen_);
  set_mode(mode_line);
  std::optional<std::string> line = line_input_.read_line(max_reply_bytes);
  if (!line) throw InputEnded{};
  screen_.at_line_start();  // the terminal echoed the line end
  return *line;
}

void PosixConsole::discard_waiting_keys() {
  if (input_is_terminal_) tcflush(STDIN_FILENO, TCIFLUSH);
}

std::optional<char> PosixConsole::read_accepted_key(std::string_view accepted) {
  flush();
  if (!input_is_terminal_) return read_piped_key(line_input_, accepted);
  set_mode(mode_key);
  for (;;) {
    int c = read_terminal_byte(-1);
    if (c < 0) return std::nullopt;
    if (c == 0x1B) {
      skip_escape_sequence();
      continue;
    }
    if (accepted.find(static_cast<char>(c)) != std::string_view::npos) return static_cast<char>(c);
  }
}

void PosixConsole::pause_short() {
  if (!input_is_terminal_) return;
  flush();
  timespec left = {0, 300000000};  // 0.3 s on the monotonic clock
  while (clock_nanosleep(CLOCK_MONOTONIC, 0, &left, &left) == EINTR) {
  }
  discard_waiting_keys();
}

void PosixConsole::write_error_line(std::string_view text) {
  std::string line(text);
  line.push_back('\n');
  try {
    write_all(STDERR_FILENO, line);
  } catch (const OutputClosed&) {
  }
}

}  // namespace velmorand
