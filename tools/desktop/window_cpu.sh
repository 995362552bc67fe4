#!/usr/bin/env bash
# The window's CPU use on the home screen in four states, each measured over SECONDS from
# /proc/PID/stat (the game's process, and Xvfb's, which copies every presented frame): the
# player moving the mouse, the idle home screen, the window unfocused (another window, xev, takes
# the focus) and the window hidden (unmapped). One line per state: the share of one core.
# Usage: tools/desktop/window_cpu.sh [SCRAPFUR] [SECONDS]   (needs Xvfb, xdotool and xev)
set -euo pipefail
cd "$(dirname "$0")/../.."
bin=$(realpath "${1:-build/release/scrapfur}")
seconds=${2:-20}
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
pids+=("$xvfb")
for _ in $(seq 1 40); do [ -s "$work/display" ] && break; sleep 0.25; done
export DISPLAY=":$(head -n 1 "$work/display")"
SDL_AUDIODRIVER=dummy "$bin" --data-dir "$work/data" --seed 3 --window 1280x720 --no-interstitials \
    >"$work/log" 2>&1 &
game=$!
pids+=("$game")
for _ in $(seq 1 240); do grep -q "首场景加载完成" "$work/log" && break; sleep 0.25; done
window=$(xdotool search --sync --name '^Scrapfur$' | head -n 1)
xdotool windowmove "$window" 0 0
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 5 # the home panel's opening tweens

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
# measure NAME: the share of a core the game and Xvfb used over the next SECONDS.
measure() {
    local game0 xvfb0
    game0=$(ticks "$game")
    xvfb0=$(ticks "$xvfb")
    sleep "$seconds"
    awk -v name="$1" -v g="$(($(ticks "$game") - game0))" -v x="$(($(ticks "$xvfb") - xvfb0))" \
        -v hz="$hz" -v s="$seconds" \
        'BEGIN { printf "%-22s game %5.1f %%  Xvfb %5.1f %%\n", name, 100 * g / hz / s, 100 * x / hz / s }'
}

# The mouse moving over the window all along: the player is there.
(while :; do xdotool mousemove --window "$window" $((RANDOM % 400 + 400)) $((RANDOM % 200 + 200)); sleep 0.2; done) &
mover=$!
pids+=("$mover")
measure "home, mouse moving"
kill "$mover"
wait "$mover" 2>/dev/null || true
sleep 3
measure "home, idle"
xev -geometry 200x100+1000+600 >/dev/null 2>&1 &
pids+=("$!")
sleep 1
other=$(xdotool search --sync --name "^Event Tester$" | head -n 1)
xdotool windowfocus --sync "$other" 2>/dev/null || true
sleep 1
measure "home, unfocused"
xdotool windowunmap --sync "$window"
sleep 1
measure "home, hidden"
