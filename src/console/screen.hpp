#pragma once
// The text written to the console and the cursor column it leaves.

#include <string>
#include <string_view>

namespace velmorand {

// How the screen is cleared: the terminal's escape sequence, or one form feed
// when standard output is a pipe or a file.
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
  void at_line_start() { column_ = 1; }

  int column() const { return column_; }
  const std::string& text() const { return text_; }
  // Hands over the text written so far and empties the buffer.
  std::string take();

 private:
  ClearForm form_;
  std::string text_;
  int column_ = 1;
};

}  // namespace velmorand
