// The real program's command line: --help and --version print and end at
// once, whatever waits on standard input; an unknown option is refused.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "e2e/process.hpp"

namespace velmorand::test {
namespace {

// A whole pass on standard input, which none of these runs may read.
const std::string one_pass =
    "2004\n9\n30\n12\n0\n0\nU\n64.57\n40\n0\nN\n75\n0\nW\n-5\nN\ny\ny\nn\n";
const std::string usage = "usage: velmorand [--help | --version]\n";

TEST(Options, HelpAndVersionPrintAndExitZeroBogusExitsTwo) {
  ProcessResult help = run_program_piped(one_pass, 20, VELMORAND_BINARY, {"--help"});
  ASSERT_TRUE(help.exited);
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_TRUE(help.out.starts_with(usage)) << help.out;
  EXPECT_TRUE(help.out.ends_with("See velmorand(1).\n")) << help.out;
  EXPECT_EQ(help.out.find('\f'), std::string::npos);  // no banner, no dialog

  ProcessResult version = run_program_piped(one_pass, 20, VELMORAND_BINARY, {"--version"});
  ASSERT_TRUE(version.exited);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "velmorand 5.4\n");
  EXPECT_EQ(version.err, "");

  for (const std::string bogus : {"--bogus", "-h"}) {
    ProcessResult r = run_program_piped(one_pass, 20, VELMORAND_BINARY, {bogus});
    ASSERT_TRUE(r.exited) << bogus;
    EXPECT_EQ(r.status, 2) << bogus;
    EXPECT_EQ(r.out, "") << bogus;
    EXPECT_EQ(r.err, "velmorand: " + bogus + ": unknown option\n");
  }

