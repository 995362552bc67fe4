#!/bin/bash
# The player's autopilot's win share against the bots at each difficulty, per mode.
# usage: tools/bots/win_share.sh [BINARY] [SEEDS] [JOBS]
# Plays seeds 1..SEEDS of every mode at easy, normal and hard (JOBS runs at a time) and prints a
# Markdown table of the matches the player's side won.
set -euo pipefail
bin=${1:-build/release/scrapfur}
seeds=${2:-100}
jobs=${3:-8}
modes=(Single Team Blast OuterSpace CaptureFlag Grenades Biochemical)
levels=(easy normal hard)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for m in "${modes[@]}"; do
    for d in "${levels[@]}"; do
        echo "$m $d"
    done
done | xargs -P "$jobs" -n 2 sh -c \
    '"$0" --headless --match "$1" --difficulty "$2" --seed 1 --matches '"$seeds"' 2>/dev/null |
         grep -v summary > "'"$out"'/$1-$2.jsonl"' "$bin"

echo "| Mode | easy | normal | hard |"
echo "|---|---|---|---|"
for m in "${modes[@]}"; do
    row="| $m |"
    for d in "${levels[@]}"; do
        won=$(grep -c '"isWin":true' "$out/$m-$d.jsonl" || true)
        row="$row $won / $seeds |"
    done
    echo "$row"
done
