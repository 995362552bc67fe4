#!/usr/bin/env bash
# The lucky wheel, the seven-day sign-in and the activities in the real window, driven like a
# player under a virtual display, with the save in --data-dir checked after each step:
#   1. a new player's first start: the sign-in pops up by itself; the first gift is collected;
#   2. the wheel: the free draw, then a draw for a demo video; each pays before the wheel stops;
#   3. the activities: a goal reached before the start (written into the save) is claimed once;
#   4. a second start with the clock set back a day (the saved day is ahead of today): no new
#      sign-in day, and the locked second gift stays locked.
# Usage: tests/e2e/draw_signin_activity.sh SCRAPFUR [OUT_DIR]   (needs Xvfb, xdotool, python3)
set -euo pipefail

bin=$(realpath "$1")
out=${2:-$(mktemp -d)}
mkdir -p "$out"
data="$out/data"
events="$out/analytics.jsonl"
prefs="$data/prefs.json"
rm -rf "$data" "$events"
mkdir -p "$data"

log=""
fail() {
    echo "draw_signin_activity: $*" >&2
    if [ -n "$log" ]; then
        echo "--- last lines of $log" >&2
        tail -n 30 "$log" >&2 || true
    fi
    [ -f "$prefs" ] && { echo "--- $prefs" >&2; cat "$prefs" >&2; }
    exit 1
}

# Goal 0 (50 kills) reached in earlier matches, its reward not collected yet.
cat >"$prefs" <<'JSON'
{"format": 1, "floats": {}, "ints": {}, "strings": {"Scrapfur_activityCompleteCountList": "[50,0,0,0,0]"}}
JSON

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
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

# A saved value: an int, or a stored text (lists are JSON texts), or "" when absent.
saved() {
    python3 - "$prefs" "$1" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1], encoding="utf-8"))
key = "Scrapfur_" + sys.argv[2]
for part in ("ints", "strings", "floats"):
    if key in doc.get(part, {}):
        print(doc[part][key])
        break
PY
}
# What a prize can change: coins, diamonds, owned guns and fighters.
holdings() { echo "$(saved coin)|$(saved diamond)|$(saved saveWeaponTables)|$(saved saveRoleTableList)"; }

