#!/usr/bin/env bash
# The window's placement across runs, driven like a player under a virtual display: moved and
# resized, Alt+Enter into fullscreen, closed; the next run opens fullscreen and F11 brings back
# the window as it was; `--window` wins over the memory; a remembered corner off
# every display opens centred; an unmapped (hidden) window keeps running and comes back.
# Usage: tests/e2e/window_memory.sh SCRAPFUR [OUT_DIR]   (needs Xvfb and xdotool)
set -euo pipefail

bin=$(realpath "$1")
out=${2:-$(mktemp -d)}
mkdir -p "$out"
data="$out/data"
rm -rf "$data"
# Signed in today, so no sign-in panel stands over the home screen to take the back key first.
# shellcheck source=window_driver.sh
source "$(dirname "$0")/window_driver.sh"
signed_in_today "$data"

fail() {
    echo "window_memory: $*" >&2
    echo "--- last lines of $out/run.log" >&2
    tail -n 20 "$out/run.log" >&2 || true
    exit 1
}

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$out/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 1 40); do
    [ -s "$out/display" ] && break
    sleep 0.25
done
[ -s "$out/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$out/display")"
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

window=""
# start ARGS...: a run on the save folder, up to its home screen.
start() {
    SDL_AUDIODRIVER=dummy "$bin" --data-dir "$data" --seed 3 --no-interstitials "$@" >"$out/run.log" 2>&1 &
    game_pid=$!
    for _ in $(seq 1 240); do
        grep -q "首场景加载完成" "$out/run.log" && break
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its home screen"
        sleep 0.25
    done
    window=$(xdotool search --sync --name '^Scrapfur$' | head -n 1)
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    sleep 1
}
# finish: the back key on the home screen closes the game, which stores its window.
finish() {
    xdotool key --clearmodifiers Escape
    for _ in $(seq 1 40); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.25
    done
    kill -0 "$game_pid" 2>/dev/null && fail "the back key did not close the game"
    wait "$game_pid" || fail "the game exited with $?"
    game_pid=""
}
geometry() { xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x "," y " " w "x" h}'; }
stored() { grep -o "\"$1\": *-\?[0-9]*" "$data/prefs.json" | grep -o -- '-\?[0-9]*$'; }
expect_stored() {
    [ "$(stored "$1")" = "$2" ] || fail "stored $1 is $(stored "$1"), expected $2"
}

start
[ "$(geometry)" = "320,180 1280x720" ] || fail "a first run opens centred at 1280x720, not $(geometry)"
xdotool windowmove "$window" 100 50 windowsize "$window" 1000 600
sleep 1
xdotool key --clearmodifiers alt+Return
sleep 0.5
finish
expect_stored WindowFullscreen 1
expect_stored WindowX 100
expect_stored WindowY 50
expect_stored WindowWidth 1000
expect_stored WindowHeight 600
echo "window_memory: stored the window under fullscreen"

start
xdotool key --clearmodifiers F11
sleep 1
[ "$(geometry)" = "100,50 1000x600" ] || fail "leaving fullscreen should give the remembered window, not $(geometry)"
# Hidden, the game runs on (without drawing) and comes back.
xdotool windowunmap --sync "$window"
sleep 2
kill -0 "$game_pid" 2>/dev/null || fail "the hidden window's game ended"
xdotool windowmap --sync "$window"
sleep 1
finish
expect_stored WindowFullscreen 0
echo "window_memory: back to the remembered window"

start --window 800x450
[ "$(geometry)" = "560,315 800x450" ] || fail "--window 800x450 should open centred, not $(geometry)"
finish
expect_stored WindowWidth 800

# A corner on a display that is gone: centred, the remembered size kept.
sed -i 's/"WindowX": *[-0-9]*/"WindowX": 5000/' "$data/prefs.json"
start
[ "$(geometry)" = "560,315 800x450" ] || fail "a corner off every display should open centred, not $(geometry)"
finish
echo "window_memory: the command line and a lost display"
