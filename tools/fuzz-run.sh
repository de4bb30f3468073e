#!/usr/bin/env bash
# Builds the fuzz target with clang's libFuzzer (address and undefined-behaviour
# sanitizers on), replays the kept regression inputs, then fuzzes for N seconds
# (default 60) starting from a copy of the seed answer scripts. Any crash,
# sanitizer report, timeout, leak or excess memory fails the run; the failing
# input is left under the build folder, in findings/ (build-fuzz/findings/ by
# default), to be added to tests/fuzz/regressions/.
set -euo pipefail

seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELMORAND_FUZZ_BUILD:-$root/build-fuzz}
findings=$build/findings
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORAND_FUZZ=ON -DVELMORAND_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target velmorand_fuzz >/dev/null
fuzzer=$build/tests/fuzz/velmorand_fuzz

rm -rf "$findings"
mkdir -p "$findings/corpus" "$findings/artifacts"
cp "$root"/tests/fuzz/corpus/* "$findings/corpus/"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
options=(-timeout=10 -rss_limit_mb=2048 -max_len=4096 -artifact_prefix="$findings/artifacts/")

regressions=("$root"/tests/fuzz/regressions/*)
if [ -e "${regressions[0]}" ]; then
  if ! "$fuzzer" "${options[@]}" "${regressions[@]}" >"$findings/regressions.log" 2>&1; then
    cat "$findings/regressions.log" >&2
    echo "fuzz: a kept regression input fails again" >&2
    exit 1
  fi
  echo "fuzz: ${#regressions[@]} regression inputs replayed"
fi

status=0
"$fuzzer" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 \
  "$findings/corpus" >"$findings/fuzz.log" 2>&1 || status=$?
if [ "$status" -ne 0 ] || [ -n "$(ls -A "$findings/artifacts")" ]; then
  tail -n 60 "$findings/fuzz.log" >&2
  echo "fuzz: failed (status $status); inputs in $findings/artifacts" >&2
  exit 1
fi
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$findings/fuzz.log")
rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$findings/fuzz.log")
rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$findings/fuzz.log")
echo "fuzz: ${runs:-?} inputs in ${seconds} s (${rate:-?}/s, peak ${rss:-?} MB): no crash, timeout or leak"