wait_for() {
    local deadline=$((SECONDS + $2))
    until eval "$1"; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for: $1"
        [ $SECONDS -lt $deadline ] || fail "timed out waiting for: $1"
        sleep 0.5
    done
}
count() {
    local n
    n=$(grep -c "$1" "$events" 2>/dev/null) || true
    echo "${n:-0}"
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# start N: the N-th start of the game over the same save; waits for the home screen.
start() {
    log="$out/scrapfur_$1.log"
    local homes
    homes=$(count '"ui_Panel":"HomeUI"')
    SDL_AUDIODRIVER=dummy "$bin" --data-dir "$data" --analytics "$events" --seed 11 --window 1280x720 \
        --no-interstitials --ad-seconds 1 >"$log" 2>&1 &
    game_pid=$!
    wait_for '[ "$(count "\"ui_Panel\":\"HomeUI\"")" -gt '"$homes"' ]' 90
    window=$(xdotool search --sync --name '^Scrapfur$' | head -n 1)
    [ -n "$window" ] || fail "no game window"
    xdotool windowmove "$window" 0 0
    sleep 2 # the home screen and any pop-up are up
}
# quit: the back key on the home screen closes the game through the platform's exit.
quit() {
    xdotool key --clearmodifiers Escape
    for _ in $(seq 1 40); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.25
    done
    if kill -0 "$game_pid" 2>/dev/null; then fail "the back key did not close the game"; fi
    wait "$game_pid" || fail "the game exited with $?"
    game_pid=""
}

# Places on the 1280x720 view: the home screen's buttons, then each popup's parts.
sign_btn="85 191"; activity_btn="85 317"; draw_btn="85 569"
day0="370 268"; day1="550 268"; sign_close="1126 78"
wheel_draw="890 404"; wheel_close="1096 72"
claim0="961 174"; activity_close="1076 65"

# 1. The first start: the sign-in opens by itself with the first gift ready.
start 1
[ "$(saved signInTimes)" = 1 ] || fail "the first start should count one sign-in day"
today=$(saved lastSignInDay)
# shellcheck disable=SC2086
click $day0
wait_for '[ "$(saved saveSignAward)" = "[0]" ]' 10
[ "$(saved coin)" = 500 ] || fail "the first gift pays 500 coins, the save has $(saved coin)"
echo "draw_signin_activity: sign-in gift 1 collected"
sleep 1.5 # the coins fly in
# shellcheck disable=SC2086
click $sign_close
sleep 1

# 2. The wheel: the free draw, then one for a video.
# shellcheck disable=SC2086
click $draw_btn
sleep 1.5
before=$(holdings)
# shellcheck disable=SC2086
click $wheel_draw
wait_for '[ "$(saved canFreeDraw)" = 0 ]' 10
[ "$(holdings)" != "$before" ] || fail "the free draw paid nothing"
[ "$(count 'DrawUI_BtnDraw')" = 0 ] || fail "the free draw asked for a video"
echo "draw_signin_activity: free draw paid: $before -> $(holdings)"
sleep 8 # the spin, at most six seconds, then the tip
before=$(holdings)
# shellcheck disable=SC2086
click $wheel_draw
wait_for '[ "$(count "videoSuccess.*DrawUI_BtnDraw\|DrawUI_BtnDraw.*videoSuccess")" -ge 1 ]' 20
wait_for '[ "$(holdings)" != "$before" ]' 10
echo "draw_signin_activity: video draw paid: $before -> $(holdings)"
sleep 10 # the video panel goes, then the spin
# shellcheck disable=SC2086
click $wheel_close
sleep 1

# 3. The activities: the reached goal pays 3000 coins once.
# shellcheck disable=SC2086
click $activity_btn
sleep 1.5
coins=$(saved coin)
# shellcheck disable=SC2086
click $claim0
wait_for '[ "$(saved saveCompletedActivity)" = "[true,false,false,false,false]" ]' 10
[ "$(saved coin)" = $((coins + 3000)) ] || fail "the claim should pay 3000 coins: $coins -> $(saved coin)"
sleep 1.5
# shellcheck disable=SC2086
click $claim0 # collected already: a tip, no second payment
sleep 1
[ "$(saved coin)" = $((coins + 3000)) ] || fail "a second claim paid again: $(saved coin)"
echo "draw_signin_activity: activity 0 claimed once"
# shellcheck disable=SC2086
click $activity_close
sleep 1
quit

# 4. The clock set back a day: the saved day is ahead of today.
python3 - "$prefs" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1], encoding="utf-8"))
doc["ints"]["Scrapfur_lastSignInDay"] += 1
json.dump(doc, open(sys.argv[1], "w", encoding="utf-8"))
PY
coins=$(saved coin)
start 2
[ "$(saved signInTimes)" = 1 ] || fail "a clock set back counted a sign-in day"
[ "$(saved lastSignInDay)" = $((today + 1)) ] || fail "the saved day moved back"
# shellcheck disable=SC2086
click $sign_btn
sleep 1.5
# shellcheck disable=SC2086
click $day1
sleep 1
[ "$(saved saveSignAward)" = "[0]" ] || fail "the locked second gift was collected"
[ "$(saved coin)" = "$coins" ] || fail "coins changed: $coins -> $(saved coin)"
echo "draw_signin_activity: no new sign-in day with the clock set back"
# shellcheck disable=SC2086
click $sign_close
sleep 1
quit

grep -q '"ui_Panel":"DrawUI","ui_Action":"show","ui_From":"HomeUI_BtnLuckDraw"' "$events" || fail "no DrawUI report"
grep -q '"ui_Panel":"ActivityUI","ui_Action":"show","ui_From":"HomeUI_BtnActivity"' "$events" || fail "no ActivityUI report"
grep -q '"ui_Panel":"SevenSignInUI","ui_Action":"show","ui_From":"HomeUI_BtnSignIn"' "$events" || fail "no SevenSignInUI report"
echo "draw_signin_activity: passed ($out)"
