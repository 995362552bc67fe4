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
# shellcheck source=tools/screenshots/lib/shoot.sh
source "$(dirname "$0")/lib/shoot.sh"
shoot_init "$@"

# The record button on the 1280x720 view (left edge, a little above the middle).
record="70 290"

# match NAME FRAMES [x y pause]...: a quick team match that clicks each point after its pause in
# seconds (from the window's first frame) and saves the window at frame FRAMES.
match() {
    local name=$1 frames=$2
    shift 2
    shoot_start "$name" --channel Douyin_Lumen_Android --quick-match Team --autopilot \
        --screenshot "$out/$name.png" --frames "$frames"
    shoot_steps "$@"
    shoot_finish "$name"
    echo "$out/$name.png"
}

# shellcheck disable=SC2086
match DouyinRecord 900 $record 8
# shellcheck disable=SC2086
match DouyinShare 960 $record 8 $record 6

helper="$build/tests/short_video_window_helper"
[ -x "$helper" ] || helper="$(dirname "$build")/debug/tests/short_video_window_helper"
if [ -x "$helper" ]; then
    run="$work/sidebar"
    mkdir -p "$run"
    shoot_display "$run"
    SDL_AUDIODRIVER=dummy "$helper" --size "$size" --state reward --screenshot "$out/DouyinSidebar.png" --frames 40 \
        >"$run/log" 2>&1 || { echo "record.sh: the side-bar shot failed, see $run/log" >&2; }
    kill "$shoot_xvfb" 2>/dev/null || true
    echo "$out/DouyinSidebar.png"
else
    echo "record.sh: no short_video_window_helper built; the side-bar shot is skipped" >&2
fi
