#pragma once
// The instants the point functions (nutation, sidereal time, the Sun's place)
// are timed at, ours and the peers' alike: a ring of 64 instants 0.4173 days
// apart from the observation's. libnova keeps its last nutation and its last
// VSOP87 Earth position and answers a repeated instant from them, which would
// otherwise time a cache lookup.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "pass_driver.hpp"
#include "timescales/constants.hpp"

namespace velmorand::bench {

struct Instant {
  double jd_ut1;         // Julian day, UT1
  double jde;            // Julian ephemeris day, TDT
  double centuries_tdt;  // Julian centuries of TDT since J2000.0
};

inline const std::vector<Instant>& ring() {
  static const std::vector<Instant> r = [] {
    constexpr int size = 64;
    constexpr double step_days = 0.4173;
    const ObservationFigures& o = observation();
    std::vector<Instant> v;
    for (int k = 0; k < size; ++k) {
      const double jde = o.jde + k * step_days;
      v.push_back(
          {jde - o.delta_t_seconds / 86400, jde, (jde - j2000_jd) / days_per_julian_century});
    }
    return v;
  }();
  return r;
}

// Runs body once per iteration on the ring's instants in turn, so that no
// result can be carried from one iteration to the next.
template <class Body>
void over_ring(benchmark::State& st, Body body) {
  const std::vector<Instant>& r = ring();
  std::size_t i = 0;
  for (auto _ : st) {
    body(r[i]);
    i = (i + 1) % r.size();
  }
}

}  // namespace velmorand::bench
