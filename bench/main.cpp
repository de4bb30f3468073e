// Runs the benchmarks of ours.cpp, peers.cpp and floor.cpp, then prints each
// figure beside its peers with their ratios, and the pass against the floor.
// Figures are the medians Google Benchmark reports over repetitions
// (bench/run.sh asks for five); a benchmark run once reports its one run.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "floor.hpp"
#include "ring.hpp"

namespace {

using velmorand::bench::RecordedFunction;

// The console reporter, keeping each benchmark's median real time (ns) and its
// median counters.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;

  // The base class still prints its console table; the override then keeps the figures that
  // print_table looks up later. Of the aggregates only the median is kept. Plain runs are kept
  // too, so a benchmark without repetitions still has a figure.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (r.run_type == Run::RT_Aggregate && !median) continue;
      // function_name leaves out suffixes such as /manual_time, which Google Benchmark adds to the
      // full name under UseManualTime, so BM_pass_and_floor_paired is found by its bare name.
      // Variants of one function that differ only in their arguments would share an entry.
      const std::string name = r.run_name.function_name;
      // A median replaces the runs it was made from; a single run stands alone.
      if (!median && medians_.count(name)) continue;
      Figures& f = (median ? medians_ : singles_)[name];
      // The adjusted time is per iteration in the run's own unit; dividing by the units per second
      // and multiplying by 1e9 gives ns, so 2.5 us becomes 2.5 * 1e9 / 1e6 = 2500.
      f.ns = r.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(r.time_unit);
      for (const auto& [key, c] : r.counters) f.counters[key] = c.value;
    }
  }

  // Median real time per iteration in ns, or -1 when not run.
  double ns(const std::string& name) const { return find(name) ? find(name)->ns : -1; }

  // Median of a counter, or -1 when not run.
  double counter(const std::string& name, const std::string& key) const {
    const Figures* f = find(name);
    if (f == nullptr) return -1;
    auto c = f->counters.find(key);
    return c == f->counters.end() ? -1 : c->second;
  }

 private:
  struct Figures {
    double ns = -1;
    std::map<std::string, double> counters;
  };
  // A median wins over a plain run whatever order they arrived in; nullptr means that neither
  // exists, which ns() and counter() turn into -1.
  const Figures* find(const std::string& name) const {
    if (auto m = medians_.find(name); m != medians_.end()) return &m->second;
    if (auto s = singles_.find(name); s != singles_.end()) return &s->second;
    return nullptr;
  }
  std::map<std::string, Figures> medians_, singles_;
};

// A negative time marks a benchmark that was not run. From 1e5 ns up the figure switches to
// microseconds: 99999 prints as 99999.0 ns, 123456 as 123.5 us.
std::string figure(double ns) {
  char buf[32];
  if (ns < 0) return "n/a";
  std::snprintf(buf, sizeof buf, ns >= 1e5 ? "%.1f us" : "%.1f ns", ns >= 1e5 ? ns / 1e3 : ns);
  return buf;
}

// A peer of zero or less gives n/a, which covers both the -1 of a benchmark not run and a division
// by zero; 150 against 200 gives 0.750.
std::string ratio(double ours, double peer) {
  char buf[32];
  if (ours < 0 || peer <= 0) return "n/a";
  std::snprintf(buf, sizeof buf, "%.3f", ours / peer);
  return buf;
}

