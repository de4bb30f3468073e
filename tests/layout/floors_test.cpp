// The floors of src/: every quoted #include of a source file names a folder on
// a lower floor, or its own folder. text and timescales (floor 1) know nothing
// of each other; sun may use earth (both floor 2); the computation floors (1
// to 3) know nothing of text, console, screens, report or app; the screens
// (floor 4) know nothing of the report writers (floor 5), which may use them.
// The terminal and pipe console stands apart: it uses text alone, and the app
// alone uses it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace velmorand::test {
namespace {

const std::map<std::string, int> floors = {
    {"text", 1},       {"timescales", 1}, {"console", 2}, {"earth", 2}, {"sun", 2},
    {"navigation", 3}, {"screens", 4},    {"report", 5},  {"app", 6},
};

// Whether a file in folder `from` may include a header of folder `to`.
bool may_include(const std::string& from, const std::string& to) {
  if (from == to) return true;
  if (from == "sun" && to == "earth") return true;
  if (to == "console") return from == "app";
  if (from == "console") return to == "text";
  const auto f = floors.find(from), t = floors.find(to);
  if (f == floors.end() || t == floors.end()) return false;
  return t->second < f->second;
}

// The folder a quoted include names ("earth/nutation.hpp" -> "earth"), or
// nothing for a system include or a line that is no include.
std::optional<std::string> included_folder(const std::string& line) {
  static const std::regex quoted(R"(^\s*#\s*include\s*"([^"/]*)/)");
  static const std::regex bare(R"(^\s*#\s*include\s*"[^"/]*")");
  std::smatch m;
  if (std::regex_search(line, m, quoted)) return m[1].str();
  if (std::regex_search(line, bare)) return std::string();  // no folder: never allowed
  return std::nullopt;
}

// "file:line: include" for every include of the tree that runs up a floor.
std::vector<std::string> violations(const std::filesystem::path& src) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".hpp" && ext != ".cpp") continue;
    const std::string from = entry.path().parent_path().filename().string();
    std::ifstream in(entry.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      const std::optional<std::string> to = included_folder(line);
      if (to && !may_include(from, *to))
        found.push_back(entry.path().lexically_relative(src).string() + ":" + std::to_string(n) +
                        ": " + line);
    }
  }
  return found;
}

TEST(Floors, NoIncludeOfSrcRunsUpAFloor) {
  const std::filesystem::path src = VELMORAND_SOURCE_DIR;
  ASSERT_TRUE(std::filesystem::is_directory(src / "app")) << src;
  std::size_t folders = 0;
  for (const auto& entry : std::filesystem::directory_iterator(src)) {
    if (!entry.is_directory()) continue;
    ++folders;
    EXPECT_TRUE(floors.count(entry.path().filename().string()))
        << "a folder without a floor: " << entry.path().filename();
  }
  EXPECT_EQ(folders, floors.size());
  const std::vector<std::string> wrong = violations(src);
  for (const std::string& w : wrong) ADD_FAILURE() << w;
  EXPECT_TRUE(wrong.empty());
}

TEST(Floors, TheRulesOnSingleIncludes) {
  struct Case {
    const char* from;
    const char* line;
    bool allowed;
  };
  const Case cases[] = {
      {"navigation", "#include \"sun/solar_series.hpp\"", true},
      {"sun", "#include \"earth/nutation.hpp\"", true},
      {"screens", "#include \"text/screen.hpp\"", true},
      {"screens", "#include \"console/console.hpp\"", false},  // the terminal: app alone
      {"report", "#include \"console/posix_console.hpp\"", false},
      {"app", "#include \"console/posix_console.hpp\"", true},
      {"console", "#include \"text/screen.hpp\"", true},
      {"console", "#include \"navigation/almanac.hpp\"", false},  // text alone
      {"text", "#include \"console/console.hpp\"", false},
      {"screens", "#include \"navigation/events.hpp\"", true},
      {"app", "#include \"screens/screens.hpp\"", true},
      {"earth", "#include <cmath>", true},
      {"earth", "#include \"earth/nutation.hpp\"", true},
      {"earth", "#include \"sun/sun_place.hpp\"", false},  // same floor, not allowed that way
      {"timescales", "#include \"text/screen.hpp\"", false},
      {"text", "#include \"timescales/angles.hpp\"", false},
      {"navigation", "#include \"screens/names.hpp\"", false},
      {"sun", "#include \"app/state.hpp\"", false},
      {"screens", "#include \"app/state.hpp\"", false},
      {"screens", "#include \"report/reports.hpp\"", false},
      {"report", "#include \"navigation/almanac.hpp\"", true},
      {"report", "#include \"text/number_format.hpp\"", true},
      {"report", "#include \"screens/names.hpp\"", true},  // the screens' floor is below
      {"report", "#include \"app/pass.hpp\"", false},
      {"navigation", "#include \"report/chart.hpp\"", false},
      {"screens", "  #  include \"app/state.hpp\"", false},
      {"earth", "#include \"nutation.hpp\"", false},  // no folder
      {"app", "#include \"tools/x.hpp\"", false},     // no such floor
  };
  for (const Case& c : cases) {
    const std::optional<std::string> to = included_folder(c.line);
    const bool allowed = !to || may_include(c.from, *to);
    EXPECT_EQ(allowed, c.allowed) << c.from << ": " << c.line;
  }
}

}  // namespace
}  // namespace velmorand::test
