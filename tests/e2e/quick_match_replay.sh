#!/usr/bin/env bash
# A match in the window and its replay: a bomb quick match played on the autopilot records its
# replay into the save's replays/ folder; `--replay` on that file, in a fresh run over another
# save, must end on the same line on the same frame and say it played as recorded.
# Usage: tests/e2e/quick_match_replay.sh SCRAPFUR [OUT_DIR]   (needs Xvfb)
set -euo pipefail

bin=$(realpath "$1")
out=${2:-$(mktemp -d)}
mkdir -p "$out"
rm -rf "$out/played" "$out/replayed"

fail() {
    echo "quick_match_replay: $*" >&2
    for log in "$out"/*.log; do
        echo "--- last lines of $log" >&2
        tail -n 15 "$log" >&2 || true
    done
    exit 1
}

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$out/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 1 40); do
    [ -s "$out/display" ] && break
    sleep 0.25
done
[ -s "$out/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$out/display")" SDL_AUDIODRIVER=dummy
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

# run NAME PATTERN ARGS...: starts the game, waits (at most 150 s) for PATTERN in its log, stops it.
run() {
    local name=$1 pattern=$2
    shift 2
    "$bin" --data-dir "$out/$name" "$@" >"$out/$name.log" 2>&1 &
    game_pid=$!
    for _ in $(seq 1 600); do
        grep -q "$pattern" "$out/$name.log" && break
        kill -0 "$game_pid" 2>/dev/null || fail "$name: the game stopped"
        sleep 0.25
    done
    grep -q "$pattern" "$out/$name.log" || fail "$name: no \"$pattern\" in time"
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
}

run played "Replay written" --quick-match Blast --autopilot --seed 11
file=$(ls "$out"/played/replays/*-Blast.json 2>/dev/null | head -n 1)
[ -n "$file" ] || fail "no replay in $out/played/replays"
played=$(grep -o "Match end: .*" "$out/played.log" | head -n 1)

run replayed "Replay: \(played\|ended\)" --replay "$file"
replayed=$(grep -o "Replay Match end: .*" "$out/replayed.log" | head -n 1 | sed 's/^Replay //')
[ "$played" = "$replayed" ] || fail "the replay ended \"$replayed\", the match \"$played\""
grep -q "Replay: played as recorded" "$out/replayed.log" || fail "the replay did not say it played as recorded"

# A file cut short is refused before any window opens.
head -c 200 "$file" >"$out/cut.json"
set +e
"$bin" --data-dir "$out/refused" --replay "$out/cut.json" >"$out/refused.log" 2>&1
code=$?
set -e
[ "$code" = 2 ] || fail "a cut replay exited with $code, not 2"
grep -q "refused: not a replay file" "$out/refused.log" || fail "a cut replay was not refused with its reason"
echo "quick_match_replay: $played, replayed the same"
