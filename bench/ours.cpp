// Benchmarks of our work: the whole pass and its parts.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "earth/nutation.hpp"
#include "navigation/events.hpp"
#include "navigation/observer_events.hpp"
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
    const SolarElements el = compute_solar_elements(t.jde - j2000_jd);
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

// The events of one day, transit and the eight events, by the method of the
// screens (the passage and the search at the Greenwich meridian, moved by the
// time offset) and by the observer's (find_observer_events), over the same
// seeded days, places and zones within an hour of the longitude's.
std::vector<ObserverDay> seeded_days() {
  std::mt19937_64 rng(2025);
  std::uniform_int_distribution<int> year(1950, 2050), month(1, 12), day(1, 28), near(-1, 1);
  std::uniform_real_distribution<double> latitude(-66, 66), longitude(-180, 180);
  std::vector<ObserverDay> days;
  for (int i = 0; i < 64; ++i) {
    ObserverDay d{double(year(rng)), double(month(rng)), double(day(rng)), 64.57, 0, 0, 0};
    d.latitude_deg = latitude(rng);
    d.longitude_deg = longitude(rng);
    d.zone_hours = std::round(d.longitude_deg / 15) + near(rng);
    days.push_back(d);
  }
  return days;
}

void BM_day_events_screens(benchmark::State& st) {
  static const std::vector<ObserverDay> days = seeded_days();
  std::size_t i = 0;
  for (auto _ : st) {
    const ObserverDay& d = days[i++ % days.size()];
    const EventPlace place{.date = d.date,
                           .latitude_deg = d.latitude_deg,
                           .time_offset_hours = time_offset_hours(d.longitude_deg, d.zone_hours)};
    benchmark::DoNotOptimize(compute_meridian_passage(place, 0));
    benchmark::DoNotOptimize(run_event_search(place, {}));
  }
}
BENCHMARK(BM_day_events_screens);

void BM_day_events_observer(benchmark::State& st) {
  static const std::vector<ObserverDay> days = seeded_days();
  std::size_t i = 0;
  for (auto _ : st) benchmark::DoNotOptimize(find_observer_events(days[i++ % days.size()]));
}
BENCHMARK(BM_day_events_observer);

// Reading the command line of a one-pass run: getopt_long and the scanners of
// the values, up to the checked request.
void BM_one_pass_arguments(benchmark::State& st) {
  const std::vector<std::string> arguments = {"--lat=40N", "--lon=75W", "--date=2004-09-30"};
  for (auto _ : st) benchmark::DoNotOptimize(action_for_arguments(arguments));
}
BENCHMARK(BM_one_pass_arguments);

}  // namespace
}  // namespace velmorand::bench