// Reads the reporter after the run, so benchmarks left out by a filter show as n/a. The goals are
// printed text: nothing here compares a ratio with them.
void print_table(const MedianReporter& r) {
  auto row = [&r](const char* what, const char* ours, const char* erfa, const char* nova) {
    // A null peer name means no counterpart is timed for that library; the -1 turns both its time
    // and its ratio into n/a.
    const double o = r.ns(ours), e = erfa ? r.ns(erfa) : -1, n = nova ? r.ns(nova) : -1;
    std::printf("%-34s %12s %12s %9s %12s %9s\n", what, figure(o).c_str(), figure(e).c_str(),
                ratio(o, e).c_str(), figure(n).c_str(), ratio(o, n).c_str());
  };
  std::printf("\nMedian real time per call; ratio = ours / peer (below 1: ours is faster)\n");
  std::printf("%-34s %12s %12s %9s %12s %9s\n", "work", "ours", "ERFA", "ratio", "libnova",
              "ratio");
  row("nutation", "BM_compute_nutation", "BM_erfa_nut80", "BM_nova_get_nutation");
  row("apparent sidereal time", "BM_apparent_sidereal_time_at", "BM_erfa_gst94",
      "BM_nova_apparent_sidereal_time");
  row("Sun's apparent place of date", "BM_sun_apparent_place", "BM_erfa_sun_apparent_place",
      "BM_nova_solar_equ_coords");
  row("  solar_position_series alone", "BM_solar_position_series", nullptr, nullptr);
  row("events (8) / rst at 4 horizons", "BM_event_search", nullptr, "BM_nova_rst_four_horizons");
  row("day's events, observer's method", "BM_day_events_observer", nullptr, nullptr);
  row("day's events, screens' method", "BM_day_events_screens", nullptr, nullptr);
  row("whole pass / libnova equivalent", "BM_whole_pass", nullptr, "BM_nova_pass_equivalent");
  row("text of the three screens", "BM_three_screens", nullptr, nullptr);
  row("reading a one-pass command line", "BM_one_pass_arguments", nullptr, nullptr);

  // Both benchmarks step through the same 64 seeded days, so the ratio compares the methods and
  // not their inputs.
  std::printf("day's events: observer's method / screens' method = %s (goal: at most 2)\n",
              ratio(r.ns("BM_day_events_observer"), r.ns("BM_day_events_screens")).c_str());

  std::printf("\nTables from options against the same number of passes' computation alone\n");
  auto table_row = [&r](const char* what, const char* table, const char* passes) {
    std::printf("%-34s %12s %12s %9s (goal: at most 1.3)\n", what, figure(r.ns(table)).c_str(),
                figure(r.ns(passes)).c_str(), ratio(r.ns(table), r.ns(passes)).c_str());
  };
  table_row("a year's table, text", "BM_year_table_text", "BM_year_passes");
  table_row("a year's table, JSON", "BM_year_table_json", "BM_year_passes");
  table_row("a century's CSV (36525 days)", "BM_century_csv", "BM_century_passes");

  std::printf("\nArithmetic floor: the trigonometric calls of one pass, replayed\n");
  std::printf("%-10s %8s %14s %14s\n", "function", "calls", "per call", "all calls");
  double floor_ns = 0;
  bool complete = true;
  const std::vector<RecordedFunction> functions = velmorand::bench::recorded_functions();
  for (const RecordedFunction& f : functions) {
    if (!f.in_floor) continue;
    const double t = r.ns("BM_floor_" + f.name);
    if (t < 0) complete = false;
    floor_ns += t < 0 ? 0 : t;
    char per[32];
    // t covers one replay of all the recorded calls, so 5000 ns over 200 calls prints 25.00 ns.
    // calls is at least 1, since a name enters the record with its first call.
    std::snprintf(per, sizeof per, "%.2f ns", t / f.calls);
    std::printf("%-10s %8zu %14s %14s\n", f.name.c_str(), f.calls, t < 0 ? "n/a" : per,
                figure(t).c_str());
  }
  // With one function's time missing, the sum would be too small and pass / floor too large, so
  // the whole floor becomes n/a.
  if (!complete) floor_ns = -1;
  std::printf("%-10s %8s %14s %14s\n", "floor", "", "", figure(floor_ns).c_str());
  for (const RecordedFunction& f : functions)
    if (!f.in_floor)
      std::printf("  (not in the floor: %zu calls of %s)\n", f.calls, f.name.c_str());
  std::printf("(the same calls in the pass's order, each waiting for the one before: %s)\n",
              figure(r.ns("BM_floor_chained")).c_str());
  const double pass = r.ns("BM_whole_pass");
  std::printf("\nwhole pass %s, floor %s: pass / floor = %s (goal: at most 1.6)\n",
              figure(pass).c_str(), figure(floor_ns).c_str(), ratio(pass, floor_ns).c_str());
  const char* paired = "BM_pass_and_floor_paired";
  // The benchmark forms this ratio from the totals of each run. Over repetitions its median need
  // not equal the quotient of the two medians printed beside it. A value of -1 (not run) or 0 (no
  // floor time) leaves the text at n/a.
  const double paired_ratio = r.counter(paired, "pass_per_floor");
  char paired_text[32] = "n/a";
  if (paired_ratio > 0) std::snprintf(paired_text, sizeof paired_text, "%.3f", paired_ratio);
  std::printf("measured alternately, pass %s and floor %s: pass / floor = %s\n",
              figure(r.ns(paired)).c_str(), figure(r.counter(paired, "floor_ns")).c_str(),
              paired_text);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Loading comes before registering: register_floor_benchmarks makes one benchmark per recorded
  // floor function and keeps pointers into the record.
  if (!velmorand::bench::load_floor_calls(VELMORAND_TRIG_COUNT)) {
    std::fprintf(stderr, "velmorand_bench: no call record from %s\n", VELMORAND_TRIG_COUNT);
    return 1;
  }
  velmorand::bench::register_floor_benchmarks();
  velmorand::bench::ring();  // the observation's states made before any timing
  MedianReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::fflush(stdout);
  print_table(reporter);
  benchmark::Shutdown();
  return 0;
}
