#!/usr/bin/env bash
# The whole suite again, with the program and the tests built with
# AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer. The first
# report stops the process that made it with status 86, which no test takes
# for one of the program's own. AddressSanitizer's reports are also kept in
# log files, so that one made by the program under a test that did not look
# at its status still fails the run.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELMORAND_SANITIZE_BUILD:-$root/build-asan}
jobs=$(nproc 2>/dev/null || echo 2)
reports=$build/sanitizer-reports

# GCC's -fsanitize=undefined leaves out out-of-range conversions of doubles to
# integers; they are asked for separately.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORAND_SANITIZE=ON \
  -DVELMORAND_TESTS=ON -DCMAKE_CXX_FLAGS=-fsanitize=float-cast-overflow >/dev/null
if ! cmake --build "$build" -j "$jobs" >"$build/build.log" 2>&1; then
  tail -n 40 "$build/build.log" >&2
  echo "sanitizers: the build failed (log in $build/build.log)" >&2
  exit 1
fi

rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:exitcode=86:log_path=$reports/asan
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:exitcode=86
# The random scripts and the soak run fewer times: everything is several times
# slower here.
export VELMORAND_RELIABILITY_SCALE=${VELMORAND_RELIABILITY_SCALE:-0.1}

status=0
(cd "$build" && ctest --output-on-failure -j "$jobs") || status=$?
if [ -n "$(ls -A "$reports")" ]; then
  cat "$reports"/* >&2
  echo "sanitizers: $(ls "$reports" | wc -l) report(s), kept in $reports" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "sanitizers: the suite failed" >&2
  exit "$status"
fi
echo "sanitizers: the whole suite passed with no report"
