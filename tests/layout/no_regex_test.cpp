// The program reads every text by its own scanners (text/number_grammar.hpp,
// text/value_forms.hpp): std::regex's recursive matcher ran out of stack on a
// long value and cost milliseconds to build. No source file of src/ uses it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace velmorand::test {
namespace {

TEST(Layout, NoSourceFileOfSrcUsesRegularExpressions) {
  const std::filesystem::path src = VELMORAND_SOURCE_DIR;
  ASSERT_TRUE(std::filesystem::is_directory(src / "text")) << src;
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    std::ifstream in(entry.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      EXPECT_EQ(line.find("<regex>"), std::string::npos) << entry.path() << ":" << n;
      EXPECT_EQ(line.find("std::regex"), std::string::npos) << entry.path() << ":" << n;
    }
  }
  EXPECT_GT(files, 50);
}

}  // namespace
}  // namespace velmorand::test
