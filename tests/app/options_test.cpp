#include "app/options.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

namespace velmorand {
namespace {

using Kind = CommandLineAction::Kind;

TEST(CommandLine, NoArgumentRunsHelpAndVersionPrintAnythingElseIsRefused) {
  struct Case {
    std::vector<std::string> arguments;
    Kind kind;
    int status;
    std::string err;  // exact, for a refusal
  };
  const std::string usage = "usage: velmorand [--help | --version]\n";
  const Case cases[] = {
      {{}, Kind::run, 0, ""},
      {{"--help"}, Kind::print, 0, ""},
      {{"--version"}, Kind::print, 0, ""},
      {{"--version", "--help"}, Kind::print, 0, ""},  // the first decides
      {{"--bogus"}, Kind::refuse, 2, "velmorand: unknown option '--bogus'\n" + usage},
      {{"-h"}, Kind::refuse, 2, "velmorand: unknown option '-h'\n" + usage},
      {{"--help", "x"}, Kind::refuse, 2, "velmorand: unknown option 'x'\n" + usage},
      {{"2004", "--nope"}, Kind::refuse, 2, "velmorand: unknown option '2004'\n" + usage},
      {{""}, Kind::refuse, 2, "velmorand: unknown option ''\n" + usage},
      {{"--"}, Kind::refuse, 2, "velmorand: unknown option '--'\n" + usage},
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
  EXPECT_EQ(action_for_arguments({"--version"}).out, "velmorand 5.4\n");
  EXPECT_EQ(action_for_arguments({"--version", "--help"}).out, "velmorand 5.4\n");
  const std::string help = action_for_arguments({"--help"}).out;
  EXPECT_TRUE(help.starts_with(usage)) << help;
  for (const char* part : {"one per line", "Exit status: 0", "1 when the input ends", "2 for an",
                           "See velmorand(1).\n"})
    EXPECT_NE(help.find(part), std::string::npos) << part;
}

TEST(CommandLine, SightAloneRunsTheDialogWithTheSight) {
  EXPECT_TRUE(sight_argument_only({"--sight"}));
  for (const std::vector<std::string>& other :
       std::vector<std::vector<std::string>>{{},
                                             {"--sight", "--sight"},
                                             {"--help", "--sight"},
                                             {"--sight", "x"},
                                             {"--SIGHT"},
                                             {"--sight="},
                                             {"-s"}})
    EXPECT_FALSE(sight_argument_only(other)) << other.size();
  // With anything beside it, the command line is refused as before.
  EXPECT_EQ(action_for_arguments({"--sight", "x"}).kind, Kind::refuse);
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
  EXPECT_EQ(contents(err3),
            "velmorand: unknown option '--bogus'\nusage: velmorand [--help | --version]\n");
  for (std::FILE* f : {err, err2, out, err3}) std::fclose(f);
}

}  // namespace
}  // namespace velmorand
