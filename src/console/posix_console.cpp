#include "console/posix_console.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <iterator>
#include <string>

#include "console/piped_input.hpp"
#include "console/terminal_input.hpp"

namespace velmorand {

namespace {

// Terminal state shared with the signal handlers.
struct termios saved_settings;  // as found at start
struct termios line_settings;   // canonical with echo: replies, and the base of the editor's mode
struct termios key_settings;    // non-canonical, no echo, one byte at a time: key waits
volatile sig_atomic_t settings_saved = 0;
// While a reply is edited (mode_edit) the editor sets its own mode, derived
// from line_settings when it was opened. Until it has, the terminal neither
// echoes nor collects lines (key_settings): a key typed as soon as the prompt
// shows is then left to the editor, not echoed by the terminal as text. After
// a stop the handlers put that mode back and leave the editor a note to set
// its own again.
enum Mode : int { mode_original = 0, mode_line = 1, mode_key = 2, mode_edit = 3 };
volatile sig_atomic_t wanted_mode = mode_original;
// The terminal the editor draws on when standard output goes elsewhere, while
// a reply is being edited there; -1 otherwise.
volatile sig_atomic_t separate_display_fd = -1;
int opened_display_fd = -1;

void apply_mode(int mode) {
  if (!settings_saved) return;
  const struct termios* t = mode == mode_line                       ? &line_settings
                            : mode == mode_key || mode == mode_edit ? &key_settings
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

// Writes a line end to fd without waiting: output stopped with Ctrl-S (or a
// full pipe) must not keep a dying program alive. The file status flags are
// shared with whoever else uses the terminal, so they are put back.
void end_line_without_waiting(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0) return;
  fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  ssize_t ignored = write(fd, "\n", 1);
  (void)ignored;
  fcntl(fd, F_SETFL, flags);
}

// SIGINT, SIGTERM, SIGHUP, SIGQUIT: settings back, the line ended, then the
// signal's usual ending.
extern "C" void on_ending_signal(int sig) {
  if (settings_saved) tcsetattr(STDIN_FILENO, TCSANOW, &saved_settings);
  end_line_without_waiting(STDOUT_FILENO);
  // The line being edited on a terminal of its own is ended there as well.
  if (separate_display_fd >= 0) end_line_without_waiting(separate_display_fd);
  signal(sig, SIG_DFL);
  unblock(sig);
  raise(sig);
}

// The signals of a fault (and SIGABRT, which std::terminate ends in).
constexpr int fatal_signals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
// What each was handled by before the program's handler: a sanitizer's, or
// the default.
struct sigaction previous_fatal_actions[std::size(fatal_signals)];

// A fault, an abort, std::terminate: the user's settings back, then whatever
// the signal did before (the default ends the program, with a core dump where
// that is enabled; a sanitizer's handler reports the fault first). Only
// async-signal-safe calls.
extern "C" void on_fatal_signal(int sig, siginfo_t* info, void* context) {
  if (settings_saved) tcsetattr(STDIN_FILENO, TCSANOW, &saved_settings);
  end_line_without_waiting(STDOUT_FILENO);
  if (separate_display_fd >= 0) end_line_without_waiting(separate_display_fd);
  for (std::size_t i = 0; i < std::size(fatal_signals); ++i) {
    if (fatal_signals[i] != sig) continue;
    const struct sigaction& before = previous_fatal_actions[i];
    if ((before.sa_flags & SA_SIGINFO) != 0 && before.sa_sigaction != nullptr) {
      before.sa_sigaction(sig, info, context);
      return;
    }
    if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
      before.sa_handler(sig);
      return;
    }
  }
  signal(sig, SIG_DFL);
  unblock(sig);
  raise(sig);
}

void install_fatal_handlers() {
  // A stack of their own, so that a fault from an exhausted stack still runs them.
  static char alternate_stack[64 * 1024];
  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
    stack_t stack{};
    stack.ss_sp = alternate_stack;
    stack.ss_size = sizeof alternate_stack;
    sigaltstack(&stack, nullptr);
  }
  for (std::size_t i = 0; i < std::size(fatal_signals); ++i) {
    struct sigaction action {};
    action.sa_sigaction = on_fatal_signal;
    action.sa_flags = SA_SIGINFO | SA_NODEFER | SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(fatal_signals[i], &action, &previous_fatal_actions[i]);
  }
}

std::terminate_handler previous_terminate = nullptr;

// An exception nobody catches, or an exception during an exception: the
// settings back before the runtime's message and its abort.
[[noreturn]] void on_terminate() {
  if (settings_saved) tcsetattr(STDIN_FILENO, TCSANOW, &saved_settings);
  if (previous_terminate != nullptr) previous_terminate();
  std::abort();
}

