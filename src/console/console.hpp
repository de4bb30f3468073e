#pragma once
// The keyboard and the screen as the program sees them. Two implementations:
// the process's standard input and output (a terminal or a pipe), and a
// scripted console over strings for tests and fuzzing.

#include <optional>
#include <string>
#include <string_view>

#include "text/screen.hpp"

namespace velmorand {

// Standard input ended outside the do-again wait.
struct InputEnded {};
// Reading standard input failed (not its end); `error` is the errno of the
// failed read (EISDIR for a folder given as the input).
struct InputFailed {
  int error;
};
// Writing standard output failed; `error` is the errno of the failed write
// (EPIPE when the reader closed the pipe).
struct OutputFailed {
  int error;
};

// The line that names a failed write of standard output, without its line
// end; empty for a closed pipe (EPIPE), which ends the program quietly since
// nobody is reading.
std::string write_error_message(int error);

// Longest reply kept, in bytes; the rest of a longer line is dropped.
inline constexpr std::size_t max_reply_bytes = 1000;

class Console {
 public:
  virtual ~Console() = default;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  Screen& screen() { return screen_; }

  // Writes the screen's pending text out.
  virtual void flush() = 0;
  // Reads one reply line (at most max_reply_bytes kept, no CR/LF) for the entry
  // field named `field`; the cursor then stands at the start of the next line.
  // At a terminal, Up and Down recall the earlier replies of that field only.
  // Throws InputEnded at end of input.
  virtual std::string read_reply(std::string_view field) = 0;
  // Drops keys typed ahead of a field or a wait.
  virtual void discard_waiting_keys() = 0;
  // Blocks until one of `accepted` is typed and returns it; other keys are read
  // and ignored. Nothing at end of input.
  virtual std::optional<char> read_accepted_key(std::string_view accepted) = 0;
  // The short pause before a continue wait (0.3 s at a terminal).
  virtual void pause_short() = 0;
  // One line to standard error.
  virtual void write_error_line(std::string_view text) = 0;

 protected:
  explicit Console(ClearForm form) : screen_(form) {}
  Screen screen_;
};

}  // namespace velmorand
