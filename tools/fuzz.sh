#!/usr/bin/env bash
# Runs every fuzz target of build/fuzz (make fuzz) for SECONDS each (default 60), FUZZ_JOBS of
# them at a time (default 4), from its seeds and regression inputs in tests/fuzz/<name>/ (with
# the tokens of tests/fuzz/<name>/dictionary, when there is one). New
# inputs that reach new code collect in build/fuzz/work/<name>/corpus for the next run.
# A finding (a crash, a sanitizer report, a hang of 10 s, more than 2 GB) fails the run, and its
# input is copied into tests/fuzz/<name>/regressions: fix the fault, keep the input, and the
# normal tests replay it from then on.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${FUZZ_JOBS:-4}
export SECONDS_PER_TARGET=$seconds
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

run_target() {
  local name=$1 work=build/fuzz/work/$1
  mkdir -p "$work/corpus" "$work/findings"
  rm -f "$work/findings/"*
  local dictionary=()
  [ -f "tests/fuzz/$name/dictionary" ] && dictionary=(-dict="tests/fuzz/$name/dictionary")
  build/fuzz/fuzz_"$name" -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/findings/" "${dictionary[@]}" \
    "$work/corpus" "tests/fuzz/$name/corpus" "tests/fuzz/$name/regressions" >"$work/log" 2>&1
  local status=$?
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$work/log" | grep -o '[0-9]*$')
  if [ "$status" -eq 0 ]; then
    echo "fuzz_$name: ${runs:-0} runs in ${SECONDS_PER_TARGET} s, no finding"
    return 0
  fi
  echo "fuzz_$name: FINDING after ${runs:-?} runs (log: $work/log)"
  grep -E 'ERROR|SUMMARY|runtime error|Assertion|ALARM|fuzz property' "$work/log" | head -5 | sed 's/^/  /'
  for input in "$work/findings/"*; do
    [ -f "$input" ] || continue
    cp "$input" "tests/fuzz/$name/regressions/"
    echo "  input kept as tests/fuzz/$name/regressions/$(basename "$input")"
  done
  return 1
}
export -f run_target

targets=()
for dir in tests/fuzz/*/; do
  name=$(basename "$dir")
  [ -f "$dir/fuzz_$name.cpp" ] || continue
  if [ ! -x "build/fuzz/fuzz_$name" ]; then
    echo "build/fuzz/fuzz_$name is missing: run make fuzz first"
    exit 2
  fi
  targets+=("$name")
done
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_target {}'
status=$?
[ "$status" -eq 0 ] || echo "Fuzzing found faults; see above."
exit "$status"
