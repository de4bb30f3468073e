/*
 * Splits text by stepping from one separator to the next, and joins words by appending.
 */
#include "support/text_parts.hpp"

namespace velmorand::test {

std::vector<std::string> split(const std::string& text, char at) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t p; (p = text.find(at, start)) != std::string::npos; start = p + 1)
    parts.push_back(text.substr(start, p - start));
  // The rest after the last separator, or the whole text when there is none; it may be empty.
  parts.push_back(text.substr(start));
  return parts;
}

std::string joined(const std::vector<std::string>& words) {
  std::string s;
  for (const std::string& w : words) s += w + " ";
  return s;
}

}  // namespace velmorand::test
