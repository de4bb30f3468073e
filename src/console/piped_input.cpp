/*
 * Replies and key waits both consume whole lines, so whichever comes next starts at a line's
 * beginning.
 */
#include "console/piped_input.hpp"

#include "console/console.hpp"

namespace velmorand {

std::string read_piped_reply(LineInput& input, Screen& screen) {
  std::optional<std::string> line = input.read_line(max_reply_bytes);
  if (!line) throw InputEnded{};
  screen.write(*line);
  screen.end_line();
  return *line;
}

std::optional<char> read_piped_key(LineInput& input, std::string_view accepted) {
  for (;;) {
    LineInput::Scan scan = input.scan_line(accepted);
    if (scan.ended) return std::nullopt;
    // With "yn" accepted, an empty line gives 0 and the loop reads on.
    if (scan.key != 0) return scan.key;
  }
}

}  // namespace velmorand
