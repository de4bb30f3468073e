// The program's output that cannot be written (a full device, a reader that
// goes away) and an input that cannot be read (a folder). ShellRun from the
// shell, as a user would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace velmorand::test {
namespace {

const std::string one_pass = "2004\n9\n30\n12\n0\n0\nU\n64.57\n40\n0\nN\n75\n0\nW\n-5\nN\ny\ny\n";

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct ShellRun {
  int status = -1;  // the program's exit status
  std::string err;  // its standard error
};

// Runs `shell_line` under /bin/sh, where PROGRAM stands for the program started
// with `passes` passes of answers as its input, its standard error in a file
// and its exit status saved.
ShellRun run_shell(const std::string& shell_line, int passes) {
  char dir_template[] = "/tmp/velmorand-write-XXXXXX";
  const std::string dir = mkdtemp(dir_template);
  {
    std::ofstream in(dir + "/in", std::ios::binary);
    for (int i = 0; i < passes; ++i) in << one_pass << (i + 1 < passes ? "y\n" : "n\n");
  }
  const std::string program = std::string("{ '") + VELMORAND_BINARY + "' < " + dir + "/in 2> " +
                              dir + "/err; echo $? > " + dir + "/status; }";
  std::string line = shell_line;
  line.replace(line.find("PROGRAM"), 7, program);
  const int shell = std::system(line.c_str());
  ShellRun run;
  if (shell != -1) {
    std::istringstream status(slurp(dir + "/status"));
    status >> run.status;
  }
  run.err = slurp(dir + "/err");
  std::system(("rm -rf '" + dir + "'").c_str());
  return run;
}

TEST(WriteErrors, AFullDeviceIsNamedInOneLineAndEndsWithStatusOne) {
  const ShellRun r = run_shell("PROGRAM > /dev/full", 1);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "velmorand: write error: No space left on device\n");
}

TEST(WriteErrors, AReaderThatLeavesEndsTheProgramQuietlyWithStatusOne) {
  // Far more output than a pipe holds, so that the program is still writing
  // when head has gone.
  const ShellRun r = run_shell("PROGRAM | head -c 100 > /dev/null", 200);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "");
}

// A folder as standard input: the read fails (EISDIR), which is not the end
// of the input and is named as what it is; the prompt's line is ended.
TEST(ReadErrors, AnInputThatCannotBeReadIsNamedInOneLineAndEndsWithStatusOne) {
  char dir_template[] = "/tmp/velmorand-read-XXXXXX";
  const std::string dir = mkdtemp(dir_template);
  const std::string line = std::string("'") + VELMORAND_BINARY + "' < " + dir + " > " + dir +
                           ".out 2> " + dir + ".err; echo $? > " + dir + ".status";
  ASSERT_EQ(std::system(line.c_str()), 0);
  int status = -1;
  std::istringstream(slurp(dir + ".status")) >> status;
  EXPECT_EQ(status, 1);
  EXPECT_EQ(slurp(dir + ".err"), "velmorand: read error: Is a directory\n");
  const std::string out = slurp(dir + ".out");
  EXPECT_TRUE(out.ends_with("\nGMT OR TDT DATE:\n") || out.ends_with(" ] ? \n")) << out;
  std::system(
      ("rm -rf '" + dir + "' '" + dir + ".out' '" + dir + ".err' '" + dir + ".status'").c_str());
}

}  // namespace
}  // namespace velmorand::test
