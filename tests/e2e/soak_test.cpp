// Many passes in one process: the peak memory stays where a short run leaves
// it and the time grows in proportion to the passes. VELMORAND_RELIABILITY_SCALE
// scales the long run (for the slower sanitizer build).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace velmorand::test {
namespace {

struct Usage {
  bool exited_zero = false;
  long peak_kb = 0;        // maximum resident set size
  double cpu_seconds = 0;  // user + system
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
  usage.cpu_seconds = static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
                      static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
  return usage;
}

double scale_from_environment() {
  const char* s = std::getenv("VELMORAND_RELIABILITY_SCALE");
  const double scale = s ? std::atof(s) : 1.0;
  return scale > 0 ? scale : 1.0;
}

// Peak memory: a hundred times the passes need no more than a small allowance
// over the short run's peak. Time: CPU time of the child, not wall time, so
// that waiting for a core does not count; a run of one pass, the tenth and the
// long run are run alternately (five of the first two, four long runs) and the
// least CPU time of each size is kept, since other work on the machine (cache
// and core sharing, a core slowed for a while) only ever adds to it. The cost of a pass is taken
// from the differences between the sizes, so that the start-up (large under the sanitizers) cancels
// out: a pass between the tenth and the long run then costs what a pass between one and the tenth
// costs. Bounds of 2/3 and 3/2 leave room for the noise and catch a cost per pass that grows by
// half over the run.
TEST(Soak, TenThousandPassesKeepThePeakMemoryFlatAndTakeProportionalTime) {
  const int long_run = std::max(1000, static_cast<int>(10000 * scale_from_environment()));
  const int tenth = long_run / 10;
  const Usage short_run = run_passes(100);
  ASSERT_TRUE(short_run.exited_zero);
  long full_peak_kb = 0;
  const double none = std::numeric_limits<double>::infinity();
  double one_cpu = none, middle_cpu = none, full_cpu = none;
  constexpr int rounds = 5;
  for (int round = 0; round < rounds; ++round) {
    const Usage one = run_passes(1);
    const Usage middle = run_passes(tenth);
    ASSERT_TRUE(one.exited_zero && middle.exited_zero);
    one_cpu = std::min(one_cpu, one.cpu_seconds);
    middle_cpu = std::min(middle_cpu, middle.cpu_seconds);
    if (round == rounds - 1) break;
    const Usage full = run_passes(long_run);
    ASSERT_TRUE(full.exited_zero);
    full_peak_kb = std::max(full_peak_kb, full.peak_kb);
    full_cpu = std::min(full_cpu, full.cpu_seconds);
  }
  const double early_pass = (middle_cpu - one_cpu) / (tenth - 1);
  const double late_pass = (full_cpu - middle_cpu) / (long_run - tenth);
  const double ratio = late_pass / early_pass;
  std::printf(
      "[ soak     ] peak memory %ld KB after 100 passes, %ld KB after %d; least CPU %.3f s for "
      "1 pass, %.3f s for %d, %.3f s for %d; CPU per pass, late over early: %.3f\n",
      short_run.peak_kb, full_peak_kb, long_run, one_cpu, middle_cpu, tenth, full_cpu, long_run,
      ratio);
  EXPECT_LE(full_peak_kb, short_run.peak_kb + 1024);
  EXPECT_GT(early_pass, 0);
  EXPECT_LE(ratio, 1.5);
  EXPECT_GE(ratio, 2.0 / 3);
}

}  // namespace
}  // namespace velmorand::test
