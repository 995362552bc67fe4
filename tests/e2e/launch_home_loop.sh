#!/usr/bin/env bash
# The window from launch to home and back, three times in one run, driven like a player under a
# virtual display: the loading screen, the home panel, a mode menu and its mode card clicked,
# matchmaking, the match played on autopilot, home again (by the back key and the leave window
# twice, then by the back key on the result screens after a bomb match ends), and
# finally the back key on the home screen, which closes the game through the platform's exit.
# Checks the launch's log lines in order, the analytics file and the saved store.
# Usage: tests/e2e/launch_home_loop.sh SCRAPFUR [OUT_DIR]   (needs Xvfb and xdotool)
set -euo pipefail

bin=$(realpath "$1")
out=${2:-$(mktemp -d)}
mkdir -p "$out"
data="$out/data"
events="$out/analytics.jsonl"
log="$out/scrapfur.log"
rm -rf "$data" "$events"

fail() {
    echo "launch_home_loop: $*" >&2
    echo "--- last lines of $log" >&2
    tail -n 30 "$log" >&2 || true
    exit 1
}

# A display of our own: Xvfb picks a free number and writes it to the file on fd 3.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$out/display" 2>/dev/null &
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

# Under AddressSanitizer the display's GL and D-Bus libraries leak a little at exit; leaks are the
# unit tests' business, this run checks the flow.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
# No interstitial is ready on the demo channel: the menus and matchmaking ask for one, and the
# clicks below are meant for the screens under it.
SDL_AUDIODRIVER=dummy "$bin" --data-dir "$data" --analytics "$events" --seed 7 --autopilot --window 1280x720 --no-interstitials \
    >"$log" 2>&1 &
game_pid=$!

# Waits up to $2 seconds for the shell test $1 to hold.
wait_for() {
    local deadline=$((SECONDS + $2))
    until eval "$1"; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for: $1"
        [ $SECONDS -lt $deadline ] || fail "timed out waiting for: $1"
        sleep 0.5
    done
}
# Home panel reports so far: one from the loading screen, then one per return from a match.
count() {
    local n
    n=$(grep -c "$1" "$events" 2>/dev/null) || true
    echo "${n:-0}"
}
home_reports() { count '"ui_Panel":"HomeUI"'; }
returns() { count '"ui_From":"SummarizeUI"'; }

wait_for '[ "$(home_reports)" -ge 1 ]' 60
window=$(xdotool search --sync --name '^Scrapfur$' | head -n 1)
[ -n "$window" ] || fail "no game window"
xdotool windowmove "$window" 0 0
xdotool windowfocus --sync "$window" 2>/dev/null || true

# Where the buttons are in the 1280x720 window: the home panel's two menu buttons, then each
# menu's mode cards (the competitive menu shows two while the team card is switched off).
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
declare -A menu=([Single]="1005 619" [Blast]="1005 619" [OuterSpace]="735 619" [CaptureFlag]="735 619"
                 [Grenades]="735 619" [Biochemical]="735 619")
declare -A card=([Single]="472 390" [Blast]="808 390" [OuterSpace]="211 390" [CaptureFlag]="497 390"
                 [Grenades]="783 390" [Biochemical]="1069 390")
entered() { grep -c "加载场景完成,正在进入" "$log" || true; }

# A first start: the daily sign-in opens over the home screen. Its first gift is collected, so it
# does not open again when the game comes home from a match, and it is closed.
sleep 1.5
click 370 268
sleep 1.5
click 1126 78
sleep 1

trip=0
for mode in Single Grenades Blast; do
    trip=$((trip + 1))
    sleep 1  # the home panel is up
    # shellcheck disable=SC2086
    click ${menu[$mode]}
    sleep 1  # the menu is up
    # shellcheck disable=SC2086
    click ${card[$mode]}
    # Matchmaking reveals the heads, then loads the match.
    wait_for '[ "$(entered)" -ge '"$trip"' ]' 30
    # A click that missed would leave the game on the home screen, where the back key below ends
    # it: the wait for the return then fails.
    if [ "$mode" = Blast ]; then
        # Played to the end: the podium and the scoreboard follow; then the back key takes the
        # way home from the result screens.
        wait_for '[ "$(count "\"game_Action\":\"end_")" -ge 1 ]' 240
        sleep 10
        xdotool key --clearmodifiers Escape
        wait_for '[ "$(returns)" -ge '"$trip"' ]' 30
    else
        sleep 8  # the scene load, the transition and a few seconds of play
        # The back key asks first: the leave window's "return home" button confirms.
        xdotool key --clearmodifiers Escape
        sleep 1
        click 508 474
        wait_for '[ "$(returns)" -ge '"$trip"' ]' 30
    fi
    echo "launch_home_loop: home again after $mode"
done

# On the home screen the back key asks the platform, whose exit closes the game.
sleep 2
xdotool key --clearmodifiers Escape
for _ in $(seq 1 40); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.25
done
if kill -0 "$game_pid" 2>/dev/null; then fail "the back key on the home screen did not close the game"; fi
wait "$game_pid" || fail "the game exited with $?"
game_pid=""

# The launch's lines, in this order.
expected=("***** 游戏开始 *****" "登录成功." "首页资源加载完成." "开始加载首场景." "首场景加载完成.")
last=0
for line in "${expected[@]}"; do
    at=$(grep -n -F -m 1 "$line" "$log" | cut -d: -f1)
    [ -n "$at" ] || fail "missing log line: $line"
    [ "$at" -gt "$last" ] || fail "log line out of order: $line"
    last=$at
done

# The analytics: the loading screen, the home panel after it, and three returns from a match.
grep -q '"ui_Panel":"LoadingUI","ui_Action":"show","ui_From":"GameLunch"' "$events" || fail "no loading screen report"
grep -q '"ui_Panel":"HomeUI","ui_Action":"show","ui_From":"LoadingUI","ui_LoadingTime":' "$events" ||
    fail "no home panel report from the loading screen"
[ "$(returns)" -eq 3 ] || fail "expected 3 returns from a match, found $(returns)"

# The saved store: the save data's keys under the game's prefix.
store=$(find "$data" -maxdepth 1 -type f ! -name '*.jsonl' | head -n 1)
[ -n "$store" ] || fail "no saved store in $data"
grep -q 'Scrapfur_' "$store" || fail "the saved store has no Scrapfur_ keys"

echo "launch_home_loop: passed ($out)"
