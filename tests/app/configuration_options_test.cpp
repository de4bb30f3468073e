// The configuration file under the command line: its entries read through the
// option table as the command line's options are (the same grammar and
// checks), the command line winning over the file, a refused entry named with
// its file and line (status 2), flags as yes or no, the options a file may
// not hold, --config and --no-config, and the dialog that never reads a file.
// The worked refusal is the issue's: "velmorand: FILE:3: --lat=95N: latitude
// must be 0 to 90 degrees".
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/options.hpp"

namespace velmorand {
namespace {

namespace fs = std::filesystem;

class ConfigurationOptions : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/velmorand-options-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string file(const std::string& text, const std::string& name = "config") {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  // The action of `arguments` with `text` as the default file.
  CommandLineAction with_default(const std::string& text, std::vector<std::string> arguments) {
    return action_for_arguments(arguments, ConfigurationSource{file(text)});
  }

  fs::path dir_;
};

TEST_F(ConfigurationOptions, TheFilesSettingsUnderTheCommandLine) {
  const std::string home =
      "# home\n"
      "lat = 51:28.6N\n"
      "lon = 0\n"
      "zone = -5\n"
      "events = observer\n"
      "dst = no\n"
      "format = json\n";
  const CommandLineAction from_file = with_default(home, {"--next=rise"});
  ASSERT_EQ(from_file.kind, CommandLineAction::Kind::compute) << from_file.err;
  EXPECT_EQ(from_file.request.latitude.degrees, 51);
  EXPECT_EQ(from_file.request.latitude.minutes, 28.6);
  EXPECT_EQ(from_file.request.latitude.letter, "N");
  EXPECT_EQ(from_file.request.zone_entry, -5);
  EXPECT_FALSE(from_file.request.dst);
  EXPECT_EQ(from_file.request.format, OutputFormat::json);
  EXPECT_EQ(from_file.settings.pass.event_method, EventMethod::observer);

  // The command line wins: its --lat, --zone=local and --format replace the file's.
  const CommandLineAction over =
      with_default(home, {"--next=rise", "--lat=10S", "--zone=local", "--format=text"});
  ASSERT_EQ(over.kind, CommandLineAction::Kind::compute) << over.err;
  EXPECT_EQ(over.request.latitude.degrees, 10);
  EXPECT_EQ(over.request.latitude.letter, "S");
  EXPECT_EQ(over.request.longitude.degrees, 0);  // still the file's
  EXPECT_TRUE(over.request.zone_local);
  EXPECT_FALSE(over.request.zone_entry);
  EXPECT_EQ(over.request.format, OutputFormat::text);

  // A flag given as yes; a later line replaces an earlier one.
  const CommandLineAction flags = with_default(
      "lat = 40N\nlon = 75W\nlon = 74W\nzone = -5\ndst = yes\nsight = yes\n", {"--screens=2"});
  ASSERT_EQ(flags.kind, CommandLineAction::Kind::compute) << flags.err;
  EXPECT_TRUE(flags.request.dst);
  EXPECT_TRUE(flags.settings.sextant_sight);
  EXPECT_EQ(flags.request.longitude.degrees, 74);

  // --no-config: the file is not read (a bad one is no refusal), and the place is missing.
  EXPECT_EQ(with_default("lat = 95N\n", {"--no-config", "--next=rise"}).err,
            "velmorand: --lat: missing (the place needs --lat and --lon)\n");
  // --config=FILE in place of the default file.
  const std::string other = file("lat = 1N\nlon = 2E\n", "other");
  const CommandLineAction named = with_default(home, {"--config=" + other, "--poll"});
  ASSERT_EQ(named.kind, CommandLineAction::Kind::compute) << named.err;
  EXPECT_EQ(named.request.latitude.degrees, 1);
  EXPECT_FALSE(named.request.zone_entry);  // the default file's zone is not read
  EXPECT_EQ(with_default(home, {"--config=" + (dir_ / "missing").string(), "--poll"}).err,
            "velmorand: --config=" + (dir_ / "missing").string() + ": No such file or directory\n");
  // A default file that does not exist is no configuration.
  EXPECT_EQ(action_for_arguments({"--poll", "--lat=1N", "--lon=1E"},
                                 ConfigurationSource{(dir_ / "none" / "config").string()})
                .kind,
            CommandLineAction::Kind::compute);
}

TEST_F(ConfigurationOptions, ARefusedEntryIsNamedWithItsFileAndLine) {
  const std::string path = (dir_ / "config").string();
  struct Case {
    std::string text;
    std::string check;  // after "FILE:LINE: "
    int line;
  } cases[] = {
      {"# home\nlon = 0\nlat = 95N\n", "--lat=95N: latitude must be 0 to 90 degrees", 3},
      {"lat = 40N\nlon = 75:60W\n", "--lon=75:60W: minutes must be below 60", 2},
      {"bogus = 3\n", "--bogus: unknown option", 1},
      {"la = 40N\n", "--la: unknown option", 1},  // no abbreviations in a file
      {"dst = maybe\n", "--dst=maybe: a flag is yes or no, as dst = yes", 1},
      {"help = yes\n", "--help: not in a configuration file (give it on the command line)", 1},
      {"next = rise\n", "--next: not in a configuration file (give it on the command line)", 1},
      {"poll = yes\n", "--poll: not in a configuration file (give it on the command line)", 1},
      {"config = x\n", "--config: not in a configuration file (give it on the command line)", 1},
      {"\n\nwait = set+25:00\n",
       "--wait: not in a configuration file (give it on the command line)", 3},
      {"next-x = \x01\n", "--next-x: unknown option", 1},
      {"zone = 15\n", "--zone=15: zone must be -12 to 14", 1},
      {"events = both\n", "--events=both: the event method must be greenwich or observer", 1},
      {"late = 1e3\n",
       "--late=1e3: the late bound must be a whole number of seconds, 0 to 31968000", 1},
      {"lat\n", "the line must be name = value, as lat = 51:28.6N", 1},
  };
  for (const Case& c : cases) {
    const CommandLineAction a = with_default(c.text, {"--next=rise", "--lat=1N", "--lon=1E"});
    EXPECT_EQ(a.kind, CommandLineAction::Kind::refuse) << c.text;
    EXPECT_EQ(a.status, 2);
    EXPECT_EQ(a.err, "velmorand: " + path + ":" + std::to_string(c.line) + ": " + c.check + "\n")
        << c.text;
  }
  // A value shown as the command line shows it: control bytes escaped.
  EXPECT_EQ(with_default("lat = 4\x01N\n", {"--poll"}).err,
            "velmorand: " + path +
                ":1: --lat=4\\x01N: the latitude must be as 40N, 40:30.5N or -33.87\n");
  // A rule between options names the file's option with its file and line.
  EXPECT_EQ(with_default("lat = 40N\nlon = 3E\ndays = 3\n", {"--next=rise"}).err,
            "velmorand: --days=3 (" + path +
                ":3): not with --next=rise (which writes no pass, table or chart)\n");
  // A bad value on the command line is refused before the file is read.
  EXPECT_EQ(with_default("lat = 95N\n", {"--next=sunrise"}).err.substr(0, 27),
            "velmorand: --next=sunrise: ");
}

// The file that a read would see, counted: the dialog (no options, or only
// --events and --sight), --help and --version read none.
int reads = 0;
ConfigurationReading counted(const std::string&, bool) {
  ++reads;
  return {Configuration{"counted", {{"lat", "95N", 1}}}, ""};
}

TEST(ConfigurationOptionsDialog, TheDialogHelpAndVersionReadNoFile) {
  const ConfigurationSource source{"default", counted};
  reads = 0;
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {}, {"--events=observer"}, {"--sight"}, {"--events=greenwich", "--sight"}}) {
    EXPECT_EQ(action_for_arguments(arguments, source).kind, CommandLineAction::Kind::run);
  }
  EXPECT_EQ(action_for_arguments({"--help", "--lat=1N"}, source).kind,
            CommandLineAction::Kind::print);
  EXPECT_EQ(action_for_arguments({"--version"}, source).kind, CommandLineAction::Kind::print);
  EXPECT_EQ(reads, 0);
  // A run from options reads it: the entry is refused with its line.
  EXPECT_EQ(action_for_arguments({"--screens=3"}, source).err,
            "velmorand: counted:1: --lat=95N: latitude must be 0 to 90 degrees\n");
  EXPECT_EQ(reads, 1);
}

}  // namespace
}  // namespace velmorand
