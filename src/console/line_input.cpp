/*
 * Cuts a byte source into lines through one buffer that both readers share, so bytes after one
 * line's LF wait there for the next call.
 */
#include "console/line_input.hpp"

namespace velmorand {

int LineInput::next() {
  if (pos_ == buffer_.size()) {
    // The end is remembered: the source is not asked again once it has returned 0.
    if (ended_) return -1;
    buffer_.resize(4096);
    std::size_t n = source_(buffer_.data(), buffer_.size());
    buffer_.resize(n);
    pos_ = 0;
    if (n == 0) {
      ended_ = true;
      return -1;
    }
  }
  return static_cast<unsigned char>(buffer_[pos_++]);
}

std::optional<std::string> LineInput::read_line(std::size_t max_kept) {
  std::string kept;
  std::size_t length = 0;  // bytes of the line before its LF
  bool any = false;
  bool last_was_cr = false;
  for (;;) {
    int c = next();
    if (c < 0) {
      if (!any) return std::nullopt;
      break;
    }
    any = true;
    if (c == '\n') break;
    ++length;
    last_was_cr = c == '\r';
    // One byte beyond the limit is kept so that a CR ending the line can be dropped.
    if (kept.size() <= max_kept) kept.push_back(static_cast<char>(c));
  }
  if (last_was_cr) {
    --length;
    // With max_kept 3, "abc" CR keeps four bytes against length 3, so the CR goes; "abcde" CR
    // keeps "abcd" against 5, and only the resize below cuts it.
    if (kept.size() > length) kept.pop_back();
  }
  if (kept.size() > max_kept) kept.resize(max_kept);
  return kept;
}

LineInput::Scan LineInput::scan_line(std::string_view accepted) {
  Scan scan;
  bool any = false;
  for (;;) {
    int c = next();
    if (c < 0) {
      scan.ended = !any;
      return scan;
    }
    any = true;
    if (c == '\n') return scan;
    if (scan.key == 0 && accepted.find(static_cast<char>(c)) != std::string_view::npos)
      scan.key = static_cast<char>(c);
  }
}

}  // namespace velmorand
