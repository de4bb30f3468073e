/*
 * Finds the configuration file, cuts it into lines and keeps the name and value of each line that
 * holds a pair, up to the first line that fails a check. read_configuration picks the path,
 * read_configuration_file gathers the bytes of a line, and read_line hands that one line to inih,
 * whose callback take_pair fills a LinePair that read_line then compares with the line itself. The
 * result holds entries or a refusal, or neither when there is no default file.
 */
#include "app/configuration.hpp"

#include <ini.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "text/shown_value.hpp"

namespace velmorand {

namespace {

// With the limit at 197 the sum is 200 bytes, the least INI_MAX_LINE that builds.
static_assert(configuration_line_limit + 3 <= INI_MAX_LINE,
              "inih must read the longest line whole, with its CR, LF and terminator");

// How many characters of a file's path a refusal shows.
constexpr std::size_t shown_path_characters = 256;

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

std::string_view without_leading_blanks(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  return text.substr(i);
}

// What inih found on one line.
struct LinePair {
  int calls = 0;
  std::string name, value;
};

// inih takes a return of 0 as an error, hence the constant 1. The null tests are needed because a
// std::string must not be assigned a null pointer.
extern "C" int take_pair(void* user, const char* /*section*/, const char* name, const char* value) {
  auto* pair = static_cast<LinePair*>(user);
  ++pair->calls;
  pair->name = name != nullptr ? name : "";
  pair->value = value != nullptr ? value : "";
  return 1;
}

constexpr const char* not_a_pair = "the line must be name = value, as lat = 51:28.6N";

// Reads one line (without its line end) into `entries`; "" when it is kept
// or holds nothing, else the check it fails.
std::string read_line(std::string_view line, int number, std::vector<ConfigurationEntry>& entries) {
  if (line.size() > configuration_line_limit)
    return "the line is longer than " + std::to_string(configuration_line_limit) + " bytes";
  // c_str() below ends at the first NUL for inih, so the rest of such a line would vanish
  // unnoticed.
  if (line.find('\0') != std::string_view::npos) return "the line holds a NUL byte";
  // `start` serves the checks only; inih is given the whole line.
  std::string_view start = line;
  if (number == 1 && start.substr(0, byte_order_mark.size()) == byte_order_mark)
    start.remove_prefix(byte_order_mark.size());
  start = without_leading_blanks(start);
  // Tested before inih runs: a well-formed section line makes no call of take_pair and would pass
  // below for a blank line.
  if (!start.empty() && start.front() == '[')
    return "a [section] line: the file holds name = value lines only";
  LinePair pair;
  const std::string text(line);
  if (ini_parse_string(text.c_str(), take_pair, &pair) != 0) return not_a_pair;
  if (pair.calls == 0) return "";  // blank or a comment
  // inih takes ':' as '=' as well, and "a = b" and "a : b" alike: the name
  // must be followed by '='.
  if (pair.calls != 1 || pair.name.empty() || start.substr(0, pair.name.size()) != pair.name ||
      without_leading_blanks(start.substr(pair.name.size())).substr(0, 1) != "=")
    return not_a_pair;
  if (pair.name.front() == '-') return "the name is written without its dashes, as lat = 51:28.6N";
  // "lat = ; home" ends here, since the comment leaves no value.
  if (pair.value.empty()) return shown_value(pair.name) + ": the value is empty";
  entries.push_back({pair.name, pair.value, number});
  return "";
}

std::string shown_path(std::string_view path) {
  return shown_value(path, shown_path_characters);
}

ConfigurationReading failure(const std::string& path, bool given, int error) {
  const std::string reason = std::strerror(error);
  return {std::nullopt,
          (given ? "--config=" + shown_value(path) : shown_path(path)) + ": " + reason};
}

}  // namespace

std::string default_configuration_path(const char* xdg_config_home, const char* home) {
  if (xdg_config_home != nullptr && xdg_config_home[0] == '/')
    return std::string(xdg_config_home) + "/velmorand/config";
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.config/velmorand/config";
  return "";
}

ConfigurationReading read_configuration_file(const std::string& path, bool given) {
  std::FILE* file = std::fopen(path.c_str(), "re");
  if (file == nullptr) {
    // Saved at once, as later library calls may change errno.
    const int error = errno;
    if (!given && (error == ENOENT || error == ENOTDIR)) return {};
    return failure(path, given, error);
  }
  Configuration configuration{path, {}};
  std::string line;
  int number = 1;
  std::string check;
  for (;;) {
    const int c = std::getc(file);
    if (c != EOF && c != '\n') {
      line += static_cast<char>(c);
      // One byte more than the limit may be the CR of a CR LF.
      if (line.size() <= configuration_line_limit + 1) continue;
      // Reached at the 199th byte, which read_line refuses by length, so `check` is not empty
      // here. Stopping now keeps a file without line ends from filling memory.
      check = read_line(line, number, configuration.entries);
      break;
    }
    // getc gives EOF for a failed read as well as for the end; ferror tells them apart. errno is
    // saved before fclose can change it.
    if (c == EOF && std::ferror(file)) {
      const int error = errno;
      std::fclose(file);
      return failure(path, given, error);
    }
    if (c == EOF && line.empty()) break;  // the last line had its line end
    // Only one CR is dropped: 197 bytes and a CR LF give 198 bytes here, then 197, which pass.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    check = read_line(line, number, configuration.entries);
    // At EOF the line just read was a last line without a line end.
    if (!check.empty() || c == EOF) break;
    line.clear();
    ++number;
  }
  std::fclose(file);
  // Entries read before the refused line are dropped with it.
  if (!check.empty()) return {std::nullopt, configuration_refusal(path, number, check)};
  return {std::move(configuration), ""};
}

ConfigurationReading read_configuration(const std::optional<std::string>& given) {
  if (given) return read_configuration_file(*given, true);
  const std::string path =
      default_configuration_path(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  if (path.empty()) return {};
  return read_configuration_file(path, false);
}

std::string configuration_line(std::string_view file, int line) {
  return shown_path(file) + ":" + std::to_string(line);
}

std::string configuration_refusal(std::string_view file, int line, std::string_view check) {
  return configuration_line(file, line) + ": " + std::string(check);
}

}  // namespace velmorand
