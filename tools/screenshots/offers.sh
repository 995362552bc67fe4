#!/usr/bin/env bash
# Takes the screenshots of the video offers and the hidden fighter's offer, each in a real window
# under a virtual display, reached by clicking through it as a player would (xdotool) over a
# save prepared for it: the gold gun and the limited fighters from the home screen, the fighter
# offered on the way into a match (a player past the first match), and the hidden fighter's offer
# opened by the last of the six gems (five already held; the sixth is the wallet's coin chest's).
# Usage: tools/screenshots/offers.sh [BUILD_DIR] [WxH] [OUT_DIR]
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

# Places on the 1280x720 view: the home screen's gold gun, limited fighters, coin chest and
# leisure menu; the capture-the-flag card; the gem on the wallet's coin chest.
gold_gun="1195 205"
limited="1195 330"
coin_box="1088 70"
leisure="735 619"
flag_card="497 390"
coin_gem="702 350"

# shoot NAME FRAMES SAVE [x y pause]...: a fresh run over the given save (pairs for lib/save.py,
# signed in today) that waits for the home screen, clicks each point after its pause in seconds,
# and saves the window at frame FRAMES.
shoot() {
    local name=$1 frames=$2 save=$3
    shift 3
    local run="$work/$name"
    python3 tools/screenshots/lib/save.py "$run/data/prefs.json" "$save"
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
    wait "$game" || { echo "offers.sh: $name failed, see $run/log" >&2; tail -n 20 "$run/log" >&2; }
    kill "$xvfb" 2>/dev/null || true
    echo "$out/$name.png"
}

# shellcheck disable=SC2086
shoot GoldWeapon 260 "" $gold_gun 1.0
# shellcheck disable=SC2086
shoot LimitedRole 260 "" $limited 1.0
# shellcheck disable=SC2086
shoot RecommendRole 330 "isNewUser=0" $leisure 1.0 $flag_card 0.8
# shellcheck disable=SC2086
shoot HiddenRole 360 'saveHideRoleTable={"gemList":[0,1,2,4,5],"canUnlockList":[]}' $coin_box 1.0 $coin_gem 0.8
