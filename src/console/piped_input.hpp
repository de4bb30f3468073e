#pragma once
// The console's input rules when standard input is not a terminal: replies are
// whole lines echoed to the screen, and a key wait takes the first accepted key
// of a line.

#include <optional>
#include <string>
#include <string_view>

#include "console/line_input.hpp"
#include "text/screen.hpp"

namespace velmorand {

// Reads a reply line and writes it as kept, with a line end, so that the output
// reads as the screen would. Throws InputEnded at end of input.
std::string read_piped_reply(LineInput& input, Screen& screen);

// Reads whole lines until one holds a byte of `accepted`; lines without one are
// ignored, the rest of the answering line is dropped. Nothing at end of input.
std::optional<char> read_piped_key(LineInput& input, std::string_view accepted);

}  // namespace velmorand
