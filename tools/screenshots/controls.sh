#!/usr/bin/env bash
# Takes the screenshots of the desktop controls: the settings' controls page (reached from the
# player card's gear and the settings' "操作设置" button), a team match with the mouse aim (the
# pointer above the fighter, the right button held to fire) and the colour-blind team look beside
# the normal one (the same match, composed side by side with ffmpeg). Each run is a real
# window under its own virtual display with its own save; the options are put in that save first.
# Usage: tools/screenshots/controls.sh [BUILD_DIR] [WxH] [OUT_DIR]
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

# Places on the 1280x720 view: the card's gear, then the settings' controls button.
gear="538 44"
controls="441 144"

# shoot NAME FRAMES INTS ARGS -- [STEP]...: a fresh run whose save holds the integer options INTS
# (JSON members, may be empty), started with ARGS; each STEP is "x y pause" (a click),
# "move x y pause" (the pointer only), "hold x y pause" (the right button goes down there) or
# "key NAME pause" (a key press).
shoot() {
    local name=$1 frames=$2 ints=$3
    shift 3
    local args=()
    while [ "$1" != "--" ]; do args+=("$1"); shift; done
    shift
    local run="$work/$name"
    mkdir -p "$run/data"
    printf '{"format":1,"ints":{%s}}\n' "$ints" >"$run/data/prefs.json"
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$run/display" 2>/dev/null &
    local xvfb=$!
    for _ in $(seq 1 40); do [ -s "$run/display" ] && break; sleep 0.25; done
    export DISPLAY=":$(head -n 1 "$run/display")"
    SDL_AUDIODRIVER=dummy "$build/scrapfur" --data-dir "$run/data" --seed 3 --window "$size" --no-interstitials \
        "${args[@]}" --screenshot "$run/shot.png" --frames "$frames" >"$run/log" 2>&1 &
    local game=$!
    for _ in $(seq 1 120); do grep -q "首场景加载完成\|Player loadout" "$run/log" && break; sleep 0.25; done
    local window
    window=$(xdotool search --sync --name '^Scrapfur$' | head -n 1)
    xdotool windowmove "$window" 0 0
    while [ $# -ge 3 ]; do
        local kind=click
        if [ "$1" = move ] || [ "$1" = hold ]; then kind=$1; shift; fi
        if [ "$1" = key ]; then
            sleep "$3"
            xdotool key --window "$window" --clearmodifiers "$2"
            shift 3
            continue
        fi
        sleep "$3"
        # The view fills the window at 16:9: a point of the 1280x720 view scales with the height.
        local x=$(($1 * height / 720)) y=$(($2 * height / 720))
        case $kind in
        click) xdotool mousemove --window "$window" $x $y click 1 ;;
        move) xdotool mousemove --window "$window" $x $y ;;
        hold) xdotool mousemove --window "$window" $x $y mousedown 3 ;;
        esac
        shift 3
    done
    wait "$game" || { echo "controls.sh: $name failed, see $run/log" >&2; tail -n 20 "$run/log" >&2; }
    kill "$xvfb" 2>/dev/null || true
}

# The first start's sign-in popup goes first, by the back key.
shoot Setting-Controls 420 '' -- key Escape 2.5 $gear 1.5 $controls 1.5
cp "$work/Setting-Controls/shot.png" "$out/Setting-Controls.png"
echo "$out/Setting-Controls.png"

# The fighter starts near the middle of the view: the pointer goes up and to its right.
shoot MouseAim 660 '"AimMode":1' --quick-match Team -- move 900 200 3 move 930 190 4 hold 930 190 1
cp "$work/MouseAim/shot.png" "$out/MouseAim.png"
echo "$out/MouseAim.png"

# A free-for-all played by the autopilot: every other fighter is the other side, and they shoot.
shoot Normal 720 '' --quick-match Single --autopilot --
shoot ColourBlind 720 '"ColourBlindTeams":1' --quick-match Single --autopilot --
# Side by side, each at half size, the normal look on the left.
ffmpeg -loglevel error -y -i "$work/Normal/shot.png" -i "$work/ColourBlind/shot.png" \
    -filter_complex "[0]scale=iw/2:-1[a];[1]scale=iw/2:-1[b];[a][b]hstack" "$out/ColourBlind.png"
echo "$out/ColourBlind.png"
