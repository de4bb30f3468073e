/*
 * Buffers console output and keeps the cursor column and current line in step with it, even after
 * the text has been taken.
 */
#include "text/screen.hpp"

#include <utility>

namespace velmorand {

void Screen::settle() {
  if (line_end_owed_) end_line();
}

void Screen::write(std::string_view text) {
  if (text.empty()) return;
  settle();
  text_.append(text);
  for (unsigned char c : text) {
    if (c == '\n')
      column_ = 1;
    else if ((c & 0xC0) != 0x80)  // not a UTF-8 continuation byte
      ++column_;
  }
  const std::size_t last_end = text.rfind('\n');
  if (last_end == std::string_view::npos) {
    line_.append(text);
  } else {
    line_.assign(text.substr(last_end + 1));
    line_pending_ = true;
  }
}

void Screen::end_line() {
  line_end_owed_ = false;
  text_.push_back('\n');
  column_ = 1;
  line_.clear();
  line_pending_ = true;
}

void Screen::clear() {
  settle();
  text_.append(form_ == ClearForm::terminal ? "\x1b[H\x1b[2J" : "\f");
  column_ = 1;
  line_.clear();
  line_pending_ = true;
}

void Screen::move_to_column(int n) {
  settle();
  // From column 10, n = 5 ends the line and then writes four blanks.
  if (column_ > n) end_line();
  if (column_ < n) write(std::string(static_cast<std::size_t>(n - column_), ' '));
}

std::string Screen::take() {
  std::string out;
  std::swap(out, text_);
  // A partly written line stays in line_ after its text is handed over, so it is not pending again
  // until a new line starts.
  line_pending_ = line_.empty();
  return out;
}

}  // namespace velmorand