// Ctrl-Z: the user's settings back before the stop.
extern "C" void on_stop_signal(int sig) {
  int saved_errno = errno;
  if (settings_saved) tcsetattr(STDIN_FILENO, TCSANOW, &saved_settings);
  editor_settings_lost = 1;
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

// Continued after a stop: the mode of the running read again, and a note to
// draw again what the shell's output may have covered.
volatile sig_atomic_t wait_continued = 0;
extern "C" void on_continue_signal(int) {
  int saved_errno = errno;
  apply_mode(wanted_mode);
  editor_continued = 1;
  wait_continued = 1;
  errno = saved_errno;
}

extern "C" void on_resize_signal(int) {
  editor_resized = 1;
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
      throw OutputFailed{k < 0 ? errno : EIO};
    }
  }
}

// The escape sequences clear only a terminal of a known type: without TERM, or
// with TERM=dumb, they could show as text.
ClearForm output_clear_form() {
  if (!isatty(STDOUT_FILENO)) return ClearForm::form_feed;
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0)
    return ClearForm::form_feed;
  return ClearForm::terminal;
}

bool same_terminal(int a, int b) {
  struct stat sa {
  }, sb{};
  return isatty(a) && isatty(b) && fstat(a, &sa) == 0 && fstat(b, &sb) == 0 &&
         sa.st_rdev == sb.st_rdev;
}

}  // namespace

PosixConsole::PosixConsole()
    : Console(output_clear_form()),
      input_is_terminal_(isatty(STDIN_FILENO) != 0),
      line_input_(read_standard_input) {
  signal(SIGPIPE, SIG_IGN);
  install_fatal_handlers();
  previous_terminate = std::set_terminate(on_terminate);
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
    install(SIGWINCH, on_resize_signal);
    // The editor takes its modes from the settings it finds when it opens.
    set_mode(mode_line);
    open_line_editor();
    set_mode(mode_original);
  }
}

// Where the editor draws, and how it knows the prompt (the text of the current
// line before the reply):
// - Standard output is the terminal of the input: the editor draws on it, and
//   the prompt is handed to it instead of being written, so that every redraw
//   (after a Left or a Backspace, after Ctrl-Z and fg) keeps it.
// - Standard output goes elsewhere: the prompt goes out with the rest of the
//   output, and the editor draws on the terminal of the input itself (opened
//   for writing). To a pipe (`velmorand | tee log`) the user's terminal may
//   show the prompt already, through tee, and must not show it a second time:
//   the editor draws nothing until the first key comes (by then tee's copy has
//   arrived), then draws the line from its start with the prompt's same text
//   over itself, which keeps its columns right for the editing that follows.
//   To a file or a device (`velmorand > file`) nothing else shows the dialog:
//   its text (the group headers, the messages of the checks) goes to the
//   terminal as well, the editor draws the prompt at once, and the waits'
//   prompts are written there too.
//   The output itself gets the prompts and the screens, not the replies: the
//   input rules of a terminal.
void PosixConsole::open_line_editor() {
  if (same_terminal(STDIN_FILENO, STDOUT_FILENO)) {
    redraw_at_waits_ = screen_.clear_form() == ClearForm::terminal;
    editor_ = LineEditor::open(STDOUT_FILENO);
    editor_on_output_ = editor_ != nullptr;
    return;
  }
  const char* name = ttyname(STDIN_FILENO);
  if (name == nullptr) return;
  opened_display_fd = open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (opened_display_fd < 0) return;
  editor_ = LineEditor::open(opened_display_fd);
  struct stat out {};
  output_to_a_reader_ =
      fstat(STDOUT_FILENO, &out) == 0 && (S_ISFIFO(out.st_mode) || S_ISSOCK(out.st_mode));
  dialog_at_input_terminal_ = !output_to_a_reader_;
}

void PosixConsole::show_at_input_terminal(std::string_view text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\f') continue;
    // The line end owed after a key that answered a wait: the terminal's line
    // was ended when the key came.
    if (text[i] == '\n' && i + 1 < text.size() && text[i + 1] == '\f') continue;
    shown.push_back(text[i]);
  }
  // The terminal's own troubles (a hang-up) end the input, not the output.
  try {
    write_all(opened_display_fd, shown);
  } catch (const OutputFailed&) {
  }
}

PosixConsole::~PosixConsole() {
  restore_terminal();
  editor_.reset();
  if (opened_display_fd >= 0) close(opened_display_fd);
  opened_display_fd = -1;
}

void PosixConsole::restore_terminal() {
  set_mode(mode_original);
}

void PosixConsole::flush() {
  const std::string out = screen_.take();
  keep_shown(out);
  write_all(STDOUT_FILENO, out);
}

