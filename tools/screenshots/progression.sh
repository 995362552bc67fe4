#!/usr/bin/env bash
# Takes the screenshots of the progression panels opened from the home screen: the talent tree,
# the rank strip, the wallet (from the player card's coin counter) and the settings (the card's
# gear), each in a real window under a virtual display, reached by clicking as a player would
# (xdotool). The window shoots itself after a number of frames (--screenshot).
# Usage: tools/screenshots/progression.sh [BUILD_DIR] [WxH] [OUT_DIR]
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
trap 'rm -rf "$work"' EXIT

# Places on the 1280x720 view: the home screen's talent and rank buttons, the card's coin
# counter and gear.
talents="1196 440"
ranks="85 443"
coins="410 41"
gear="538 44"

# shoot NAME FRAMES [x y pause]...: a fresh run (its own save) that waits for the home screen,
# clicks each point after its pause in seconds, and saves the window at frame FRAMES.
shoot() {
    local name=$1 frames=$2
    shift 2
    local run="$work/$name"
    # Signed in today already, so the daily sign-in does not open over the screens.
    python3 tools/screenshots/lib/save.py "$run/data/prefs.json"
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$run/display" 2>/dev/null &
    local xvfb=$!
    for _ in $(seq 1 40); do [ -s "$run/display" ] && break; sleep 0.25; done
    export DISPLAY=":$(head -n 1 "$run/display")"
    SDL_AUDIODRIVER=dummy "$build/scrapfur" --data-dir "$run/data" --seed 3 --window "$size" --no-interstitials \
        --screenshot "$out/$name.png" --frames "$frames" >"$run/log" 2>&1 &
    local game=$!
    for _ in $(seq 1 120); do grep -q "首场景加载完成" "$run/log" && break; sleep 0.25; done
    local window
    window=$(xdotool search --sync --name '^Scrapfur$' | head -n 1)
    xdotool windowmove "$window" 0 0
    while [ $# -ge 3 ]; do
        sleep "$3"
        # The view fills the window at 16:9: a point of the 1280x720 view scales with the height.
        xdotool mousemove --window "$window" $(($1 * height / 720)) $(($2 * height / 720)) click 1
        shift 3
    done
    wait "$game" || { echo "progression.sh: $name failed, see $run/log" >&2; tail -n 20 "$run/log" >&2; }
    kill "$xvfb" 2>/dev/null || true
    echo "$out/$name.png"
}

shoot Intensify 300 $talents 0.5
shoot Rank 300 $ranks 0.5
shoot CoinAndDiamond 300 $coins 0.5
shoot Setting 300 $gear 0.5
