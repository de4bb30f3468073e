// The real program's --chart=FILE: the file standard output writes to is
// refused before anything is computed; --chart=- puts the chart on standard
// output in place of the table; a run that fails (the chart's write, the
// table's, standard output closed) or is ended by a signal half way leaves
// the old chart as it was and no temporary file; a chart that is whole
// replaces it, with the permissions of a new file, or replaces the file a
// link names; a device is written in place.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "e2e/process.hpp"

namespace velmorand::test {
namespace {

const std::string old_chart = "the old chart\n";

// A folder of the test's own, holding old.svg with the old chart.
class Folder {
 public:
  Folder() {
    char name[] = "/tmp/velmorand-chart-XXXXXX";
    if (mkdtemp(name)) path = name;
    write("old.svg", old_chart);
  }
  ~Folder() {
    for (const std::string& n : names()) std::remove(file(n).c_str());
    rmdir(path.c_str());
  }
  std::string file(const std::string& name) const { return path + "/" + name; }
  void write(const std::string& name, const std::string& text) const {
    std::FILE* f = std::fopen(file(name).c_str(), "w");
    if (!f) return;
    std::fputs(text.c_str(), f);
    std::fclose(f);
  }
  std::string read(const std::string& name) const {
    std::FILE* f = std::fopen(file(name).c_str(), "r");
    if (!f) return "(none)";
    std::string text;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
    std::fclose(f);
    return text;
  }
  // The names in the folder, sorted.
  std::vector<std::string> names() const {
    std::vector<std::string> all;
    if (DIR* d = opendir(path.c_str())) {
      while (const dirent* e = readdir(d))
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
          all.push_back(e->d_name);
      closedir(d);
    }
    std::sort(all.begin(), all.end());
    return all;
  }
  std::string path;
};

using Names = std::vector<std::string>;

struct Ended {
  int status = -1;  // the wait status (-1: killed at the hang guard)
  std::string out, err;
};

// Runs the program in `folder` with `arguments`. Standard output goes to
// `out_fd` when it is given, else into a pipe read to its end; `in_child`
// runs in the child before the program starts.
Ended run_in(const Folder& folder, const std::vector<std::string>& arguments, int out_fd = -1,
             const std::function<void()>& in_child = {}) {
  std::vector<char*> argv = {const_cast<char*>(VELMORAND_BINARY)};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int out[2], err[2];
  Ended ended;
  if (pipe(out) != 0 || pipe(err) != 0) return ended;
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.path.c_str()) != 0) _exit(126);
    dup2(out_fd >= 0 ? out_fd : out[1], 1);
    dup2(err[1], 2);
    if (in_child) in_child();
    execv(VELMORAND_BINARY, argv.data());
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  // Both pipes to their ends; the child cannot fill one while the other is read.
  for (int fd : {out[0], err[0]}) {
    char buf[65536];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
      (fd == out[0] ? ended.out : ended.err).append(buf, static_cast<std::size_t>(n));
    close(fd);
  }
  ended.status = wait_with_deadline(pid, 60);
  return ended;
}

bool exited_with(const Ended& e, int status) {
  return e.status != -1 && WIFEXITED(e.status) && WEXITSTATUS(e.status) == status;
}

std::vector<std::string> with(std::vector<std::string> args, const std::string& more) {
  args.push_back(more);
  return args;
}

const std::vector<std::string> place = {"--lat=69:39N", "--lon=18:57E", "--zone=1",
                                        "--date=2026-01-01"};
const std::vector<std::string> year = with(place, "--days=365");
const std::vector<std::string> century = with(place, "--days=36600");

