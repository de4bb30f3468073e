#!/usr/bin/env bash
# Builds the two fuzz targets with clang's libFuzzer (address and
# undefined-behaviour sanitizers on), replays each one's kept regression
# inputs, then fuzzes each for N seconds (default 60): the dialog from a copy
# of the seed answer scripts (tests/fuzz/corpus), the command line from a copy
# of the seed command lines (tests/fuzz/options-corpus, arguments split at NUL
# bytes) with the option names as a dictionary. Any crash, sanitizer report,
# broken invariant, timeout, leak or excess memory fails the run; the failing
# input is left under the build folder, in findings/ (build-fuzz/findings/ by
# default), to be added to tests/fuzz/regressions/ or
# tests/fuzz/options-regressions/.
set -euo pipefail

seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELMORAND_FUZZ_BUILD:-$root/build-fuzz}
findings=$build/findings
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORAND_FUZZ=ON -DVELMORAND_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target velmorand_fuzz velmorand_options_fuzz >/dev/null

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
rm -rf "$findings"

# fuzz NAME FUZZER CORPUS REGRESSIONS [OPTION...]: replays REGRESSIONS, then
# fuzzes from a copy of CORPUS for $seconds seconds; the figures on one line.
fuzz() {
  local name=$1 fuzzer=$2 corpus=$3 kept=$4
  shift 4
  local dir=$findings/$name
  mkdir -p "$dir/corpus" "$dir/artifacts"
  cp "$corpus"/* "$dir/corpus/"
  local options=(-timeout=10 -rss_limit_mb=2048 -artifact_prefix="$dir/artifacts/" "$@")

  local regressions=("$kept"/*)
  if [ -e "${regressions[0]}" ]; then
    if ! "$fuzzer" "${options[@]}" "${regressions[@]}" >"$dir/regressions.log" 2>&1; then
      cat "$dir/regressions.log" >&2
      echo "fuzz ($name): a kept regression input fails again" >&2
      exit 1
    fi
    echo "fuzz ($name): ${#regressions[@]} regression inputs replayed"
  fi

  local status=0
  "$fuzzer" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 \
    "$dir/corpus" >"$dir/fuzz.log" 2>&1 || status=$?
  if [ "$status" -ne 0 ] || [ -n "$(ls -A "$dir/artifacts")" ]; then
    tail -n 60 "$dir/fuzz.log" >&2
    echo "fuzz ($name): failed (status $status); inputs in $dir/artifacts" >&2
    exit 1
  fi
  local runs rate rss cov
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/fuzz.log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$dir/fuzz.log")
  rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$dir/fuzz.log")
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$dir/fuzz.log" | tail -n 1 || true)
  echo "fuzz ($name): ${runs:-?} inputs in ${seconds} s (${rate:-?}/s, ${cov:-cov: ?}," \
    "corpus $(ls "$dir/corpus" | wc -l) inputs, peak ${rss:-?} MB): no crash, timeout or leak"
}

fuzz dialog "$build/tests/fuzz/velmorand_fuzz" "$root/tests/fuzz/corpus" \
  "$root/tests/fuzz/regressions" -max_len=4096
fuzz command-line "$build/tests/fuzz/velmorand_options_fuzz" "$root/tests/fuzz/options-corpus" \
  "$root/tests/fuzz/options-regressions" -max_len=1024 -dict="$root/tests/fuzz/options.dict"
