// The configuration file: name = value lines read with inih, each with its
// line number, and the lines and files that are refused. The file's form is
// the design's (lat = 51:28.6N, lon = 0, zone = local, events = observer, '#'
// comments, no sections; a missing default file is no configuration, a
// missing --config=FILE is refused); the line limit is inih's INI_MAX_LINE
// (200) less the line end and the terminator.
#include "app/configuration.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace velmorand {
namespace {

namespace fs = std::filesystem;

class ConfigurationFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/velmorand-config-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A file of `text` in the test's folder.
  std::string file(const std::string& text, const std::string& name = "config") {
    const fs::path path = dir_ / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  // The refusal of `text` as a given file, or "" when it is read.
  std::string refusal_of(const std::string& text) {
    return read_configuration_file(file(text), true).refusal;
  }

  fs::path dir_;
};

TEST_F(ConfigurationFile, TheEntriesInOrderWithTheirLineNumbers) {
  const std::string path = file(
      "\xEF\xBB\xBF# home, written once\n"  // a byte-order mark, then a comment
      "lat = 51:28.6N\n"
      "\n"
      "lon=0\r\n"  // no blanks, CR LF
      "   ; a comment after blanks\n"
      "\tzone   =   local   \n"            // an indented line is a line of its own
      "events = observer ; the shell's\n"  // inih's inline comment after a blank
      "chart = sky#1.svg\n"                // '#' inside a value is kept
      "delta-t = 69.2");                   // the last line without its line end
  const ConfigurationReading r = read_configuration_file(path, true);
  EXPECT_EQ(r.refusal, "");
  ASSERT_TRUE(r.configuration);
  EXPECT_EQ(r.configuration->file, path);
  struct Want {
    const char* name;
    const char* value;
    int line;
  } want[] = {{"lat", "51:28.6N", 2},    {"lon", "0", 4},           {"zone", "local", 6},
              {"events", "observer", 7}, {"chart", "sky#1.svg", 8}, {"delta-t", "69.2", 9}};
  ASSERT_EQ(r.configuration->entries.size(), std::size(want));
  for (std::size_t i = 0; i < std::size(want); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r.configuration->entries[i].name, want[i].name);
    EXPECT_EQ(r.configuration->entries[i].value, want[i].value);
    EXPECT_EQ(r.configuration->entries[i].line, want[i].line);
  }
  // A file of comments and blanks alone holds no entries, and is no refusal.
  const ConfigurationReading empty = read_configuration_file(file("# nothing\n\n;\n"), true);
  ASSERT_TRUE(empty.configuration);
  EXPECT_TRUE(empty.configuration->entries.empty());
  // The command line's own refusal of an entry names the file and the line.
  EXPECT_EQ(configuration_refusal("/etc/x", 3, "--lat=95N: latitude must be 0 to 90 degrees"),
            "/etc/x:3: --lat=95N: latitude must be 0 to 90 degrees");
}

