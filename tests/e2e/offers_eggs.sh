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
events="$data/analytics.jsonl"
log=""
run=0

# shellcheck source-path=SCRIPTDIR source=window_driver.sh
. "$(dirname "$0")/window_driver.sh"
signed_in_today "$data"
start_display

# Starts the game over the store and waits for the home screen.
start() {
    run=$((run + 1))
    log="$out/run$run.log"
    start_game "$bin" --data-dir "$data" --seed 5 --window 1280x720 --no-interstitials --ad-seconds 1
    wait_for 'grep -q "首场景加载完成" "$log" 2>/dev/null' 60
    find_window
    sleep 1.5 # the home screen is up
}
stop() {
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
}
# A value of the saved store: ints KEY, or the JSON text stored under KEY.
stored() {
    python3 - "$data/prefs.json" "$1" "$2" <<'PY'
import json, sys
store = json.load(open(sys.argv[1]))
print(store.get(sys.argv[2], {}).get("Scrapfur_" + sys.argv[3], ""))
PY
}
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
click $gold_gun 0.8
wait_for '[ "$(count "\"ui_Panel\":\"GoldWeaponUI\"")" -ge 1 ]' 20
sleep 1 # the popup has grown
# shellcheck disable=SC2086
click $full_level 0.8
wait_for gun_raised 30 # the one-second video and its reward
[ "$(stored ints lastRefreshGoldWeaponDay)" = "$today" ] || fail "the gold gun's day is not today ($today)"
videos=$(count '"GoldWeaponUI_BtnGoldWeapon"')
[ "$videos" -eq 2 ] || fail "expected the button and the video reported once each, found $videos lines"
echo "offers_eggs: the gold gun was taken by video and saved"
sleep 2 # the tip and the panel's closing

# shellcheck disable=SC2086
click $coin_box 0.8
wait_for '[ "$(count "\"ui_Panel\":\"CoinAndDiamondUI\"")" -ge 1 ]' 20
sleep 1
# shellcheck disable=SC2086
click $coin_gem 0.8
wait_for gem_held 20
echo "offers_eggs: the coin chest's gem was collected and saved"
stop

# The same day again: the gold gun offer is used up, the gem stays collected.
start
# shellcheck disable=SC2086
click $gold_gun 0.8
wait_for '[ "$(count "\"ui_Panel\":\"GoldWeaponUI\"")" -ge 2 ]' 20
sleep 1
# shellcheck disable=SC2086
click $full_level 2 # where the video button was: nothing plays
stop
[ "$(grep -c '"GoldWeaponUI_BtnGoldWeapon"' "$data/analytics.jsonl")" -eq 2 ] || fail "the used-up offer asked for a video"
[ "$(stored ints lastRefreshGoldWeaponDay)" = "$today" ] || fail "the gold gun's day changed"
echo "offers_eggs: passed ($out)"
