#include "floor.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>

#include "pass_driver.hpp"

namespace velmorand::bench {

namespace {

enum class Trig { sin, cos, tan, atan, atan2, asin, acos, sincos };

const std::map<std::string, Trig> floor_functions = {
    {"sin", Trig::sin},     {"cos", Trig::cos},   {"tan", Trig::tan},   {"atan", Trig::atan},
    {"atan2", Trig::atan2}, {"asin", Trig::asin}, {"acos", Trig::acos}, {"sincos", Trig::sincos}};

struct Call {
  Trig f;
  double x, y;
};

// The calls by function name (all recorded functions), and the floor's calls in
// the order the pass made them.
std::map<std::string, std::vector<Call>> by_function;
std::vector<Call> in_order;

// One call of f; y is used by atan2 only, and sincos returns the sum of both.
template <Trig f>
double evaluate(double x, double y) {
  if constexpr (f == Trig::sin) return std::sin(x);
  if constexpr (f == Trig::cos) return std::cos(x);
  if constexpr (f == Trig::tan) return std::tan(x);
  if constexpr (f == Trig::atan) return std::atan(x);
  if constexpr (f == Trig::atan2) return std::atan2(x, y);
  if constexpr (f == Trig::asin) return std::asin(x);
  if constexpr (f == Trig::acos) return std::acos(x);
  if constexpr (f == Trig::sincos) {
    double sn, cs;
    sincos(x, &sn, &cs);
    return sn + cs;
  }
}

// Every recorded call of f, in order, with its recorded arguments; returns the
// last result.
template <Trig f>
double replay(const std::vector<Call>& calls) {
  double last = 0;
  for (const Call& c : calls) {
    last = evaluate<f>(c.x, c.y);
    benchmark::DoNotOptimize(last);
  }
  return last;
}

using Evaluate = double (*)(double, double);
using Replay = double (*)(const std::vector<Call>&);

// Both, indexed by Trig.
constexpr Evaluate evaluators[] = {
    evaluate<Trig::sin>,   evaluate<Trig::cos>,  evaluate<Trig::tan>,  evaluate<Trig::atan>,
    evaluate<Trig::atan2>, evaluate<Trig::asin>, evaluate<Trig::acos>, evaluate<Trig::sincos>};
constexpr Replay replays[] = {replay<Trig::sin>,  replay<Trig::cos>,   replay<Trig::tan>,
                              replay<Trig::atan>, replay<Trig::atan2>, replay<Trig::asin>,
                              replay<Trig::acos>, replay<Trig::sincos>};

Replay replay_of(Trig f) {
  return replays[static_cast<int>(f)];
}

// The whole floor once, function by function, as the per-function benchmarks
// replay it.
double replay_floor_once() {
  double sink = 0;
  for (const auto& [name, calls] : by_function)
    if (auto f = floor_functions.find(name); f != floor_functions.end())
      sink += replay_of(f->second)(calls);
  return sink;
}

// For reference beside the floor: the pass's trigonometric calls in its own
// order, each waiting for the result of the one before, as a strictly serial
// computation would. Adding 0 x the previous result leaves the argument as it
// is (up to the sign of a zero) but makes the call wait for the one before.
void BM_floor_chained(benchmark::State& st) {
  for (auto _ : st) {
    double r = 0;
    for (const Call& c : in_order) r = evaluators[static_cast<int>(c.f)](c.x + 0 * r, c.y);
    benchmark::DoNotOptimize(r);
  }
}

// A pass and the floor measured alternately, so that both meet the machine in
// the same state and their ratio holds while its speed drifts. Reports the
// pass's time as the iteration time and the floor beside it.
void BM_pass_and_floor_paired(benchmark::State& st) {
  using clock = std::chrono::steady_clock;
  double pass_ns = 0;
  double floor_ns = 0;
  for (auto _ : st) {
    const double pass = time_one_pass_ns();
    const clock::time_point t1 = clock::now();
    benchmark::DoNotOptimize(replay_floor_once());
    const clock::time_point t2 = clock::now();
    pass_ns += pass;
    floor_ns += std::chrono::duration<double, std::nano>(t2 - t1).count();
    st.SetIterationTime(pass * 1e-9);
  }
  st.counters["floor_ns"] = benchmark::Counter(floor_ns, benchmark::Counter::kAvgIterations);
  st.counters["pass_per_floor"] = floor_ns > 0 ? pass_ns / floor_ns : 0;
}

}  // namespace

bool load_floor_calls(const char* counter) {
  FILE* p = popen(counter, "r");
  if (p == nullptr) return false;
  char name[32];
  char line[256];
  while (std::fgets(line, sizeof line, p) != nullptr) {
    double x = 0, y = 0;
    if (std::sscanf(line, "%31s %la %la", name, &x, &y) < 2) continue;
    const auto f = floor_functions.find(name);
    const Call c{f != floor_functions.end() ? f->second : Trig::sin, x, y};
    by_function[name].push_back(c);
    if (f != floor_functions.end()) in_order.push_back(c);
  }
  return pclose(p) == 0 && !by_function.empty();
}

void register_floor_benchmarks() {
  benchmark::RegisterBenchmark("BM_floor_chained", BM_floor_chained);
  benchmark::RegisterBenchmark("BM_pass_and_floor_paired", BM_pass_and_floor_paired)
      ->UseManualTime();
  for (const auto& [name, calls] : by_function) {
    const auto f = floor_functions.find(name);
    if (f == floor_functions.end()) continue;
    const Replay r = replay_of(f->second);
    const std::vector<Call>* c = &calls;
    benchmark::RegisterBenchmark(("BM_floor_" + name).c_str(), [r, c](benchmark::State& st) {
      for (auto _ : st) benchmark::DoNotOptimize(r(*c));
    });
  }
}

std::vector<RecordedFunction> recorded_functions() {
  std::vector<RecordedFunction> out;
  for (const auto& [name, calls] : by_function)
    out.push_back({name, calls.size(), floor_functions.count(name) > 0});
  return out;
}

}  // namespace velmorand::bench
