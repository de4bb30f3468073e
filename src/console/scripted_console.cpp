/*
 * Each read first flushes pending screen text into output_, then draws on the input string.
 */
#include "console/scripted_console.hpp"

#include <algorithm>
#include <cstring>

#include "console/piped_input.hpp"

namespace velmorand {

// The reader captures this, so the object must keep its address.
ScriptedConsole::ScriptedConsole(std::string input)
    : Console(ClearForm::form_feed),
      input_(std::move(input)),
      line_input_([this](char* buf, std::size_t n) {
        // With 5 bytes left and n = 4, calls give 4, 1, then 0.
        std::size_t k = std::min(n, input_.size() - read_pos_);
        std::memcpy(buf, input_.data() + read_pos_, k);
        read_pos_ += k;
        return k;
      }) {}

void ScriptedConsole::flush() {
  output_ += screen_.take();
}

std::string ScriptedConsole::read_reply(std::string_view) {
  flush();
  return read_piped_reply(line_input_, screen_);
}

std::optional<char> ScriptedConsole::read_accepted_key(std::string_view accepted) {
  flush();
  return read_piped_key(line_input_, accepted);
}

void ScriptedConsole::write_error_line(std::string_view text) {
  errors_.append(text);
  errors_.push_back('\n');
}

std::string ScriptedConsole::output() {
  // Pending text is copied, not taken, so a later flush adds it once.
  return output_ + screen_.text();
}

}  // namespace velmorand
