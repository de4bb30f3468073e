// The texts that list the options against the option table: the usage line,
// the manual page's OPTIONS and the help name exactly the table's options, so
// that an option added to the table and forgotten in one of them fails here.
#include "app/option_table.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/options.hpp"

namespace velmorand {
namespace {

// The option names of the table.
std::set<std::string> table_names() {
  std::set<std::string> names;
  for (const OptionRow& row : option_table()) names.insert(std::string(row.name));
  return names;
}

// The names of every "--name" in a text (letters, digits and dashes after the
// two dashes), unescaping the manual page's "\-".
std::set<std::string> names_in(std::string text) {
  for (std::size_t at; (at = text.find("\\-")) != std::string::npos;) text.replace(at, 2, "-");
  std::set<std::string> names;
  for (std::size_t at = 0; (at = text.find("--", at)) != std::string::npos;) {
    std::size_t end = at + 2;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) ||
                                 (text[end] == '-' && end > at + 2)))
      ++end;
    if (end > at + 2) names.insert(text.substr(at + 2, end - at - 2));
    at = end;
  }
  return names;
}

std::string file_text(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The manual page's OPTIONS section up to its first subsection (JSON): the
// option of each entry, the line after each ".TP".
std::set<std::string> manual_page_options() {
  const std::string page =
      file_text(std::filesystem::path(VELMORAND_SOURCE_DIR) / ".." / "man" / "velmorand.1.in");
  const std::size_t from = page.find("\n.SH OPTIONS\n");
  const std::size_t to = std::min(page.find("\n.SH ", from + 1), page.find("\n.SS ", from + 1));
  EXPECT_NE(from, std::string::npos);
  std::istringstream section(page.substr(from, to - from));
  std::set<std::string> names;
  bool heading = false;
  for (std::string line; std::getline(section, line);) {
    if (heading) {
      const std::set<std::string> found = names_in(line);
      EXPECT_EQ(found.size(), 1u) << line;
      names.insert(found.begin(), found.end());
    }
    heading = line == ".TP";
  }
  return names;
}

TEST(OptionTable, TheUsageLineNamesExactlyTheTablesOptions) {
  EXPECT_EQ(names_in(usage_line), table_names());
}

TEST(OptionTable, TheManualPageDescribesExactlyTheTablesOptions) {
  EXPECT_EQ(manual_page_options(), table_names());
}

// Every entry of --help starts a line with its synopsis, in the table's
// order, and each option has one.
TEST(OptionTable, TheHelpListsEveryOptionInTheTablesOrder) {
  const std::string help = action_for_arguments({"--help"}).out;
  std::size_t at = 0;
  for (const OptionRow& row : option_table()) {
    ASSERT_FALSE(row.help[0].synopsis.empty()) << row.name;
    for (const OptionHelp& entry : row.help) {
      if (entry.synopsis.empty()) continue;
      EXPECT_TRUE(entry.synopsis.starts_with("--" + std::string(row.name))) << entry.synopsis;
      const std::size_t found = help.find("\n  " + std::string(entry.synopsis) + " ", at);
      ASSERT_NE(found, std::string::npos) << entry.synopsis << " after byte " << at;
      at = found + 1;
    }
  }
}

}  // namespace
}  // namespace velmorand
