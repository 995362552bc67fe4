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
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build/release}")
size=${2:-1280x720}
out=${3:-docs/screenshots}
width=${size%x*}
height=${size#*x}
mkdir -p "$out"
work=$(mktemp -d)
xvfb=""
game=""
finish() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

# run NAME ARGS...: a fresh display and a fresh save, the game started with ARGS.
run() {
    local name=$1
    shift
    run_dir="$work/$name"
    mkdir -p "$run_dir"
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$run_dir/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 1 40); do [ -s "$run_dir/display" ] && break; sleep 0.25; done
    export DISPLAY=":$(head -n 1 "$run_dir/display")"
    SDL_AUDIODRIVER=dummy "$build/scrapfur" --data-dir "$run_dir/data" --analytics "$run_dir/events" --window "$size" \
        --no-interstitials "$@" >"$run_dir/log" 2>&1 &
    game=$!
    window=$(xdotool search --sync --name '^Scrapfur$' | head -n 1)
    xdotool windowmove "$window" 0 0
}
stop() {
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    game=""
    xvfb=""
}
# Waits up to $2 seconds for an analytics line containing $1.
wait_event() {
    local deadline=$((SECONDS + $2))
    until grep -q -- "$1" "$run_dir/events" 2>/dev/null; do
        if [ $SECONDS -ge $deadline ] || ! kill -0 "$game" 2>/dev/null; then
            echo "results.sh: no $1 in time, see $run_dir/log" >&2
            tail -n 20 "$run_dir/log" >&2
            exit 1
        fi
        sleep 0.25
    done
}
grab() {
    ffmpeg -loglevel error -y -f x11grab -draw_mouse 0 -video_size "${width}x${height}" -i "$DISPLAY" -frames:v 1 "$out/$1.png"
    echo "$out/$1.png"
}
# A point of the 1280x720 view: the view fills the window at 16:9, so it scales with the height.
click() { xdotool mousemove --window "$window" $(($1 * height / 720)) $(($2 * height / 720)) click 1; }

run end --quick-match Blast --seed 3 --autopilot
wait_event '"game_Action":"end_' 180
sleep 4.5 # the game-over tip for 3 s, then the podium pops up and its winners celebrate
grab GameOver
sleep 5 # the scoreboard 5 s after the podium, scaled in over 0.3 s
grab Score
click 640 608 # continue
wait_event '"ui_Panel":"SummarizeUI"' 10
sleep 2 # the summary pops up, works out the rewards and fills the bar
grab Summarize
stop

xvfb-run -a -s "-screen 0 ${width}x${height}x24" "$build/tests/results_window_helper" --stage revive --size "$size" \
    --screenshot "$out/Revive.png" >/dev/null
echo "$out/Revive.png"
