#include "app/options.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "support/text_parts.hpp"

namespace velmorand {
namespace {

using Kind = CommandLineAction::Kind;

TEST(CommandLine, NoArgumentRunsHelpAndVersionPrintUnknownArgumentsAreRefused) {
  struct Case {
    std::vector<std::string> arguments;
    Kind kind;
    int status;
    std::string err;  // exact, for a refusal
  };
  const Case cases[] = {
      {{}, Kind::run, 0, ""},
      {{"--"}, Kind::run, 0, ""},                            // the options end, and there were none
      {{"--events=observer", "--sight"}, Kind::run, 0, ""},  // the dialog, with those settings
      {{"--help"}, Kind::print, 0, ""},
      {{"--version"}, Kind::print, 0, ""},
      {{"--version", "--help"}, Kind::print, 0, ""},  // the first decides
      {{"--hel"}, Kind::print, 0, ""},                // an unambiguous abbreviation
      {{"--bogus"}, Kind::refuse, 2, "velmorand: --bogus: unknown option\n"},
      {{"-h"}, Kind::refuse, 2, "velmorand: -h: unknown option\n"},
      {{"--help", "x"},
       Kind::refuse,
       2,
       "velmorand: x: not an option (the options are --name=value)\n"},
      {{"2004", "--nope"},
       Kind::refuse,
       2,
       "velmorand: 2004: not an option (the options are --name=value)\n"},
      {{""}, Kind::refuse, 2, "velmorand: : not an option (the options are --name=value)\n"},
      {{"--lat=40N", "--lon=75W"}, Kind::compute, 0, ""},
  };
  for (const Case& c : cases) {
    const CommandLineAction a = action_for_arguments(c.arguments);
    const std::string name = c.arguments.empty() ? "(none)" : c.arguments.front();
    EXPECT_EQ(a.kind, c.kind) << name;
    EXPECT_EQ(a.status, c.status) << name;
    EXPECT_EQ(a.err, c.err) << name;
    if (c.kind == Kind::refuse) {
      EXPECT_EQ(a.out, "") << name;
    }
  }
  // The event method: --events's, else observer for a run from options and
  // greenwich (the screens' method) for the dialog.
  struct Method {
    std::vector<std::string> arguments;
    EventMethod method;
  };
  for (const Method& m :
       {Method{{}, EventMethod::greenwich}, Method{{"--sight"}, EventMethod::greenwich},
        Method{{"--events=observer"}, EventMethod::observer},
        Method{{"--lat=1N", "--lon=1E"}, EventMethod::observer},
        Method{{"--lat=1N", "--lon=1E", "--days=2"}, EventMethod::observer},
        Method{{"--events=greenwich", "--lat=1N", "--lon=1E"}, EventMethod::greenwich},
        Method{{"--lat=1N", "--events=observer", "--lon=1E"}, EventMethod::observer}})
    EXPECT_EQ(action_for_arguments(m.arguments).settings.pass.event_method, m.method)
        << test::joined(m.arguments);
  EXPECT_TRUE(action_for_arguments({"--sight", "--lat=1N", "--lon=1E"}).settings.sextant_sight);
  EXPECT_EQ(action_for_arguments({"--version"}).out, "velmorand 5.4\n");
  EXPECT_EQ(action_for_arguments({"--version", "--help"}).out, "velmorand 5.4\n");
  const std::string help = action_for_arguments({"--help"}).out;
  EXPECT_TRUE(help.starts_with(usage_line)) << help;
  for (const char* part :
       {"one per line", "Exit status: 0", "1 when the input ends", "2 for an", "--lat=A",
        "--zone=local", "--days=N", "--chart=FILE", "--format=F", "See velmorand(1).\n"})
    EXPECT_NE(help.find(part), std::string::npos) << part;
}

// The values as the options give them to the pass: the dialog's fields.
TEST(CommandLine, ValuesAreSplitAsTheDialogsFields) {
  const CommandLineAction a = action_for_arguments(
      {"--lat", "33:52.2s", "--lon=-151.25", "--date=-0044-03-15", "--time=6:30:15.5", "--tdt",
       "--delta-t=1d2", "--zone=5.5", "--dst", "--format=json"});
  ASSERT_EQ(a.kind, Kind::compute) << a.err;
  const OptionRequest& r = a.request;
  EXPECT_EQ(r.latitude.degrees, 33);
  EXPECT_EQ(r.latitude.minutes, 52.2);
  EXPECT_EQ(r.latitude.letter, "S");
  EXPECT_EQ(r.longitude.degrees, 151.25);
  EXPECT_EQ(r.longitude.minutes, 0);
  EXPECT_EQ(r.longitude.letter, "W");
  ASSERT_TRUE(r.date);
  EXPECT_EQ(r.date->year, -44);
  EXPECT_EQ(r.date->month, 3);
  ASSERT_TRUE(r.time);
  EXPECT_EQ(r.time->second, 15.5);
  EXPECT_TRUE(r.tdt);
  EXPECT_EQ(r.delta_t_seconds, 100);  // the dialog's number grammar
  EXPECT_EQ(r.zone_entry, 5.5);
  EXPECT_TRUE(r.dst);
  EXPECT_EQ(r.format, OutputFormat::json);
}

// The sextant's options as the sight group's answers: Hs split into whole
// degrees and minutes, the limb and horizon as the group's letters, the
// distance of a shore line as typed; what is not given keeps its first default.
TEST(CommandLine, SightValuesAreTheSightGroupsAnswers) {
  const CommandLineAction a =
      action_for_arguments({"--lat=1N", "--lon=1E", "--sight", "--hs=41.25", "--limb=upper",
                            "--index-error=-1.5", "--eye=3e0", "--horizon=2.5"});
  ASSERT_EQ(a.kind, Kind::compute) << a.err;
  const SextantSightAnswers& s = a.request.sight;
  EXPECT_EQ(s.hs_degrees, 41);
  EXPECT_EQ(s.hs_minutes, 15);
  EXPECT_EQ(s.limb, "U");
  EXPECT_EQ(s.index_error_arcmin, -1.5);
  EXPECT_EQ(s.eye_height_m, 3);
  EXPECT_EQ(s.horizon, "2.5");
  EXPECT_EQ(s.temperature_c, 10);
  EXPECT_EQ(s.pressure_mb, 1010);
  const SextantSightAnswers t =
      action_for_arguments({"--lat=1N", "--lon=1E", "--sight", "--hs=120:07.5",
                            "--horizon=artificial", "--temperature=-5", "--pressure=990"})
          .request.sight;
  EXPECT_EQ(t.hs_degrees, 120);
  EXPECT_EQ(t.hs_minutes, 7.5);
  EXPECT_EQ(t.horizon, "A");
  EXPECT_EQ(t.temperature_c, -5);
  EXPECT_EQ(t.pressure_mb, 990);
  EXPECT_EQ(action_for_arguments({"--lat=1N", "--lon=1E", "--sight", "--horizon=sea"})
                .request.sight.horizon,
            "S");
}

// A refused value is shown in its one line as printable text: control bytes
// and bytes outside UTF-8 escaped, a long value cut after 64 characters; the
// rest of the line is the check's own.
TEST(CommandLine, RefusalLinesShowTheValueEscapedAndCut) {
  const std::string nines(400, '9'), cut = std::string(64, '9') + "...";
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  const Case cases[] = {
      {{"--lat=4\n0N"}, "--lat=4\\n0N: the latitude must be as 40N, 40:30.5N or -33.87"},
      {{"--date=2004-09-30\r"}, "--date=2004-09-30\\r: the date must be Y-M-D, as 2004-09-30"},
      {{"--lon=75\xb0W"}, "--lon=75\\xb0W: the longitude must be as 75W, 151:13E or 151.2"},
      {{"--lon=75\xc2\xb0W"},  // the degree sign in UTF-8 is shown as it is
       "--lon=75\xc2\xb0W: the longitude must be as 75W, 151:13E or 151.2"},
      {{"--format=\x1b[2J"}, "--format=\\x1b[2J: the format must be text, json or csv"},
      {{"--lat", nines + "N"}, "--lat=" + cut + ": the number is beyond range"},
      {{"--days=" + nines}, "--days=" + cut + ": the number is beyond range"},
      {{"--date=" + nines + "-1-1"}, "--date=" + cut + ": the number is beyond range"},
      {{"--zone=" + nines}, "--zone=" + cut + ": not a number of hours"},
      {{"--bogus=\xff\n"}, "--bogus=\\xff\\n: unknown option"},
      {{"-\x01"}, "-\\x01: unknown option"},
      {{"a\tb"}, "a\\tb: not an option (the options are --name=value)"},
      {{"--lat=40N", "--lon=75W", "--chart=" + std::string(100, 'c')},
       "--chart=" + std::string(64, 'c') + "...: needs --days (the chart is of a table of days)"},
      {{"--lat=40N", "--lon=75W", "--screens=1\n", "--days=2"},
       "--screens=1\\n: the screens must be a comma list of 1, 2 and 3"},
      {{"--lat=40N", "--lon=75W", "--hs=1\x7f"},
       "--hs=1\\x7f: the sextant altitude must be as 30:05.5 or 30.0917"},
  };
  for (const Case& c : cases) {
    const CommandLineAction a = action_for_arguments(c.arguments);
    EXPECT_EQ(a.kind, Kind::refuse) << c.err;
    EXPECT_EQ(a.err, "velmorand: " + c.err + "\n");
  }
  // Too small a number reads as 0, however long.
  const CommandLineAction small = action_for_arguments(
      {"--lat=0." + std::string(400, '0') + "1N", "--lon=-." + std::string(400, '0') + "1"});
  ASSERT_EQ(small.kind, Kind::compute) << small.err;
  EXPECT_EQ(small.request.latitude.degrees, 0);
  EXPECT_EQ(small.request.longitude.degrees, 0);
  EXPECT_EQ(small.request.longitude.letter, "W");  // the sign of the value typed
}

// The long options as the help lists them: "--name" and whether it takes a value.
std::vector<std::pair<std::string, bool>> helped_options() {
  std::vector<std::pair<std::string, bool>> names;
  const std::string help = action_for_arguments({"--help"}).out;
  for (std::size_t at = help.find("\n  --"); at != std::string::npos;
       at = help.find("\n  --", at + 1)) {
    const std::size_t start = at + 3, end = help.find_first_of(" =\n", start);
    const std::string name = help.substr(start, end - start);
    if (name != "zone" || names.empty() || names.back().first != "--zone")
      names.emplace_back("--" + name, help[end] == '=');
  }
  return names;
}

// Values of a megabyte (digits, letters, random bytes without NUL, line ends)
// given to every option, to an unknown option and as an argument that is no
// option: one refusal line each, never a crash, nothing for standard output.
TEST(CommandLine, MegabyteValuesOfEveryOptionAreRefusedInOneLine) {
  const std::size_t megabyte = 1 << 20;
  std::mt19937 random(30);
  std::uniform_int_distribution<int> byte(1, 255), digit('1', '9');
  std::string digits(megabyte, '9'), bytes(megabyte, ' ');
  for (char& c : digits) c = static_cast<char>(digit(random));
  for (char& c : bytes) c = static_cast<char>(byte(random));
  const std::string values[] = {digits, std::string(megabyte, 'N'), bytes,
                                std::string(megabyte, '\n')};
  const std::vector<std::pair<std::string, bool>> options = helped_options();
  ASSERT_GE(options.size(), 24u);  // every option of the table is in the help
  std::vector<std::vector<std::string>> lines;
  for (const auto& [name, takes_value] : options) {
    for (const std::string& value : values) {
      lines.push_back({name + "=" + value});
      if (takes_value) lines.push_back({"--lat=40N", "--lon=75W", "--sight", name, value});
    }
  }
  for (const std::string& value : values) {
    lines.push_back({"--bogus=" + value});
    lines.push_back({"--lat=40N", "--lon=75W", value});
  }
  lines.push_back({"--lat=" + std::string(30000, '4') + "N", "--lon=75W"});  // once SIGSEGV
  for (const std::vector<std::string>& arguments : lines) {
    const std::string shown = arguments.back().substr(0, 12);
    const CommandLineAction a = action_for_arguments(arguments);
    ASSERT_EQ(a.kind, Kind::refuse) << shown;
    EXPECT_EQ(a.status, 2) << shown;
    EXPECT_EQ(a.out, "") << shown;
    EXPECT_TRUE(a.err.starts_with("velmorand: ")) << a.err.substr(0, 200);
    EXPECT_EQ(a.err.find('\n'), a.err.size() - 1) << a.err.substr(0, 200);
    EXPECT_LT(a.err.size(), 500u) << a.err.substr(0, 200);
  }
  // A megabyte that is a whole value is read as one: leading zeros.
  const CommandLineAction days = action_for_arguments(
      {"--lat=40N", "--lon=75W", "--days=" + std::string(megabyte, '0') + "7"});
  ASSERT_EQ(days.kind, Kind::compute) << days.err.substr(0, 200);
  EXPECT_EQ(days.request.days, 7);
}

std::string contents(std::FILE* f) {
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text.push_back(static_cast<char>(c));
  return text;
}

TEST(CommandLine, AFailedWriteIsNamedOnStandardErrorExceptAClosedPipe) {
  const CommandLineAction help = action_for_arguments({"--help"});
  std::FILE* err = std::tmpfile();
  ASSERT_NE(err, nullptr);

  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(carry_out(help, full, err), 1);
  std::fclose(full);
  EXPECT_EQ(contents(err), "velmorand: write error: No space left on device\n");

  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  std::FILE* closed = fdopen(ends[1], "w");
  ASSERT_NE(closed, nullptr);
  void (*previous)(int) = std::signal(SIGPIPE, SIG_IGN);
  std::FILE* err2 = std::tmpfile();
  EXPECT_EQ(carry_out(help, closed, err2), 1);
  std::signal(SIGPIPE, previous);
  std::fclose(closed);
  EXPECT_EQ(contents(err2), "");

  std::FILE* out = std::tmpfile();
  std::FILE* err3 = std::tmpfile();
  EXPECT_EQ(carry_out(help, out, err3), 0);
  EXPECT_EQ(contents(out), help.out);
  EXPECT_EQ(carry_out(action_for_arguments({"--bogus"}), out, err3), 2);
  EXPECT_EQ(contents(err3), "velmorand: --bogus: unknown option\n");
  for (std::FILE* f : {err, err2, out, err3}) std::fclose(f);
}

}  // namespace
}  // namespace velmorand