void PosixConsole::keep_shown(std::string_view out) {
  if (!redraw_at_waits_) return;
  const std::string_view clear = "\x1b[H\x1b[2J";
  const std::size_t last_clear = out.rfind(clear);
  if (last_clear != std::string_view::npos) {
    shown_.assign(out.substr(last_clear));
  } else {
    shown_.append(out);
  }
}

std::string PosixConsole::read_reply(std::string_view field) {
  if (!input_is_terminal_) {
    flush();
    return read_piped_reply(line_input_, screen_);
  }
  if (editor_) return read_edited_reply(field);
  const std::string out = screen_.take();
  write_all(STDOUT_FILENO, out);
  if (dialog_at_input_terminal_) show_at_input_terminal(out);
  set_mode(mode_line);
  std::optional<std::string> line = line_input_.read_line(max_reply_bytes);
  if (!line) throw InputEnded{};
  screen_.at_line_start();  // the terminal echoed the line end
  return *line;
}

std::string PosixConsole::read_edited_reply(std::string_view field) {
  const bool line_pending = screen_.line_pending();
  std::string out = screen_.take();
  bool prompt_shown = output_to_a_reader_;
  if (editor_on_output_) {
    // Handed to the editor unless some of the line was written already.
    prompt_shown = !line_pending;
    if (line_pending) out.resize(out.size() - screen_.line().size());
  }
  // The mode first: a key typed as soon as the prompt shows (through a pipe's
  // reader too) must wait for the editor, not be echoed by the terminal.
  set_mode(mode_edit);
  keep_shown(out);
  write_all(STDOUT_FILENO, out);
  if (dialog_at_input_terminal_) {
    // All but the current line, which the editor draws.
    std::string_view before_line = out;
    const std::size_t line_start =
        line_pending ? out.size() - screen_.line().size() : out.rfind('\n') + 1;  // 0 without one
    show_at_input_terminal(before_line.substr(0, line_start));
  }
  if (!editor_on_output_) separate_display_fd = opened_display_fd;
  std::optional<std::string> reply =
      editor_->read(screen_.line(), prompt_shown, max_reply_bytes, std::string(field));
  separate_display_fd = -1;
  set_mode(mode_line);
  if (!reply) throw InputEnded{};
  screen_.at_line_start();  // the editor ended the line on the terminal
  return *reply;
}

void PosixConsole::discard_waiting_keys() {
  if (input_is_terminal_) tcflush(STDIN_FILENO, TCIFLUSH);
}

std::optional<char> PosixConsole::read_accepted_key(std::string_view accepted) {
  flush();
  if (!input_is_terminal_) return read_piped_key(line_input_, accepted);
  set_mode(mode_key);
  if (dialog_at_input_terminal_) {
    show_at_input_terminal(screen_.line());  // the wait's prompt
    separate_display_fd = opened_display_fd;
  }
  wait_continued = 0;
  for (;;) {
    int c = next_key_byte();
    if (c < 0) {
      separate_display_fd = -1;
      return std::nullopt;
    }
    if (c == 0x1B) {
      read_escape_key();  // an arrow or function key: ignored
      continue;
    }
    if (accepted.find(static_cast<char>(c)) != std::string_view::npos) {
      // The key is not echoed; where the screen is cleared with a form feed
      // (output to a pipe or a file, or a terminal of no known type) the line
      // is ended for it, so that the next form feed starts on its own line.
      if (screen_.clear_form() == ClearForm::form_feed) screen_.owe_line_end();
      if (dialog_at_input_terminal_) {
        separate_display_fd = -1;
        show_at_input_terminal("\n");
      }
      return static_cast<char>(c);
    }
  }
}

int PosixConsole::next_key_byte() {
  sigset_t continued, before;
  sigemptyset(&continued);
  sigaddset(&continued, SIGCONT);
  for (;;) {
    // SIGCONT is held from the look at its note until the wait has begun, so
    // that a continue in between is not missed.
    sigprocmask(SIG_BLOCK, &continued, &before);
    if (wait_continued) {
      wait_continued = 0;
      sigprocmask(SIG_SETMASK, &before, nullptr);
      // After Ctrl-Z and fg the shell's lines stand where the screen was.
      if (redraw_at_waits_) write_all(STDOUT_FILENO, shown_);
      continue;
    }
    const bool ready = wait_for_terminal_input(before);
    sigprocmask(SIG_SETMASK, &before, nullptr);
    if (!ready) continue;
    const int c = read_terminal_byte(0);
    if (c != input_timed_out) return c;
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
  } catch (const OutputFailed&) {
  }
}

}  // namespace velmorand
