#!/usr/bin/env bash
# Plays MATCHES matches (default 1000) of every mode in the sanitizer build (build/asan/scrapfur,
# AddressSanitizer and UndefinedBehaviorSanitizer), in runs of SOAK_CHUNK seeds spread over
# SOAK_JOBS processes (default: the cores). Fails on any sanitizer report, a crash, or a match
# that left no report line.
set -uo pipefail
cd "$(dirname "$0")/.."
matches=${1:-1000}
jobs=${SOAK_JOBS:-$(nproc)}
chunk=${SOAK_CHUNK:-10}
program=build/asan/scrapfur
work=build/asan/soak
modes=(Single Team Blast OuterSpace CaptureFlag Grenades Biochemical)
if [ ! -x "$program" ]; then
  echo "$program is missing: run make soak (or make test-asan) first"
  exit 2
fi
rm -rf "$work"
mkdir -p "$work"
export PROGRAM=$program WORK=$work
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

play() {
  local mode=$1 seed=$2 count=$3 out=$WORK/$1-$2
  "$PROGRAM" --headless --match "$mode" --seed "$seed" --matches "$count" --report json >"$out.jsonl" 2>"$out.err"
  echo $? >"$out.status"
}
export -f play

start=$(date +%s)
for mode in "${modes[@]}"; do
  for ((seed = 1; seed <= matches; seed += chunk)); do
    count=$((matches - seed + 1 < chunk ? matches - seed + 1 : chunk))
    echo "$mode $seed $count"
  done
done | xargs -P "$jobs" -L 1 bash -c 'play "$@"' _

failed=0
for mode in "${modes[@]}"; do
  played=0 timeouts=0 reports=0 crashes=0
  for status in "$work/$mode"-*.status; do
    run=${status%.status}
    played=$((played + $(grep -vc '"summary"' "$run.jsonl")))
    timeouts=$((timeouts + $(grep -c '"endReason":"timeout"' "$run.jsonl")))
    found=$(grep -cE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$run.err")
    reports=$((reports + found))
    if [ "$(cat "$status")" != 0 ] || [ "$found" != 0 ]; then
      crashes=$((crashes + 1))
      echo "  $mode seeds from ${run##*-}: exit $(cat "$status"), see $run.err"
    fi
  done
  echo "$mode: $played of $matches matches, $timeouts timed out, $reports sanitizer reports, $crashes failed runs"
  [ "$played" -eq "$matches" ] && [ "$reports" -eq 0 ] && [ "$crashes" -eq 0 ] || failed=1
done
echo "soak: $(( $(date +%s) - start )) s over $jobs processes"
exit "$failed"