  ProcessResult none = run_program_piped(one_pass, 20, VELMORAND_BINARY, {});
  EXPECT_EQ(none.status, 0);  // no argument: the almanac as always
  EXPECT_TRUE(none.out.starts_with("\f\n Velmorand v5.4\n"));
}

// The real program with --events: the observer's method changes screen 3 of
// a place far from Greenwich and nothing before it; --events=greenwich is the
// program without the option, byte for byte; a bad value exits 2 unread.
TEST(Options, EventMethodRunsTheDialogWithThatMethod) {
  const std::string far = "2021\n3\n15\n12\n0\n0\nU\n69.3\n61\n0\nN\n150\n0\nW\n-10\nN\ny\ny\nn\n";
  const ProcessResult plain = run_program_piped(far, 20, VELMORAND_BINARY, {});
  const ProcessResult greenwich =
      run_program_piped(far, 20, VELMORAND_BINARY, {"--events=greenwich"});
  const ProcessResult observer =
      run_program_piped(far, 20, VELMORAND_BINARY, {"--events=observer"});
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(greenwich.status, 0);
  EXPECT_EQ(observer.status, 0);
  EXPECT_EQ(greenwich.out, plain.out);
  const std::size_t screen3 = plain.out.find("   SUN MERIDIAN PASSAGE:");
  ASSERT_NE(screen3, std::string::npos);
  EXPECT_EQ(observer.out.substr(0, screen3), plain.out.substr(0, screen3));
  EXPECT_NE(observer.out, plain.out);
  EXPECT_EQ(observer.out.size(), plain.out.size());  // the same layout

  const ProcessResult bad = run_program_piped(far, 20, VELMORAND_BINARY, {"--events=local"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err, "velmorand: --events=local: the event method must be greenwich or observer\n");
}

// The real program given the longest argument Linux passes to a program
// (131072 bytes with its NUL, 32 pages of 4 KiB) as the value of every option
// that takes one, and as an unknown option and a stray argument; and the
// 30000-digit latitude that once ended the program with SIGSEGV. Each ends
// with status 2, exactly one line on standard error and nothing on standard
// output.
TEST(Options, TheLongestValuesOfEveryOptionEndWithStatusTwoAndOneLine) {
  const std::size_t longest = 131071;
  std::mt19937 random(131071);
  std::uniform_int_distribution<int> byte(1, 255), digit('1', '9');
  std::string digits(longest, ' '), bytes(longest, ' ');
  for (char& c : digits) c = static_cast<char>(digit(random));
  for (char& c : bytes) c = static_cast<char>(byte(random));
  const std::string values[] = {digits, std::string(longest, 'n'), bytes,
                                std::string(longest, '\n')};
  const char* options[] = {"--date",    "--time",        "--delta-t", "--lat",         "--lon",
                           "--zone",    "--screens",     "--format",  "--days",        "--chart",
                           "--events",  "--hs",          "--limb",    "--index-error", "--eye",
                           "--horizon", "--temperature", "--pressure"};
  std::vector<std::vector<std::string>> runs;
  for (const std::string& value : values) {
    for (const char* option : options) runs.push_back({"--sight", option, value});
    runs.push_back({"--tdt=" + value.substr(0, longest - 6)});
    runs.push_back({"--bogus=" + value.substr(0, longest - 8)});
    runs.push_back({"--lat=40N", "--lon=75W", value});
  }
  runs.push_back({"--lat=" + std::string(30000, '4') + "N", "--lon=75W"});
  for (const std::vector<std::string>& arguments : runs) {
    const std::string name = arguments.size() > 1 ? arguments[1] : arguments[0].substr(0, 8);
    const ProcessResult r = run_program_piped("", 20, VELMORAND_BINARY, arguments);
    ASSERT_TRUE(r.exited) << name << (r.signaled ? " ended by a signal" : " timed out");
    EXPECT_EQ(r.status, 2) << name;
    EXPECT_EQ(r.out, "") << name;
    EXPECT_TRUE(r.err.starts_with("velmorand: ")) << name << ": " << r.err.substr(0, 200);
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << name << ": " << r.err.substr(0, 200);
  }
}

TEST(Options, SightAloneAsksTheSightAndShowsItsScreen) {
  std::string with_sight = one_pass;
  with_sight.insert(with_sight.find("N\ny\n") + 2, "30\n5\nU\n0\n2\n1.5\n\n\ny\n");
  ProcessResult r = run_program_piped(with_sight, 20, VELMORAND_BINARY, {"--sight"});
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("\nSEXTANT SIGHT:\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\f DATE =  2004 09 30"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("   SEXTANT SIGHT OF THE SUN, UPPER LIMB:\n"), std::string::npos);
  EXPECT_NE(r.out.find("DIP OF THE SHORE LINE"), std::string::npos);
}

// Runs the program with `arguments`, its standard output a pipe whose reader
// has already gone and SIGPIPE at its default; the wait status and what it
// wrote on standard error.
std::pair<int, std::string> run_into_closed_pipe(const std::vector<std::string>& arguments) {
  std::vector<char*> argv = {const_cast<char*>(VELMORAND_BINARY)};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) return {-1, ""};
  close(out[0]);
  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGPIPE, SIG_DFL);
    dup2(out[1], 1);
    dup2(err[1], 2);
    execv(VELMORAND_BINARY, argv.data());
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  std::string text;
  char buf[512];
  for (ssize_t n; (n = read(err[0], buf, sizeof buf)) > 0;)
    text.append(buf, static_cast<std::size_t>(n));
  close(err[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return {status, text};
}

TEST(Options, HelpAndVersionIntoAClosedPipeEndWithStatusOneAndSayNothing) {
  for (const std::string argument : {"--help", "--version"}) {
    const auto [status, err] = run_into_closed_pipe({argument});
    ASSERT_TRUE(WIFEXITED(status)) << argument << " ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1) << argument;
    EXPECT_EQ(err, "") << argument;
  }
}

TEST(Options, ATableThatCannotGoOutEndsWithStatusOneAndLeavesTheChartAsItWas) {
  // 400 days of JSON are several pieces of output: the first one already
  // meets the closed pipe. The run has failed: the chart asked for is not
  // replaced, and no temporary file is left beside it.
  char folder[] = "/tmp/velmorand-closed-pipe-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string svg = std::string(folder) + "/chart.svg";
  std::FILE* old = std::fopen(svg.c_str(), "w");
  ASSERT_NE(old, nullptr);
  std::fputs("the old chart\n", old);
  std::fclose(old);
  const std::vector<std::string> table = {"--lat=40N", "--lon=75W", "--date=2024-01-01",
                                          "--days=400", "--format=json"};
  for (bool with_chart : {false, true}) {
    std::vector<std::string> args = table;
    if (with_chart) args.push_back("--chart=" + svg);
    const auto [status, err] = run_into_closed_pipe(args);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(err, "");  // a closed pipe is not reported
  }
  EXPECT_EQ(take_file(svg), "the old chart\n");
  EXPECT_EQ(rmdir(folder), 0) << "a file was left in " << folder;

  // A full device: the error once, status 1.
  std::string command = std::string(VELMORAND_BINARY);
  for (const std::string& a : table) command += " " + a;
  command += " > /dev/full 2> /tmp/velmorand_full_device.err";
  const int full = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(full) && WEXITSTATUS(full) == 1) << full;
  EXPECT_EQ(take_file("/tmp/velmorand_full_device.err"),
            "velmorand: write error: No space left on device\n");
}

}  // namespace
}  // namespace velmorand::test
