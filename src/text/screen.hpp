#pragma once
// The text written to the console and the cursor column it leaves.

#include <string>
#include <string_view>

namespace velmorand {

// How the screen is cleared: the terminal's escape sequence, or one form feed
// when standard output is a pipe or a file (or a terminal without a known type).
enum class ClearForm { terminal, form_feed };

// Output buffer with cursor tracking. Columns count from 1; every byte counts one
// column except UTF-8 continuation bytes, so the degree sign counts as one.
class Screen {
 public:
  explicit Screen(ClearForm form = ClearForm::form_feed) : form_(form) {}

  void write(std::string_view text);
  void end_line();
  // Clears the screen; the cursor goes to column 1.
  void clear();
  // Blanks up to column n; when the cursor is already past n the line is ended first.
  void move_to_column(int n);
  // The reply's line end came from the terminal's own echo.
  void at_line_start() {
    column_ = 1;
    line_.clear();
    line_pending_ = true;
  }
  // The line is to be ended before anything more is written to it; an end_line
  // written next is that line end, not another one.
  void owe_line_end() { line_end_owed_ = true; }

  ClearForm clear_form() const { return form_; }
  int column() const { return column_; }
  const std::string& text() const { return text_; }
  // The text of the current line so far: what was written since the last line
  // end or clear.
  const std::string& line() const { return line_; }
  // Whether all of line() is still in the buffer, none of it handed over yet.
  bool line_pending() const { return line_pending_; }
  // Hands over the text written so far and empties the buffer.
  std::string take();

 private:
  // Writes the owed line end, if any.
  void settle();
  ClearForm form_;
  std::string text_;
  int column_ = 1;
  std::string line_;
  bool line_pending_ = true;
  bool line_end_owed_ = false;
};

}  // namespace velmorand
