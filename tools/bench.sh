#!/usr/bin/env bash
# Runs every benchmark program of the release build. The window benchmarks need a display: without
# DISPLAY this starts a virtual one (Xvfb) for the run; without xvfb-run they report that they
# skipped.
set -uo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${SCRAPFUR_BENCH_IN_XVFB:-}" ]; then
  if command -v xvfb-run >/dev/null; then
    exec env SCRAPFUR_BENCH_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
  fi
  echo "No display and no xvfb-run (tools/deps.sh installs it): the window benchmarks will skip"
fi
for b in build/release/bench/bench_*; do
  echo "== $b"
  "$b" --benchmark_min_time=0.2 "$@" || exit 1
done
