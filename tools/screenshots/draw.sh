#!/usr/bin/env bash
# Takes the screenshots of the lucky wheel, the seven-day sign-in and the activities, each in a
# real window under a virtual display over a save written for the shot, opened by clicking the
# home screen's button as a player would (xdotool); the sign-in opens by itself on the first
# start of a day. The window shoots itself after a number of frames (--screenshot).
# Usage: tools/screenshots/draw.sh [BUILD_DIR] [WxH] [OUT_DIR]
#        (defaults build/release, 1280x720, docs/screenshots; needs Xvfb, xdotool and python3)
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

# Places on the 1280x720 view: the home screen's buttons.
draw_btn="85 569"
activity_btn="85 317"

# shoot NAME FRAMES SAVE [x y pause]...: a fresh run over the given save (pairs for
# lib/save.py; "TODAY" is today's day number as the game stores it) that waits for the home
# screen, clicks each point after its pause in seconds, and saves the window at frame FRAMES.
shoot() {
    local name=$1 frames=$2 save=$3
    shift 3
    local run="$work/$name"
    mkdir -p "$run/data"
    python3 tools/screenshots/lib/save.py "$run/data/prefs.json" "$save"
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$run/display" 2>/dev/null &
    local xvfb=$!
    for _ in $(seq 1 40); do [ -s "$run/display" ] && break; sleep 0.25; done
    export DISPLAY=":$(head -n 1 "$run/display")"
    SDL_AUDIODRIVER=dummy "$build/scrapfur" --data-dir "$run/data" --seed 3 --window "$size" --no-interstitials \
        --screenshot "$out/$name.png" --frames "$frames" >"$run/log" 2>&1 &
    local game=$!
    for _ in $(seq 1 240); do grep -q "首场景加载完成" "$run/log" && break; sleep 0.25; done
    local window
    window=$(xdotool search --sync --name '^Scrapfur$' | head -n 1)
    xdotool windowmove "$window" 0 0
    while [ $# -ge 3 ]; do
        sleep "$3"
        # The view fills the window at 16:9: a point of the 1280x720 view scales with the height.
        xdotool mousemove --window "$window" $(($1 * height / 720)) $(($2 * height / 720)) click 1
        shift 3
    done
    wait "$game" || { echo "draw.sh: $name failed, see $run/log" >&2; tail -n 20 "$run/log" >&2; }
    kill "$xvfb" 2>/dev/null || true
    echo "$out/$name.png"
}

# The wheel of a player who has used the free draw: the draw button carries the video icon.
shoot Draw 300 "signInTimes=3 lastSignInDay=TODAY saveSignAward=[0,1,2] canFreeDraw=0 coin=2600 diamond=120" \
    $draw_btn 1
# The fifth day: three gifts collected, two glowing, two locked; it opens by itself.
shoot SevenSignIn 300 "signInTimes=4 lastSignInDay=TODAY-1 saveSignAward=[0,1,2] coin=3500 diamond=200"
# Goals reached, under way and collected.
shoot Activity 300 "signInTimes=2 lastSignInDay=TODAY saveSignAward=[0,1] coin=800 \
activityCompleteCountList=[50,3,5,124,15] saveCompletedActivity=[false,false,true,false,false]" $activity_btn 1