TEST(ChartFile, TheFileOfStandardOutputIsRefusedBeforeAnythingIsComputed) {
  // `velmorand ... --chart=out.svg > out.svg`: the shell has emptied the file;
  // `>> old.svg` and a link to it keep what it holds.
  struct Case {
    const char* what;
    const char* output;  // the file standard output writes to
    int flags;
    const char* chart;  // --chart's FILE
  };
  const Case cases[] = {
      {"> out.svg", "out.svg", O_WRONLY | O_CREAT | O_TRUNC, "out.svg"},
      {">> old.svg", "old.svg", O_WRONLY | O_APPEND, "old.svg"},
      {"a link to the file", "old.svg", O_WRONLY | O_APPEND, "link.svg"},
      {"the path from elsewhere", "old.svg", O_WRONLY | O_APPEND, "../{}/old.svg"},
  };
  for (const Case& c : cases) {
    Folder folder;
    ASSERT_EQ(symlink("old.svg", folder.file("link.svg").c_str()), 0);
    std::string chart = c.chart;
    if (chart.find("{}") != std::string::npos)
      chart.replace(chart.find("{}"), 2, folder.path.substr(folder.path.rfind('/') + 1));
    const int fd = open(folder.file(c.output).c_str(), c.flags, 0644);
    ASSERT_GE(fd, 0);
    const Ended e = run_in(folder, with(century, "--chart=" + chart), fd);
    close(fd);
    EXPECT_TRUE(exited_with(e, 2)) << c.what << ": " << e.status;
    EXPECT_EQ(e.err, "velmorand: --chart=" + chart + ": the same file as standard output\n")
        << c.what;
    EXPECT_EQ(folder.read("old.svg"), old_chart) << c.what;
    if (std::string(c.output) == "out.svg") {
      EXPECT_EQ(folder.read("out.svg"), "") << c.what;
    }
  }
  // A different file is no refusal: the table on standard output, the chart
  // in its own file.
  Folder folder;
  const int fd = open(folder.file("table.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const Ended e = run_in(folder, with(year, "--chart=old.svg"), fd);
  close(fd);
  EXPECT_TRUE(exited_with(e, 0)) << e.err;
  EXPECT_TRUE(folder.read("table.txt").starts_with(" SUN RISE, SET AND TWILIGHT"));
  EXPECT_TRUE(folder.read("old.svg").ends_with("</svg>\n"));
  EXPECT_EQ(folder.names(), (Names{"old.svg", "table.txt"}));
}

TEST(ChartFile, DashWritesTheChartToStandardOutputInPlaceOfTheTable) {
  for (const char* format : {"--format=text", "--format=csv"}) {
    Folder folder;
    const Ended e = run_in(folder, with(with(year, format), "--chart=-"));
    EXPECT_TRUE(exited_with(e, 0)) << e.err;
    EXPECT_EQ(e.err, "");
    EXPECT_TRUE(e.out.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg"))
        << e.out.substr(0, 80);
    EXPECT_TRUE(e.out.ends_with("</svg>\n"));
    EXPECT_EQ(e.out.find("SUN RISE, SET"), std::string::npos);  // no table
    EXPECT_EQ(e.out.find("date,weekday"), std::string::npos);
    xmlDocPtr doc = xmlReadMemory(e.out.data(), static_cast<int>(e.out.size()), "chart.svg",
                                  nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_HUGE);
    EXPECT_NE(doc, nullptr) << "not well-formed";
    xmlFreeDoc(doc);
    EXPECT_EQ(folder.names(), (Names{"old.svg"}));  // no file named "-"
  }
}

// The temporary file beside old.svg while a run writes it, "" when there is none.
std::string temporary_of(const Folder& folder) {
  for (const std::string& n : folder.names())
    if (n.starts_with(".old.svg.")) return n;
  return "";
}

TEST(ChartFile, ARunEndedBySignalHalfWayLeavesTheOldChartAndNoTemporaryFile) {
  // A century's table into a pipe read slowly: read until the chart's
  // temporary file holds its first window of days, then stop reading (the
  // program waits to write) and send the signal.
  for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
    Folder folder;
    std::vector<char*> argv = {const_cast<char*>(VELMORAND_BINARY)};
    std::vector<std::string> args = with(century, "--chart=old.svg");
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      if (chdir(folder.path.c_str()) != 0) _exit(126);
      dup2(out[1], 1);
      close(out[0]);
      for (int s : {SIGTERM, SIGINT, SIGHUP}) signal(s, SIG_DFL);
      umask(027);
      execv(VELMORAND_BINARY, argv.data());
      _exit(127);
    }
    close(out[1]);
    std::string temporary;
    struct stat st {};
    std::size_t read_bytes = 0;
    char buf[4096];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) {
      read_bytes += static_cast<std::size_t>(n);
      temporary = temporary_of(folder);
      if (!temporary.empty() && stat(folder.file(temporary).c_str(), &st) == 0 && st.st_size > 0)
        break;
    }
    ASSERT_FALSE(temporary.empty()) << "no temporary file seen; " << read_bytes << " bytes read";
    EXPECT_GT(st.st_size, 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the permissions of a new file under umask 027";
    EXPECT_EQ(folder.read("old.svg"), old_chart) << "replaced before the chart was whole";
    kill(pid, sig);
    const int status = wait_with_deadline(pid, 60);
    close(out[0]);
    ASSERT_NE(status, -1) << "still running at the hang guard";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "signal " << sig;
    EXPECT_EQ(folder.read("old.svg"), old_chart) << "signal " << sig;
    EXPECT_EQ(folder.names(), (Names{"old.svg"})) << "signal " << sig;
  }
}

TEST(ChartFile, AFailedWriteLeavesTheOldChartAndNoTemporaryFile) {
  // The chart's own write fails: files are limited to 8000 bytes (with
  // SIGXFSZ ignored, a longer write fails with EFBIG); the table goes to a
  // pipe, which no such limit touches.
  {
    Folder folder;
    const Ended e = run_in(folder, with(year, "--chart=old.svg"), -1, [] {
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{8000, 8000};
      setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_TRUE(exited_with(e, 1)) << e.status;
    EXPECT_EQ(e.err, "velmorand: --chart=old.svg: File too large\n");
    EXPECT_EQ(folder.read("old.svg"), old_chart);
    EXPECT_EQ(folder.names(), (Names{"old.svg"}));
  }
  // The table's write fails: a full device.
  {
    Folder folder;
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    const Ended e = run_in(folder, with(year, "--chart=old.svg"), full);
    close(full);
    EXPECT_TRUE(exited_with(e, 1)) << e.status;
    EXPECT_EQ(e.err, "velmorand: write error: No space left on device\n");
    EXPECT_EQ(folder.read("old.svg"), old_chart);
    EXPECT_EQ(folder.names(), (Names{"old.svg"}));
  }
  // Standard output closed: the chart's file is not made descriptor 1, so
  // the table's write fails there and does not go into the chart.
  {
    Folder folder;
    const Ended e = run_in(folder, with(year, "--chart=old.svg"), -1, [] { close(1); });
    EXPECT_TRUE(exited_with(e, 1)) << e.status;
    EXPECT_EQ(e.err, "velmorand: write error: Bad file descriptor\n");
    EXPECT_EQ(folder.read("old.svg"), old_chart);
    EXPECT_EQ(folder.names(), (Names{"old.svg"}));
  }
  // A FILE that cannot be written: refused before anything goes out, the
  // folder as it was.
  struct Case {
    const char* chart;
    const char* err;
  };
  const Case cases[] = {
      {"missing/c.svg", "No such file or directory"},
      {"sub", "Is a directory"},
      {"sub/", "Is a directory"},
      {"old.svg/c.svg", "Not a directory"},
  };
  for (const Case& c : cases) {
    Folder folder;
    ASSERT_EQ(mkdir(folder.file("sub").c_str(), 0755), 0);
    const Ended e = run_in(folder, with(year, std::string("--chart=") + c.chart));
    EXPECT_TRUE(exited_with(e, 1)) << c.chart;
    EXPECT_EQ(e.out, "") << c.chart;
    EXPECT_EQ(e.err, std::string("velmorand: --chart=") + c.chart + ": " + c.err + "\n");
    EXPECT_EQ(folder.read("old.svg"), old_chart);
    EXPECT_EQ(folder.names(), (Names{"old.svg", "sub"})) << c.chart;
    rmdir(folder.file("sub").c_str());
  }
}

TEST(ChartFile, AWholeChartReplacesTheOldOneOrTheLinkedFileAndADeviceIsWrittenInPlace) {
  Folder folder;
  const Ended e = run_in(folder, with(year, "--chart=old.svg"), -1, [] { umask(077); });
  EXPECT_TRUE(exited_with(e, 0)) << e.err;
  EXPECT_TRUE(e.out.starts_with(" SUN RISE, SET AND TWILIGHT"));
  const std::string chart = folder.read("old.svg");
  EXPECT_TRUE(chart.starts_with("<?xml") && chart.ends_with("</svg>\n")) << chart.size();
  struct stat st {};
  ASSERT_EQ(stat(folder.file("old.svg").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "the permissions of a new file under umask 077";
  EXPECT_EQ(folder.names(), (Names{"old.svg"}));

  // Through a link: the file it names is replaced, the link stays.
  folder.write("target.svg", old_chart);
  ASSERT_EQ(symlink("target.svg", folder.file("link.svg").c_str()), 0);
  const Ended linked = run_in(folder, with(year, "--chart=link.svg"));
  EXPECT_TRUE(exited_with(linked, 0)) << linked.err;
  EXPECT_TRUE(folder.read("target.svg").ends_with("</svg>\n"));
  ASSERT_EQ(lstat(folder.file("link.svg").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(folder.names(), (Names{"link.svg", "old.svg", "target.svg"}));

  // /dev/null is not renamed over (nor is any file made beside it).
  const Ended null = run_in(folder, with(year, "--chart=/dev/null"));
  EXPECT_TRUE(exited_with(null, 0)) << null.err;
  ASSERT_EQ(stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

}  // namespace
}  // namespace velmorand::test
