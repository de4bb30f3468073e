// Benchmarks of our work: the whole pass and its parts.

#include <benchmark/benchmark.h>

#include "earth/nutation.hpp"
#include "pass_driver.hpp"
#include "ring.hpp"
#include "sun/event_sidereal_time.hpp"
#include "sun/solar_elements.hpp"
#include "sun/solar_series.hpp"
#include "sun/sun_place.hpp"
#include "timescales/constants.hpp"

namespace velmorand::bench {
namespace {

void BM_whole_pass(benchmark::State& st) {
  for (auto _ : st) compute_one_pass();
}
BENCHMARK(BM_whole_pass);

void BM_solar_position_series(benchmark::State& st) {
  over_ring(st, [](const Instant& t) { benchmark::DoNotOptimize(solar_position_series(t.jde)); });
}
BENCHMARK(BM_solar_position_series);

void BM_compute_nutation(benchmark::State& st) {
  over_ring(st,
            [](const Instant& t) { benchmark::DoNotOptimize(compute_nutation(t.centuries_tdt)); });
}
BENCHMARK(BM_compute_nutation);

void BM_apparent_sidereal_time_at(benchmark::State& st) {
  over_ring(st, [](const Instant& t) {
    benchmark::DoNotOptimize(apparent_sidereal_time_at(t.jd_ut1, t.jde));
  });
}
BENCHMARK(BM_apparent_sidereal_time_at);

// The Sun's apparent right ascension and declination of date from scratch:
// nutation, the orbital elements, the series and the place.
void BM_sun_apparent_place(benchmark::State& st) {
  over_ring(st, [](const Instant& t) {
    const Nutation nut = compute_nutation(t.centuries_tdt);
    const SolarElements el = compute_solar_elements(t.jde - j2000_jd, t.centuries_tdt);
    const SolarSeries ser = solar_position_series(t.jde);
    benchmark::DoNotOptimize(
        compute_sun_place({.series_true_longitude_deg = ser.true_longitude_deg,
                           .sun_distance_au = el.sun_distance_au,
                           .nutation_longitude_arcsec = nut.nutation_longitude_arcsec,
                           .true_obliquity_deg = nut.true_obliquity_deg}));
  });
}
BENCHMARK(BM_sun_apparent_place);

void BM_event_search(benchmark::State& st) {
  for (auto _ : st) search_events_once();
}
BENCHMARK(BM_event_search);

void BM_three_screens(benchmark::State& st) {
  std::size_t bytes = 0;
  for (auto _ : st) bytes = write_three_screens();
  st.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_three_screens);

}  // namespace
}  // namespace velmorand::bench
