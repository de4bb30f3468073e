// Many passes in one process: the peak memory stays where a short run leaves
// it. VELMORAND_RELIABILITY_SCALE scales the long run (for the slower
// sanitizer build). The time per pass over a long run, which the load on the
// machine moves, is a figure of make bench (bench/process_figures.sh).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/reliability_scale.hpp"

namespace velmorand::test {
namespace {

struct Usage {
  bool exited_zero = false;
  long peak_kb = 0;  // maximum resident set size
};

// Runs `passes` passes that keep every default: sixteen empty answers and the
// three waits answered, the last do-again wait with N.
Usage run_passes(int passes) {
  Usage usage;
  const std::string one(16, '\n');
  char path[] = "/tmp/velmorand-soak-XXXXXX";
  const int in = mkstemp(path);
  if (in < 0) return usage;
  unlink(path);
  std::string script;
  for (int i = 0; i < passes; ++i) script += one + (i + 1 < passes ? "y\ny\ny\n" : "y\ny\nn\n");
  if (write(in, script.data(), script.size()) != static_cast<ssize_t>(script.size())) return usage;
  lseek(in, 0, SEEK_SET);
  const pid_t pid = fork();
  if (pid == 0) {
    // Under AddressSanitizer freed memory is held back to catch later use, up
    // to a quarter of a gigabyte; that is the sanitizer's memory, not the
    // program's, so it is not held back here.
    const char* asan = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":quarantine_size_mb=0").c_str(), 1);
    const int null = open("/dev/null", O_WRONLY);
    dup2(in, 0);
    dup2(null, 1);
    dup2(null, 2);
    execl(VELMORAND_BINARY, VELMORAND_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in);
  int status = 0;
  struct rusage ru {};
  if (wait4(pid, &status, 0, &ru) != pid) return usage;
  usage.exited_zero = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  usage.peak_kb = ru.ru_maxrss;
  return usage;
}

// Peak memory: a hundred times the passes need no more than a small allowance
// (1 MB) over the short run's peak, whatever else the machine runs.
TEST(Soak, TenThousandPassesKeepThePeakMemoryFlat) {
  const int long_run = std::max(1000, static_cast<int>(10000 * reliability_scale()));
  const Usage short_run = run_passes(100);
  ASSERT_TRUE(short_run.exited_zero);
  const Usage full = run_passes(long_run);
  ASSERT_TRUE(full.exited_zero);
  std::printf("[ soak     ] peak memory %ld KB after 100 passes, %ld KB after %d\n",
              short_run.peak_kb, full.peak_kb, long_run);
  EXPECT_LE(full.peak_kb, short_run.peak_kb + 1024);
}

}  // namespace
}  // namespace velmorand::test
