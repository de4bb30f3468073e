#pragma once
// Test support: the clock of the waits, driven by the test.

#include <chrono>
#include <cstddef>
#include <vector>

#include "app/wall_clock.hpp"

namespace velmorand::test {

using namespace std::chrono_literals;

// A clock that a test drives: it reads what it was set to, and a sleep moves
// it to the target plus an oversleep (a suspend past the target, or a late
// wake), or fails.
class DrivenClock final : public WallClock {
 public:
  explicit DrivenClock(Instant start) : now_(start) {}
  Instant now() override {
    ++readings;
    return now_;
  }
  int sleep_until(Instant target) override {
    sleeps.push_back(target);
    if (failure != 0) return failure;
    now_ = target + oversleep - (sleeps.size() <= short_sleeps ? 2 * oversleep + 1s : 0s);
    return 0;
  }

  std::chrono::microseconds oversleep{0};
  std::size_t short_sleeps = 0;  // the first sleeps end this far before the target instead
  int failure = 0;
  int readings = 0;
  std::vector<Instant> sleeps;

 private:
  Instant now_;
};

}  // namespace velmorand::test