TEST_F(ConfigurationFile, ALineThatCannotBeReadIsRefusedWithItsNumber) {
  const std::string not_a_pair = "the line must be name = value, as lat = 51:28.6N";
  const std::string head = "# home\nlat = 51N\n";  // the refused line is line 3
  struct Case {
    std::string line;
    std::string check;
  } cases[] = {
      {"lon 0", not_a_pair},
      {"lon : 0", not_a_pair},  // inih would take ':' for '='
      {"lon: 0 = 1", not_a_pair},
      {" = 0", not_a_pair},
      {"lon", not_a_pair},
      {"[home]", "a [section] line: the file holds name = value lines only"},
      {"  [home", "a [section] line: the file holds name = value lines only"},
      {"--lon = 0", "the name is written without its dashes, as lat = 51:28.6N"},
      {"-lon = 0", "the name is written without its dashes, as lat = 51:28.6N"},
      {"lon =", "lon: the value is empty"},
      {"lon =   ", "lon: the value is empty"},
      {"lon = ; zero", "lon: the value is empty"},
      {std::string("lon = 0\0 1", 10), "the line holds a NUL byte"},
      {"lon = " + std::string(192, '0'), "the line is longer than 197 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string path = file(head + c.line + "\nzone = local\n");
    const ConfigurationReading r = read_configuration_file(path, true);
    EXPECT_FALSE(r.configuration);
    EXPECT_EQ(r.refusal, path + ":3: " + c.check);
  }
  // A value may hold '=' (the command line checks it).
  EXPECT_EQ(refusal_of("lat = 5=1\n"), "");
}

TEST_F(ConfigurationFile, LinesUpToTheLimitAreReadWholeAndLongerOnesRefused) {
  const std::size_t limit = configuration_line_limit;
  const std::string value_at_limit(limit - 6, '7');  // "lon = " and the value: the limit
  for (const std::string end : {"\n", "\r\n", ""}) {
    SCOPED_TRACE(end.size());
    const ConfigurationReading r =
        read_configuration_file(file("lon = " + value_at_limit + end), true);
    ASSERT_TRUE(r.configuration) << r.refusal;
    EXPECT_EQ(r.configuration->entries.at(0).value, value_at_limit);  // not cut
    EXPECT_EQ(refusal_of("lon = " + value_at_limit + "7" + end).substr(dir_.string().size()),
              "/config:1: the line is longer than 197 bytes");
  }
  // A line with no end at all (a device of zeros) is refused at the limit,
  // not read for ever.
  EXPECT_EQ(read_configuration_file("/dev/zero", true).refusal,
            "/dev/zero:1: the line is longer than 197 bytes");
}

TEST_F(ConfigurationFile, FilesMissingOrUnreadable) {
  const std::string missing = (dir_ / "none" / "config").string();
  // The default file missing, or its folder: no configuration, no refusal.
  for (const std::string& path : {missing, file("x", "plain") + "/config"}) {
    const ConfigurationReading r = read_configuration_file(path, false);
    EXPECT_FALSE(r.configuration);
    EXPECT_EQ(r.refusal, "");
  }
  // Given and missing, or a folder: refused.
  EXPECT_EQ(read_configuration_file(missing, true).refusal,
            "--config=" + missing + ": No such file or directory");
  EXPECT_EQ(read_configuration_file(dir_.string(), true).refusal,
            "--config=" + dir_.string() + ": Is a directory");
  // A default file that is there and cannot be read is refused too.
  EXPECT_EQ(read_configuration_file(dir_.string(), false).refusal,
            dir_.string() + ": Is a directory");
  // A path's control bytes are shown escaped, on one line.
  const std::string odd = file("lat\n", "a\nb");
  EXPECT_EQ(read_configuration_file(odd, true).refusal.substr(dir_.string().size()),
            "/a\\nb:1: the line must be name = value, as lat = 51:28.6N");
}

TEST_F(ConfigurationFile, TheDefaultPathFromTheEnvironment) {
  EXPECT_EQ(default_configuration_path("/x/conf", "/home/u"), "/x/conf/velmorand/config");
  EXPECT_EQ(default_configuration_path(nullptr, "/home/u"), "/home/u/.config/velmorand/config");
  EXPECT_EQ(default_configuration_path("", "/home/u"), "/home/u/.config/velmorand/config");
  EXPECT_EQ(default_configuration_path("relative", "/home/u"), "/home/u/.config/velmorand/config");
  EXPECT_EQ(default_configuration_path(nullptr, nullptr), "");
  EXPECT_EQ(default_configuration_path(nullptr, ""), "");

  // read_configuration: the given file, else the default one from the
  // environment (put back afterwards).
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const std::optional<std::string> saved = xdg ? std::optional<std::string>(xdg) : std::nullopt;
  const std::string path = file("lat = 40N\n", "velmorand/config");
  setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
  const ConfigurationReading found = read_configuration(std::nullopt);
  const ConfigurationReading given = read_configuration(file("lon = 75W\n", "other"));
  fs::remove(path);
  const ConfigurationReading none = read_configuration(std::nullopt);
  if (saved)
    setenv("XDG_CONFIG_HOME", saved->c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
  ASSERT_TRUE(found.configuration) << found.refusal;
  EXPECT_EQ(found.configuration->file, path);
  EXPECT_EQ(found.configuration->entries.at(0).value, "40N");
  ASSERT_TRUE(given.configuration) << given.refusal;
  EXPECT_EQ(given.configuration->entries.at(0).value, "75W");
  EXPECT_FALSE(none.configuration);
  EXPECT_EQ(none.refusal, "");
}

}  // namespace
}  // namespace velmorand
