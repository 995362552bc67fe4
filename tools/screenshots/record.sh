#!/usr/bin/env bash
# Takes the screenshots of the short-video platform's panels: the record button over a real match
# while it records (DouyinRecord.png), its share dialog once recording stops (DouyinShare.png), and
# the side-bar offer (DouyinSidebar.png, from the test helper: the desktop has no side bar). Each
# match shot is a fresh window under a virtual display on the short-video channel, the player on
# the autopilot; the record button is clicked as a player would (xdotool) and the window shoots
# itself after a number of frames (--screenshot).
# Usage: tools/screenshots/record.sh [BUILD_DIR] [WxH] [OUT_DIR]
#        (defaults build/release, 1280x720, docs/screenshots; needs Xvfb and xdotool; the side-bar
#        shot needs the debug build's tests/short_video_window_helper, or BUILD_DIR's own)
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

# The record button on the 1280x720 view (left edge, a little above the middle).
record="70 290"

# display DIR: starts a fresh Xvfb and exports its DISPLAY; XVFB holds its process.
display() {
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$1/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 1 40); do [ -s "$1/display" ] && break; sleep 0.25; done
    export DISPLAY=":$(head -n 1 "$1/display")"
}

# shoot NAME FRAMES [x y pause]...: a quick team match that clicks each point after its pause in
# seconds (from the window's first frame) and saves the window at frame FRAMES.
shoot() {
    local name=$1 frames=$2
    shift 2
    local run="$work/$name"
    mkdir -p "$run"
    display "$run"
    SDL_AUDIODRIVER=dummy "$build/scrapfur" --data-dir "$run/data" --seed 3 --window "$size" --no-interstitials \
        --channel Douyin_Lumen_Android --quick-match Team --autopilot \
        --screenshot "$out/$name.png" --frames "$frames" >"$run/log" 2>&1 &
    local game=$!
    local window
    window=$(xdotool search --sync --name '^Scrapfur$' | head -n 1)
    xdotool windowmove "$window" 0 0
    while [ $# -ge 3 ]; do
        sleep "$3"
        # The view fills the window at 16:9: a point of the 1280x720 view scales with the height.
        xdotool mousemove --window "$window" $(($1 * height / 720)) $(($2 * height / 720)) click 1
        shift 3
    done
    wait "$game" || { echo "record.sh: $name failed, see $run/log" >&2; tail -n 20 "$run/log" >&2; }
    kill "$xvfb" 2>/dev/null || true
    echo "$out/$name.png"
}

shoot DouyinRecord 900 $record 8
shoot DouyinShare 960 $record 8 $record 6

helper="$build/tests/short_video_window_helper"
[ -x "$helper" ] || helper="$(dirname "$build")/debug/tests/short_video_window_helper"
if [ -x "$helper" ]; then
    run="$work/sidebar"
    mkdir -p "$run"
    display "$run"
    SDL_AUDIODRIVER=dummy "$helper" --size "$size" --state reward --screenshot "$out/DouyinSidebar.png" --frames 40 \
        >"$run/log" 2>&1 || { echo "record.sh: the side-bar shot failed, see $run/log" >&2; }
    kill "$xvfb" 2>/dev/null || true
    echo "$out/DouyinSidebar.png"
else
    echo "record.sh: no short_video_window_helper built; the side-bar shot is skipped" >&2
fi
