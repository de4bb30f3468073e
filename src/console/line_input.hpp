#pragma once
// Line-by-line reading of a byte stream: the console's input when standard
// input is not a terminal, and the reply reader at a terminal in canonical mode.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmorand {

class LineInput {
 public:
  // Reads up to n bytes into buf; 0 at end of input.
  using Source = std::function<std::size_t(char* buf, std::size_t n)>;
  explicit LineInput(Source source) : source_(std::move(source)) {}

  // One line without its line end (LF, or CR LF), at most max_kept bytes of it
  // kept; a last line without a line end counts. Nothing at end of input.
  std::optional<std::string> read_line(std::size_t max_kept);

  struct Scan {
    bool ended = false;  // no line was left
    char key = 0;        // first accepted byte in the line, or 0 for none
  };
  // Reads one whole line, however long, and finds its first byte in `accepted`.
  Scan scan_line(std::string_view accepted);

 private:
  // Next byte of the stream; -1 at the end.
  int next();
  Source source_;
  std::string buffer_;
  std::size_t pos_ = 0;
  bool ended_ = false;
};

}  // namespace velmorand
