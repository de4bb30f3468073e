#pragma once
// A console over strings, with the input rules of a pipe: the whole input is
// given at the start, the screen text and the error lines are collected.

#include <string>

#include "console/console.hpp"
#include "console/line_input.hpp"

namespace velmorand {

class ScriptedConsole final : public Console {
 public:
  explicit ScriptedConsole(std::string input);

  void flush() override;
  std::string read_reply(std::string_view field) override;
  void discard_waiting_keys() override {}
  std::optional<char> read_accepted_key(std::string_view accepted) override;
  void pause_short() override {}
  void write_error_line(std::string_view text) override;

  // Everything written to the screen so far, flushed or not.
  std::string output();
  const std::string& errors() const { return errors_; }

 private:
  std::string input_;
  std::size_t read_pos_ = 0;
  LineInput line_input_;
  std::string output_;
  std::string errors_;
};

}  // namespace velmorand
