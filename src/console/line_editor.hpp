#pragma once
// Replies read at a terminal with a line editor (libedit): Left/Right,
// Home/End, Backspace/Delete, Ctrl-U/Ctrl-W, and Up/Down through the replies
// typed so far in this run at the same field, kept in memory only.

#include <signal.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace velmorand {

// Noted by the console's signal handlers while a reply is being edited, and
// acted on by the editor before it next waits for a key.
inline volatile sig_atomic_t editor_settings_lost = 0;  // put back as the user had them (Ctrl-Z)
inline volatile sig_atomic_t editor_continued = 0;      // continued after a stop: redraw the line
inline volatile sig_atomic_t editor_resized = 0;        // the terminal changed its size

class LineEditor {
 public:
  virtual ~LineEditor() = default;

  // An editor that reads standard input (a terminal) and draws on `display_fd`
  // (not taken over); none when the program is built without one or it cannot
  // be set up.
  static std::unique_ptr<LineEditor> open(int display_fd);

  // Reads one reply: at most max_kept bytes of it, without its line end; nothing
  // at end of input (Ctrl-D on an empty line). `prompt` is the text of the
  // current line before the reply. When `prompt_shown` is false the editor draws
  // it; when true it is (or is about to be) on the terminal already, from the
  // line's start, and the editor draws the line again over it when the first
  // key comes. Up and Down go through the earlier replies read with the same
  // `field` only.
  virtual std::optional<std::string> read(const std::string& prompt, bool prompt_shown,
                                          std::size_t max_kept, const std::string& field) = 0;
};

}  // namespace velmorand
