/*
 * Text gathers in one buffer while the column follows it; take() empties the buffer but keeps the
 * column.
 */
#include "console/screen.hpp"

#include <utility>

namespace velmorand {

void Screen::write(std::string_view text) {
  text_.append(text);
  for (unsigned char c : text) {
    if (c == '\n')
      column_ = 1;
    else if ((c & 0xC0) != 0x80)  // not a UTF-8 continuation byte
      ++column_;
  }
}

void Screen::end_line() {
  text_.push_back('\n');
  column_ = 1;
}

void Screen::clear() {
  text_.append(form_ == ClearForm::terminal ? "\x1b[H\x1b[2J" : "\f");
  column_ = 1;
}

void Screen::move_to_column(int n) {
  // Column 12 with n = 5 ends the line, then writes four blanks from column 1.
  if (column_ > n) end_line();
  if (column_ < n) write(std::string(static_cast<std::size_t>(n - column_), ' '));
}

std::string Screen::take() {
  std::string out;
  std::swap(out, text_);
  return out;
}

}  // namespace velmorand
