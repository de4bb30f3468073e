#!/bin/bash
# Whole-process figures of the program, with public tools only (/usr/bin/time,
# strace, date):
#   start-up to the first prompt: a run whose input is at end of file, which
#     writes the banner and the first prompt and ends at the first read; so the
#     figure is an upper bound (it includes the exit);
#   piped passes per second: one process, 1000 passes through pipes, the first
#     with real answers, the rest taking every default;
#   write calls per pass: strace -f -c over the same 1000 passes;
#   peak memory: the maximum resident set size of both runs;
#   runs from options: a one-pass option run (text) and a year's table
#     (--days=365), each beside --version run the same way, so that what
#     reading the options and computing cost shows above the process's own
#     start and exit;
#   CPU per pass, late over early: runs of 1, 2000 and 20000 passes that keep
#     every default, each five times; the least CPU time (user + system) of
#     each size is kept, since other work on the machine only ever adds to it;
#     a pass of the first 2000 costs (T2000 - T1) / 1999, one of the last
#     18000 (T20000 - T2000) / 18000, so the start-up cancels out. A cost per
#     pass that grows over a run shows as a ratio well above 1.
# Usage: bench/process_figures.sh [path/to/velmorand]
set -euo pipefail

BIN=${1:-build-bench/velmorand}
[ -x "$BIN" ] || { echo "process_figures: no program at $BIN" >&2; exit 1; }
command -v strace >/dev/null || { echo "process_figures: strace is needed (make deps)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "process_figures: /usr/bin/time is needed (make deps)" >&2; exit 1; }

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

PASSES=1000
STARTS=200
REPEATS=5

# The input: the benchmark observation, then default answers; three waits a
# pass, the last one answered N.
{
  printf '2004\n9\n30\n12\n0\n0\nU\n64.57\n40\n0\nN\n75\n0\nW\n-5\nN\ny\ny\ny\n'
  for ((k = 2; k < PASSES; ++k)); do printf '\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\ny\ny\ny\n'; done
  printf '\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\ny\ny\nn\n'
} >"$TMP/input"

# Default passes: sixteen empty answers and the three waits, the last
# do-again wait answered N.
SOAK_SIZES=(1 2000 20000)
for n in "${SOAK_SIZES[@]}"; do
  for ((k = 1; k < n; ++k)); do printf '\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\ny\ny\ny\n'; done >"$TMP/soak_$n"
  printf '\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\ny\ny\nn\n' >>"$TMP/soak_$n"
done

now_ns() { date +%s%N; }

# CPU seconds (user + system) of one run of the program on the input file $1.
cpu_seconds() {
  local TIMEFORMAT='%3U %3S'
  { time "$BIN" <"$1" >/dev/null 2>&1; } 2>&1 | awk '{ print $1 + $2 }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Start-up to the first prompt.
set +e
"$BIN" </dev/null >"$TMP/start.out" 2>/dev/null
set -e
if ! grep -q '? ' "$TMP/start.out"; then
  echo "process_figures: no prompt on a run with input at end of file" >&2
  exit 1
fi
for ((r = 0; r < REPEATS; ++r)); do
  t0=$(now_ns)
  for ((k = 0; k < STARTS; ++k)); do "$BIN" </dev/null >/dev/null 2>&1 || true; done
  t1=$(now_ns)
  echo "$(( (t1 - t0) / STARTS ))"
done | median >"$TMP/start_ns"
# The same loop over an empty program: what process creation itself costs here.
for ((r = 0; r < REPEATS; ++r)); do
  t0=$(now_ns)
  for ((k = 0; k < STARTS; ++k)); do /bin/true </dev/null >/dev/null 2>&1; done
  t1=$(now_ns)
  echo "$(( (t1 - t0) / STARTS ))"
done | median >"$TMP/true_ns"
/usr/bin/time -f '%M' -o "$TMP/start_rss" "$BIN" </dev/null >/dev/null 2>&1 || true
start_rss=$(tail -n 1 "$TMP/start_rss")

# Runs from options against --version: each round runs the three commands
# STARTS times, one after the other, so that a busy spell falls on all three.
one_pass=(--lat=40N --lon=75W --date=2004-09-30)
year=("${one_pass[@]}" --days=365)
if ! "$BIN" "${one_pass[@]}" | grep -q 'SUN MERIDIAN PASSAGE' ||
  [ "$("$BIN" "${year[@]}" | grep -c '^ 200[45]-')" -ne 365 ]; then
  echo "process_figures: the option runs do not give a pass and a year's table" >&2
  exit 1
fi
per_run_ns() {
  local t0 t1 k
  t0=$(now_ns)
  for ((k = 0; k < STARTS; ++k)); do "$BIN" "$@" </dev/null >/dev/null 2>&1; done
  t1=$(now_ns)
  echo "$(( (t1 - t0) / STARTS ))"
}
: >"$TMP/version_runs"; : >"$TMP/one_pass_runs"; : >"$TMP/year_runs"
for ((r = 0; r < REPEATS; ++r)); do
  per_run_ns --version >>"$TMP/version_runs"
  per_run_ns "${one_pass[@]}" >>"$TMP/one_pass_runs"
  per_run_ns "${year[@]}" >>"$TMP/year_runs"
done
version_ns=$(median <"$TMP/version_runs")
one_pass_ns=$(median <"$TMP/one_pass_runs")
year_ns=$(median <"$TMP/year_runs")

# 1000 piped passes in one process.
run_passes() { cat "$TMP/input" | "$BIN" | cat >"$TMP/passes.out"; }
run_passes
done_passes=$(grep -c "PRESS 'Y' TO DO AGAIN" "$TMP/passes.out" || true)
if [ "$done_passes" -ne "$PASSES" ]; then
  echo "process_figures: $done_passes passes completed, $PASSES expected" >&2
  exit 1
fi
for ((r = 0; r < REPEATS; ++r)); do
  t0=$(now_ns)
  run_passes
  t1=$(now_ns)
  echo "$((t1 - t0))"
done | median >"$TMP/passes_ns"
cat "$TMP/input" | /usr/bin/time -v -o "$TMP/passes_time" "$BIN" | cat >/dev/null
passes_rss=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$TMP/passes_time")

# Write calls.
cat "$TMP/input" | strace -f -c -e trace=write -o "$TMP/strace" "$BIN" | cat >/dev/null
writes=$(awk '$NF == "write" { print $4 }' "$TMP/strace")
writes=${writes:-0}
bytes=$(wc -c <"$TMP/passes.out")

# CPU per pass early and late in a long run.
for ((r = 0; r < REPEATS; ++r)); do
  for n in "${SOAK_SIZES[@]}"; do echo "$n $(cpu_seconds "$TMP/soak_$n")"; done
done >"$TMP/soak_cpu"
soak=$(awk '{ if (!($1 in least) || $2 < least[$1]) least[$1] = $2 }
  END { early = (least[2000] - least[1]) / 1999; late = (least[20000] - least[2000]) / 18000
        printf "%.2f %.2f %.3f", early * 1e6, late * 1e6, (early > 0 ? late / early : 0) }' "$TMP/soak_cpu")
read -r soak_early soak_late soak_ratio <<<"$soak"

awk -v s="$(cat "$TMP/start_ns")" -v e="$(cat "$TMP/true_ns")" -v p="$(cat "$TMP/passes_ns")" -v n="$PASSES" \
  -v w="$writes" -v b="$bytes" -v rs="$start_rss" -v rp="$passes_rss" -v bin="$BIN" \
  -v v="$version_ns" -v o="$one_pass_ns" -v y="$year_ns" \
  -v se="$soak_early" -v sl="$soak_late" -v sr="$soak_ratio" 'BEGIN {
  printf "Whole-process figures of %s (times: medians of 5 runs)\n", bin
  printf "  start-up to the first prompt   %8.3f ms (whole run, input at end of file;\n", s / 1e6
  printf "                                          /bin/true run the same way: %.3f ms)\n", e / 1e6
  printf "  piped passes per second        %8.0f (%d passes in %.1f ms)\n", n / (p / 1e9), n, p / 1e6
  printf "  write calls per pass           %8.2f (%d calls, %d bytes)\n", w / n, w, b
  printf "  peak memory                    %8d kB at the first prompt, %d kB after %d passes\n", rs, rp, n
  printf "  --version                      %8.3f ms (whole run)\n", v / 1e6
  printf "  one pass from options          %8.3f ms (%.3f ms above --version;\n", o / 1e6, (o - v) / 1e6
  printf "                                          --lat=40N --lon=75W --date=2004-09-30)\n"
  printf "  a year'"'"'s table from options    %8.3f ms (%.3f ms above --version; --days=365)\n", y / 1e6, (y - v) / 1e6
  printf "  CPU per pass, late over early  %8.3f (%.2f us a pass of the first 2000 of 20000,\n", sr, se
  printf "                                          %.2f us of the last 18000; least of 5 runs)\n", sl
}'
