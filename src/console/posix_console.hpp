#pragma once
// The process's standard input and output as the console: a terminal or a pipe.

#include <memory>

#include "console/console.hpp"
#include "console/line_editor.hpp"
#include "console/line_input.hpp"

namespace velmorand {

// Output rules (clearing) follow whether standard output is a terminal, and of
// a known type; input rules (the line editor, discarding type-ahead, key waits,
// the pause) follow whether standard input is one. At a terminal its settings
// are saved at start and put back on every way out: normal exit, SIGINT,
// SIGTERM, SIGHUP, SIGQUIT, and around Ctrl-Z. A failed write ends the program
// through OutputFailed.
class PosixConsole final : public Console {
 public:
  PosixConsole();
  ~PosixConsole() override;

  void flush() override;
  std::string read_reply(std::string_view field) override;
  void discard_waiting_keys() override;
  std::optional<char> read_accepted_key(std::string_view accepted) override;
  void pause_short() override;
  void write_error_line(std::string_view text) override;

  // Puts the terminal's settings back as they were at start.
  void restore_terminal();

 private:
  void open_line_editor();
  std::string read_edited_reply(std::string_view field);
  // Writes `text` of the output on the input's terminal as well (with the
  // output to a file), without the form feeds that clear the screens there.
  void show_at_input_terminal(std::string_view text);
  // Next byte typed at a key wait; the screen is drawn again after a stop.
  int next_key_byte();
  // Keeps what the terminal shows since its last clear, from text written out.
  void keep_shown(std::string_view out);

  bool input_is_terminal_;
  LineInput line_input_;
  std::unique_ptr<LineEditor> editor_;
  // The editor draws on standard output, the terminal the input comes from.
  bool editor_on_output_ = false;
  // Otherwise: the output goes to a pipe or a socket, whose reader (tee) may
  // show it on the same terminal.
  bool output_to_a_reader_ = false;
  // Otherwise, with the output to a file or a device: nothing else shows the
  // dialog to the user, so its text and the waits' prompts are written on the
  // input's terminal too.
  bool dialog_at_input_terminal_ = false;
  // The terminal shows the output and is cleared by its escape sequence: a key
  // wait draws the screen again (shown_, from the last clear) after Ctrl-Z and fg.
  bool redraw_at_waits_ = false;
  std::string shown_;
};

}  // namespace velmorand
