#pragma once
// Output text taken apart and argument lists put together, for the tests that
// read the program's output.

#include <string>
#include <vector>

namespace velmorand::test {

// The parts of `text` between the characters `at`, empty ones included: n
// separators give n + 1 parts.
std::vector<std::string> split(const std::string& text, char at);

// The words, each followed by one blank, for a failure message.
std::string joined(const std::vector<std::string>& words);

}  // namespace velmorand::test
