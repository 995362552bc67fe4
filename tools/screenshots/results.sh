#!/usr/bin/env bash
# Takes the screenshots of a match's end and of the zombie revive window, each in a real window
# under a virtual display of its own. A bomb match (the shortest) played to its end on autopilot
# gives the podium, the scoreboard after it and, its continue button clicked (xdotool), the
# summary: these screens come when the match says so, not at a known frame, so each shot is
# grabbed from the display (ffmpeg's x11grab) once the analytics line that opens it has appeared.
# The player of zombie survival falls only when the bots let a zombie through, so the revive
# window comes from results_window_helper, which lets a zombie bite the player of a real match.
# Usage: tools/screenshots/results.sh [BUILD_DIR] [WxH] [OUT_DIR]
#        (defaults build/release, 1280x720, docs/screenshots; build the scrapfur and
#        results_window_helper targets first; needs Xvfb, xdotool and ffmpeg)
set -euo pipefail
# shellcheck source=tools/screenshots/lib/shoot.sh
source "$(dirname "$0")/lib/shoot.sh"
shoot_init "$@"
shoot_game=""
shoot_xvfb=""
finish() {
    if [ -n "$shoot_game" ]; then kill "$shoot_game" 2>/dev/null || true; fi
    if [ -n "$shoot_xvfb" ]; then kill "$shoot_xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap finish EXIT

stop() {
    kill "$shoot_game" 2>/dev/null || true
    wait "$shoot_game" 2>/dev/null || true
    kill "$shoot_xvfb" 2>/dev/null || true
    shoot_game=""
    shoot_xvfb=""
}
# Waits up to $2 seconds for an analytics line containing $1.
wait_event() {
    local deadline=$((SECONDS + $2))
    until grep -q -- "$1" "$shoot_dir/events" 2>/dev/null; do
        if [ $SECONDS -ge $deadline ] || ! kill -0 "$shoot_game" 2>/dev/null; then
            echo "results.sh: no $1 in time, see $shoot_dir/log" >&2
            tail -n 20 "$shoot_dir/log" >&2
            exit 1
        fi
        sleep 0.25
    done
}
grab() {
    shoot_grab "$out/$1.png"
    echo "$out/$1.png"
}

shoot_start end --analytics "$work/end/events" --quick-match Blast --autopilot
wait_event '"game_Action":"end_' 180
sleep 4.5 # the game-over tip for 3 s, then the podium pops up and its winners celebrate
grab GameOver
sleep 5 # the scoreboard 5 s after the podium, scaled in over 0.3 s
grab Score
shoot_steps 640 608 0 # continue
wait_event '"ui_Panel":"SummarizeUI"' 10
sleep 2 # the summary pops up, works out the rewards and fills the bar
grab Summarize
stop

xvfb-run -a -s "-screen 0 ${width}x${height}x24" "$build/tests/results_window_helper" --stage revive --size "$size" \
    --screenshot "$out/Revive.png" >/dev/null
echo "$out/Revive.png"
