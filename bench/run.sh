#!/bin/sh
# The benchmarks and the whole-process figures. Google Benchmark repeats each
# benchmark five times and reports the mean, median, spread and variation of
# the five; the table after them (bench/main.cpp) is made of the medians.
# Extra arguments go to the benchmark binary, e.g. --benchmark_filter=pass.
set -eu
cd "$(dirname "$0")/.."
BUILD=${BENCH_BUILD:-build-bench}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}

cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DVELMORAND_BENCH=ON -DVELMORAND_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target velmorand_bench velmorand velmorand_trig_count \
  velmorand_paste_cost

# Repetitions of all benchmarks in random order, so that a busy spell of the
# machine falls on ours and the peers' alike and the ratios hold.
"$BUILD/bench/velmorand_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_enable_random_interleaving=true "$@"
echo
bench/process_figures.sh "$BUILD/velmorand"
echo
"$BUILD/bench/velmorand_paste_cost" "$BUILD/velmorand"
