#!/usr/bin/env bash
# Takes the screenshots of the desktop controls: the settings' controls page (reached from the
# player card's gear and the settings' "操作设置" button), a team match with the mouse aim (the
# pointer above the fighter, the right button held to fire) and the colour-blind team look beside
# the normal one (the same match, composed side by side with ffmpeg). Each run is a real
# window under its own virtual display with its own save; the options are put in that save first.
# Usage: tools/screenshots/controls.sh [BUILD_DIR] [WxH] [OUT_DIR]
#        (defaults build/release, 1280x720, docs/screenshots; needs Xvfb, xdotool and ffmpeg)
set -euo pipefail
# shellcheck source=tools/screenshots/lib/shoot.sh
source "$(dirname "$0")/lib/shoot.sh"
shoot_init "$@"

# Places on the 1280x720 view: the card's gear, then the settings' controls button.
gear="538 44"
controls="441 144"

# run NAME FRAMES INTS ARGS -- [STEP]...: a fresh run whose save holds the integer options INTS
# (JSON members, may be empty), started with ARGS, that plays the STEPs (see lib/shoot.sh) from
# the home screen or the match and saves the window at frame FRAMES into the run's shot.png.
run() {
    local name=$1 frames=$2 ints=$3
    shift 3
    local args=()
    while [ "$1" != "--" ]; do
        args+=("$1")
        shift
    done
    shift
    mkdir -p "$work/$name/data"
    printf '{"format":1,"ints":{%s}}\n' "$ints" >"$work/$name/data/prefs.json"
    shoot_start "$name" "${args[@]}" --screenshot "$work/$name/shot.png" --frames "$frames"
    shoot_wait_log "首场景加载完成\|Player loadout" 30
    shoot_steps "$@"
    shoot_finish "$name"
}

# The first start's sign-in popup goes first, by the back key.
# shellcheck disable=SC2086
run Setting-Controls 420 '' -- key Escape 2.5 $gear 1.5 $controls 1.5
cp "$work/Setting-Controls/shot.png" "$out/Setting-Controls.png"
echo "$out/Setting-Controls.png"

# The fighter starts near the middle of the view: the pointer goes up and to its right.
run MouseAim 660 '"AimMode":1' --quick-match Team -- move 900 200 3 move 930 190 4 hold 930 190 1
cp "$work/MouseAim/shot.png" "$out/MouseAim.png"
echo "$out/MouseAim.png"

# A team match played by the autopilot: both sides on the score bar, on the fighters' tags and, when
# someone has fallen, in the kill feed.
run Normal 1100 '' --quick-match Team --autopilot --
run ColourBlind 1100 '"ColourBlindTeams":1' --quick-match Team --autopilot --
# Side by side, each at half size, the normal look on the left.
ffmpeg -loglevel error -y -i "$work/Normal/shot.png" -i "$work/ColourBlind/shot.png" \
    -filter_complex "[0]scale=iw/2:-1[a];[1]scale=iw/2:-1[b];[a][b]hstack" "$out/ColourBlind.png"
echo "$out/ColourBlind.png"
