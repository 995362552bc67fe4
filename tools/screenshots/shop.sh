#!/usr/bin/env bash
# Takes the shop's screenshots: its gun page (a diamond gun selected, so its price shows) and its
# fighter page, each in a real window under a virtual display, opened from the home screen's
# buttons as a player would (xdotool). The save is prepared with some coins, diamonds, guns and
# fighters so that the list shows owned, carried and locked items side by side.
# Usage: tools/screenshots/shop.sh [BUILD_DIR] [WxH] [OUT_DIR]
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

# Places on the 1280x720 view: the home screen's gun and fighter buttons, the second item of the
# list's second row.
weapons="226 625"
roles="354 625"
item="256 324"

# Signed in today, with some coins and diamonds, three guns and three fighters.
save='coin=2600 diamond=480 currentSelectWeaponID=3 currentSelectRoleID=2
saveWeaponTables=[{"weaponID":1,"lv":2},{"weaponID":3,"lv":3},{"weaponID":2,"lv":5}]
saveRoleTableList=[{"id":1,"star":1},{"id":2,"star":2},{"id":10,"star":0}]'

# shoot NAME FRAMES [x y pause]...: a fresh run over the prepared save that waits for the home
# screen, clicks each point after its pause in seconds, and saves the window at frame FRAMES.
shoot() {
    local name=$1 frames=$2
    shift 2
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
    wait "$game" || { echo "shop.sh: $name failed, see $run/log" >&2; tail -n 20 "$run/log" >&2; }
    kill "$xvfb" 2>/dev/null || true
    echo "$out/$name.png"
}

# shellcheck disable=SC2086
shoot Shop-Weapons 360 $weapons 0.5 $item 2
# shellcheck disable=SC2086
shoot Shop-Roles 380 $roles 0.5
