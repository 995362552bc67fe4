#!/usr/bin/env bash
# Takes the screenshots of the bot difficulty and the replays: the settings panel with its
# "电脑难度" row, and the match summary with its "回放" button after a bomb quick match on the
# autopilot (the scoreboard's 继续 clicked as a player would, with xdotool). Each in a fresh window
# under its own virtual display; the window shoots itself after a number of frames.
# Usage: tools/screenshots/replay.sh [BUILD_DIR] [WxH] [OUT_DIR]
#        (defaults build/release, 1280x720, docs/screenshots; needs Xvfb and xdotool)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build/release}")
size=${2:-1280x720}
out=${3:-docs/screenshots}
width=${size%x*}
height=${size#*x}
mkdir -p "$out"
work=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 1 40); do [ -s "$work/display" ] && break; sleep 0.25; done
export DISPLAY=":$(head -n 1 "$work/display")" SDL_AUDIODRIVER=dummy

# The summary: the match ends around frame 1450, the scoreboard's 继续 (640, 645 on the 1280x720
# view) is clicked about 11 s later, the summary is shot once it has settled.
"$build/scrapfur" --data-dir "$work/match" --quick-match Blast --autopilot --seed 11 --no-interstitials \
    --window "$size" --screenshot "$out/Replay.png" --frames 2900 >"$work/match.log" 2>&1 &
game=$!
for _ in $(seq 1 600); do grep -q "Replay written" "$work/match.log" && break; sleep 0.25; done
window=$(xdotool search --sync --name '^Scrapfur$' | head -n 1)
xdotool windowmove "$window" 0 0
sleep 11
xdotool mousemove --window "$window" $((640 * height / 720)) $((645 * height / 720)) click 1
wait "$game" || { echo "replay.sh: the summary shot failed, see $work/match.log" >&2; tail -n 20 "$work/match.log" >&2; }
echo "$out/Replay.png"

# The settings, over a plain backdrop (the test helper of the wallet and settings pictures).
helper="$build/tests/wallet_window_helper"
if [ -x "$helper" ]; then
    "$helper" --size "$size" --show settings --screenshot "$out/Difficulty.png" --frames 90 >"$work/settings.log" 2>&1 ||
        { echo "replay.sh: the settings shot failed" >&2; tail -n 20 "$work/settings.log" >&2; }
    echo "$out/Difficulty.png"
else
    echo "replay.sh: no $helper (a build with the tests); the settings shot is left out" >&2
fi
