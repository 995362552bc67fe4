#!/usr/bin/env bash
# The video offers and an easter egg in the real window, driven like a player under a virtual
# display: the home screen's gold gun taken by watching the demo video, then the gem on the
# wallet's coin chest collected. After each the saved store (--data-dir) must hold the change:
# gun 1 at level 5 with today's day number as the offer's day, then gem 3 in the hidden-fighter
# record. A second start over the same store shows the gold gun panel without its video button.
# Usage: tests/e2e/offers_eggs.sh SCRAPFUR [OUT_DIR]   (needs Xvfb, xdotool and python3)
set -euo pipefail

bin=$(realpath "$1")
out=${2:-$(mktemp -d)}
mkdir -p "$out"
data="$out/data"
rm -rf "$data"
run=0

fail() {
    echo "offers_eggs: $*" >&2
    echo "--- last lines of $out/run$run.log" >&2
    tail -n 30 "$out/run$run.log" >&2 || true
    exit 1
}

# A display of our own: Xvfb picks a free number and writes it on fd 3. Two servers starting at
# the same moment (parallel tests) can race for a number, so a display that does not answer is
# started again.
xvfb_pid=""
for _ in 1 2 3; do
    rm -f "$out/display"
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 1 40); do
        [ -s "$out/display" ] && break
        sleep 0.25
    done
    export DISPLAY=":$(head -n 1 "$out/display" 2>/dev/null)"
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    kill "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
    sleep 1
done
[ -n "$xvfb_pid" ] || { echo "offers_eggs: Xvfb did not start" >&2; cat "$out/xvfb.log" >&2; exit 1; }
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

window=""
# Starts the game over the store and waits for the home screen.
start() {
    run=$((run + 1))
    SDL_AUDIODRIVER=dummy "$bin" --data-dir "$data" --seed 5 --window 1280x720 --no-interstitials --ad-seconds 1 \
        >"$out/run$run.log" 2>&1 &
    game_pid=$!
    local deadline=$((SECONDS + 60))
    until grep -q "首场景加载完成" "$out/run$run.log" 2>/dev/null; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before the home screen"
        [ $SECONDS -lt $deadline ] || fail "no home screen"
        sleep 0.25
    done
    window=$(xdotool search --sync --name '^Scrapfur$' | head -n 1)
    [ -n "$window" ] || fail "no game window"
    xdotool windowmove "$window" 0 0
    sleep 1.5 # the home screen is up
}
stop() {
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
}
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep "${3:-0.8}"
}
# A value of the saved store: ints KEY, or the JSON text stored under KEY.
stored() {
    python3 - "$data/prefs.json" "$1" "$2" <<'PY'
import json, sys
store = json.load(open(sys.argv[1]))
print(store.get(sys.argv[2], {}).get("Scrapfur_" + sys.argv[3], ""))
PY
}
# Waits up to $2 seconds for the shell test $1 to hold.
wait_for() {
    local deadline=$((SECONDS + $2))
    until eval "$1"; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for: $1"
        [ $SECONDS -lt $deadline ] || fail "timed out waiting for: $1"
        sleep 0.25
    done
}
# Lines of the analytics so far that mention $1.
reports() { grep -c -F "$1" "$data/analytics.jsonl" 2>/dev/null || true; }
gun_raised() {
    python3 - "$(stored strings saveWeaponTables)" <<'PY'
import json, sys
guns = {g["weaponID"]: g["lv"] for g in json.loads(sys.argv[1] or "[]")}
sys.exit(0 if guns.get(1) == 5 else 1)
PY
}
gem_held() {
    python3 - "$(stored strings saveHideRoleTable)" <<'PY'
import json, sys
sys.exit(0 if 3 in json.loads(sys.argv[1] or "{}").get("gemList", []) else 1)
PY
}
today=$(python3 -c 'import datetime, time; print((datetime.date.fromtimestamp(time.time()) - datetime.date(1970, 1, 1)).days)')

# Places on the 1280x720 view: the home screen's gold gun and coin chest, the gold gun's video
# button, the gem on the coin chest of the wallet.
gold_gun="1195 205"
full_level="640 530"
coin_box="1088 70"
coin_gem="702 350"

start
# shellcheck disable=SC2086
click $gold_gun
wait_for '[ "$(reports "\"ui_Panel\":\"GoldWeaponUI\"")" -ge 1 ]' 20
sleep 1 # the popup has grown
# shellcheck disable=SC2086
click $full_level
wait_for gun_raised 30 # the one-second video and its reward
[ "$(stored ints lastRefreshGoldWeaponDay)" = "$today" ] || fail "the gold gun's day is not today ($today)"
videos=$(reports '"GoldWeaponUI_BtnGoldWeapon"')
[ "$videos" -eq 2 ] || fail "expected the button and the video reported once each, found $videos lines"
echo "offers_eggs: the gold gun was taken by video and saved"
sleep 2 # the tip and the panel's closing

# shellcheck disable=SC2086
click $coin_box
wait_for '[ "$(reports "\"ui_Panel\":\"CoinAndDiamondUI\"")" -ge 1 ]' 20
sleep 1
# shellcheck disable=SC2086
click $coin_gem
wait_for gem_held 20
echo "offers_eggs: the coin chest's gem was collected and saved"
stop

# The same day again: the gold gun offer is used up, the gem stays collected.
start
# shellcheck disable=SC2086
click $gold_gun
wait_for '[ "$(reports "\"ui_Panel\":\"GoldWeaponUI\"")" -ge 2 ]' 20
sleep 1
# shellcheck disable=SC2086
click $full_level 2 # where the video button was: nothing plays
stop
[ "$(grep -c '"GoldWeaponUI_BtnGoldWeapon"' "$data/analytics.jsonl")" -eq 2 ] || fail "the used-up offer asked for a video"
[ "$(stored ints lastRefreshGoldWeaponDay)" = "$today" ] || fail "the gold gun's day changed"
echo "offers_eggs: passed ($out)"
