#!/usr/bin/env bash
# Takes the screenshots of the screens before a match: the home screen, the two mode menus and
# matchmaking, each in a real window under a virtual display, reached by clicking through it as a
# player would (xdotool). The window shoots itself after a number of frames (--screenshot);
# matchmaking, whose moment depends on how fast the heads arrive, is grabbed from the display
# (ffmpeg's x11grab) once the last head is in. The demo channel has no interstitial ready, so the
# menus and matchmaking show without one over them.
# Usage: tools/screenshots/flow.sh [BUILD_DIR] [WxH] [OUT_DIR]
#        (defaults build/release, 1280x720, docs/screenshots; needs Xvfb, xdotool and ffmpeg)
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

# A fresh save is a new player's, whom no fighter is offered on the way into the first match, so
# matchmaking follows the card's click directly.
# Places on the 1280x720 view: the home screen's menu buttons, a card of each menu (with the team
# card hidden, the competitive menu shows two), the first info button of the leisure menu.
leisure="735 619"
athletics="1005 619"
bomb_card="808 390"

# shoot NAME FRAMES [x y pause]...: a fresh run (its own save) that waits for the home screen,
# clicks each point after its pause in seconds, and saves the window at frame FRAMES. FRAMES
# "grab:TEXT" instead grabs the display once the run has logged TEXT, then ends the run.
shoot() {
    local name=$1 frames=$2
    shift 2
    local grab=""
    if [[ $frames == grab:* ]]; then
        grab=${frames#grab:}
        frames=""
    fi
    local run="$work/$name"
    mkdir -p "$run/data"
    # Signed in today already, so the daily sign-in does not open over the screens.
    python3 tools/screenshots/lib/save.py "$run/data/prefs.json"
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$run/display" 2>/dev/null &
    local xvfb=$!
    for _ in $(seq 1 40); do [ -s "$run/display" ] && break; sleep 0.25; done
    export DISPLAY=":$(head -n 1 "$run/display")"
    local capture=()
    [ -n "$frames" ] && capture=(--screenshot "$out/$name.png" --frames "$frames")
    SDL_AUDIODRIVER=dummy "$build/scrapfur" --data-dir "$run/data" --seed 3 --window "$size" --no-interstitials \
        "${capture[@]}" >"$run/log" 2>&1 &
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
    if [ -n "$grab" ]; then
        for _ in $(seq 1 120); do grep -q -F "$grab" "$run/log" && break; sleep 0.25; done
        ffmpeg -loglevel error -y -f x11grab -draw_mouse 0 -video_size "${width}x${height}" -i "$DISPLAY" -frames:v 1 \
            "$out/$name.png"
        kill "$game" 2>/dev/null || true
    fi
    wait "$game" || [ -n "$grab" ] || { echo "flow.sh: $name failed, see $run/log" >&2; tail -n 20 "$run/log" >&2; }
    kill "$xvfb" 2>/dev/null || true
    echo "$out/$name.png"
}

shoot Home 200
shoot Athletics 300 $athletics 0.5
shoot Leisure 300 $leisure 0.5
# The last head in: the whole roster shows for the second before the match loads.
shoot Match "grab:加载进度:6/ 6" $athletics 0.5 $bomb_card 0.8
