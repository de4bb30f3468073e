// The CPU time the program spends on a paste into a reply at a terminal: 300
// and 3000 printable characters pasted into the year field of a session at a
// pseudo-terminal (TERM=xterm), each size five times in turn, the least CPU
// time of each size kept (other work on the machine only ever adds to it).
// A paste costs time in proportion to what is typed when the ratio of the
// two is about 10 or less (the reply keeps 1000 bytes, so the long paste's
// last 2000 characters are refused with one bell and cost only their reading).
//
// Usage: velmorand_paste_cost PATH/TO/velmorand
#include <cstdio>
#include <string>

#include "e2e/pty_session.hpp"

using velmorand::test::cpu_nanoseconds;
using velmorand::test::program_of;
using velmorand::test::PtySession;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmorand_paste_cost PATH/TO/velmorand\n");
    return 2;
  }
  PtySession s("TERM=xterm exec '" + std::string(argv[1]) + "'");
  if (!s.wait_for("] ? ") || !s.wait_until_reading()) {
    std::fprintf(stderr, "paste_cost: no first prompt\n");
    return 1;
  }
  const pid_t pid = program_of(s.pid());
  if (cpu_nanoseconds(pid) < 0) {
    std::fprintf(stderr, "paste_cost: /proc/PID/schedstat is not readable\n");
    return 1;
  }
  // The CPU time of a paste of n characters into the empty reply, which is
  // then emptied again with Ctrl-U.
  auto cost_of_paste = [&](std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text.push_back(static_cast<char>('0' + i % 10));
    const double before = cpu_nanoseconds(pid);
    s.type_and_wait_until_read(text, 60);
    const double after = cpu_nanoseconds(pid);
    s.type_and_wait_until_read("\x15", 60);
    return after - before;
  };
  double least_short = -1, least_long = -1;
  for (int round = 0; round < 5; ++round) {
    const double short_paste = cost_of_paste(300), long_paste = cost_of_paste(3000);
    if (least_short < 0 || short_paste < least_short) least_short = short_paste;
    if (least_long < 0 || long_paste < least_long) least_long = long_paste;
  }
  std::printf("Paste into a reply at a terminal (least CPU of 5 runs)\n");
  std::printf("  300 characters                 %8.3f ms\n", least_short / 1e6);
  std::printf(
      "  3000 characters                %8.3f ms (ratio %.1f for ten times the characters)\n",
      least_long / 1e6, least_long / least_short);
  return 0;
}
