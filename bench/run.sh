#!/bin/sh
# The benchmarks (medians of five repetitions) and the whole-process figures.
# Extra arguments go to the benchmark binary, e.g. --benchmark_filter=pass.
set -eu
cd "$(dirname "$0")/.."
BUILD=${BENCH_BUILD:-build-bench}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}

cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DVELMORAND_BENCH=ON -DVELMORAND_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target velmorand_bench velmorand velmorand_trig_count

"$BUILD/bench/velmorand_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
echo
bench/process_figures.sh "$BUILD/velmorand"
