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

# shellcheck source-path=SCRIPTDIR source=window_driver.sh
. "$(dirname "$0")/window_driver.sh"
start_display
# No interstitial is ready on the demo channel: the menus and matchmaking ask for one, and the
# clicks below are meant for the screens under it.
start_game "$bin" --data-dir "$data" --analytics "$events" --seed 7 --autopilot --window 1280x720 --no-interstitials

# Home panel reports so far: one from the loading screen, then one per return from a match.
home_reports() { count '"ui_Panel":"HomeUI"'; }
returns() { count '"ui_From":"SummarizeUI"'; }

wait_for '[ "$(home_reports)" -ge 1 ]' 60
find_window

entered() { grep -c "加载场景完成,正在进入" "$log" || true; }
# The fighter offer shows on the way into a match unless the player is new to the competitive menu
# (the first trip).
declare -A offer=([Single]=0 [Grenades]=1 [Blast]=1)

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
    enter_mode $mode
    [ "$offer_shown" = "${offer[$mode]}" ] || fail "the fighter offer before $mode: shown $offer_shown, expected ${offer[$mode]}"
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
