// Benchmarks of the tables from options: a year's table in text and in JSON
// and a century's CSV, each beside the computation of the same number of
// passes alone (compute_pass over the same successive dates, the carry
// passed on), so that the writers' share shows as a ratio.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <vector>

#include "app/dialog.hpp"
#include "app/option_run.hpp"
#include "app/options.hpp"

namespace velmorand::bench {
namespace {

CommandLineAction table_action(const char* days, const char* format) {
  return action_for_arguments({"--lat=40:43N", "--lon=74W", "--date=2004-01-01",
                               std::string("--days=") + days, std::string("--format=") + format});
}

// The inputs of `n` successive days as the table's passes use them.
std::vector<PassInput> days_of(int n) {
  const CommandLineAction a = table_action("1", "text");
  DialogAnswers answers = first_answers(a.request, 0, {2004, 1, 1}).answers;
  DialogMemory memory;
  std::vector<PassInput> days;
  for (int k = 0; k < n; ++k) {
    if (k > 0) next_day(answers);
    offer_delta_t(answers, memory);
    offer_zone(answers, memory);
    days.push_back(pass_input(answers, false));
  }
  return days;
}

// The passes of a table's days, with the table's event method (a run from
// options finds the events at the observer).
void passes_alone(benchmark::State& st, int n) {
  const std::vector<PassInput> days = days_of(n);
  const PassSettings settings = table_action("1", "text").settings.pass;
  for (auto _ : st) {
    PassCarry carry;
    for (const PassInput& o : days) {
      const PassOutcome p = compute_pass(o, carry, settings);
      carry = p.carry;
      benchmark::DoNotOptimize(p.result.events.search.daylight_duration_hours);
    }
  }
}

void table(benchmark::State& st, const char* days, const char* format) {
  const CommandLineAction a = table_action(days, format);
  std::FILE* sink = std::fopen("/dev/null", "w");
  for (auto _ : st)
    benchmark::DoNotOptimize(
        run_from_options(a.request, a.settings, 0, {2004, 1, 1}, sink, stderr));
  std::fclose(sink);
}

void BM_year_passes(benchmark::State& st) {
  passes_alone(st, 365);
}
BENCHMARK(BM_year_passes)->Unit(benchmark::kMillisecond);

void BM_year_table_text(benchmark::State& st) {
  table(st, "365", "text");
}
BENCHMARK(BM_year_table_text)->Unit(benchmark::kMillisecond);

void BM_year_table_json(benchmark::State& st) {
  table(st, "365", "json");
}
BENCHMARK(BM_year_table_json)->Unit(benchmark::kMillisecond);

void BM_century_passes(benchmark::State& st) {
  passes_alone(st, 36525);
}
BENCHMARK(BM_century_passes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_century_csv(benchmark::State& st) {
  table(st, "36525", "csv");
}
BENCHMARK(BM_century_csv)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace velmorand::bench
