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
# shellcheck source=tools/screenshots/lib/shoot.sh
source "$(dirname "$0")/lib/shoot.sh"
shoot_init "$@"

# A fresh save is a new player's, whom no fighter is offered on the way into the first match, so
# matchmaking follows the card's click directly.
# Places on the 1280x720 view: the home screen's menu buttons, a card of each menu (with the team
# card hidden, the competitive menu shows two), the first info button of the leisure menu.
leisure="735 619"
athletics="1005 619"
bomb_card="808 390"

# grab NAME TEXT [x y pause]...: a fresh run like shoot's, without a frame to shoot at: the display
# is grabbed once the run has logged TEXT, then the run ends.
grab() {
    local name=$1 text=$2
    shift 2
    python3 tools/screenshots/lib/save.py "$work/$name/data/prefs.json"
    shoot_start "$name"
    shoot_wait_log "首场景加载完成"
    shoot_steps "$@"
    shoot_wait_log "$text" 30
    shoot_grab "$out/$name.png"
    kill "$shoot_game" 2>/dev/null || true
    wait "$shoot_game" || true
    kill "$shoot_xvfb" 2>/dev/null || true
    echo "$out/$name.png"
}

# Each run has its own save, signed in today already so the daily sign-in does not open over
# the screens.
shoot Home 200 ""
# shellcheck disable=SC2086
shoot Athletics 300 "" $athletics 0.5
# shellcheck disable=SC2086
shoot Leisure 300 "" $leisure 0.5
# The last head in: the whole roster shows for the second before the match loads.
# shellcheck disable=SC2086
grab Match "加载进度:6/ 6" $athletics 0.5 $bomb_card 0.8
