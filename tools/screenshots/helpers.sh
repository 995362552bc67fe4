#!/usr/bin/env bash
# Takes the shots that only a test helper can set up, each in a real window under a virtual
# display: the message box over a plain backdrop (message_box.png), and the settings while a
# game controller that can rumble is connected (settings_pad.png: only then does the desktop
# show the vibration row).
# Usage: tools/screenshots/helpers.sh [BUILD_DIR] [WxH] [OUT_DIR]
#        (defaults build/release, 1280x720, docs/screenshots; build the panel_window_helper and
#        wallet_window_helper targets first; needs Xvfb)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build/release}")
size=${2:-1280x720}
out=${3:-docs/screenshots}
mkdir -p "$out"

# shoot NAME HELPER ARGS...: one run of the helper on a fresh display, shot at frame 120.
shoot() {
    local name=$1 helper=$2
    shift 2
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 ${size}x24" "$build/tests/$helper" --size "$size" "$@" \
        --screenshot "$out/$name.png" --frames 120 >/dev/null 2>&1
    echo "$out/$name.png"
}

shoot message_box panel_window_helper
shoot settings_pad wallet_window_helper --show settings-pad
