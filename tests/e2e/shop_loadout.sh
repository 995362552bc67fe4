#!/usr/bin/env bash
# The progression loop in the real window, driven like a player under a virtual display: a
# free-for-all won on autopilot from the home screen, then the shop (a gun bought with diamonds
# and raised a level with coins, a fighter bought with diamonds, both equipped), the rank ladder
# (the award of the rank the match reached), the talent tree (the first talent), and the next
# match, which must start with the new fighter, gun and talent. The save is checked after every
# step; the match start logs the player's loadout ("Player loadout: ...").
# The save starts with a strong gun, fighter and talents so that the autopilot usually wins (a lost
# match is played again, up to three times), plenty of coins and diamonds, and experience one
# short of the second rank.
# Usage: tests/e2e/shop_loadout.sh SCRAPFUR [OUT_DIR]   (needs Xvfb, xdotool and python3)
set -euo pipefail

bin=$(realpath "$1")
out=${2:-$(mktemp -d)}
mkdir -p "$out"
data="$out/data"
events="$out/analytics.jsonl"
log="$out/scrapfur.log"
rm -rf "$data" "$events"
mkdir -p "$data"
cat >"$data/prefs.json" <<'JSON'
{"format": 1,
 "ints": {"Scrapfur_coin": 3000, "Scrapfur_diamond": 2000, "Scrapfur_exp": 4,
          "Scrapfur_currentSelectWeaponID": 16, "Scrapfur_currentSelectRoleID": 24},
 "strings": {"Scrapfur_saveWeaponTables": "[{\"weaponID\":1,\"lv\":0},{\"weaponID\":16,\"lv\":5}]",
             "Scrapfur_saveRoleTableList": "[{\"id\":1,\"star\":0},{\"id\":24,\"star\":5}]",
             "Scrapfur_saveTalentTable": "{\"allTalent\":15,\"availableTalent\":0,\"unLockTalentNode\":[1,2,3,6,9,10,12]}"}}
JSON

# shellcheck source-path=SCRIPTDIR source=window_driver.sh
. "$(dirname "$0")/window_driver.sh"
signed_in_today "$data"
start_display
start_game "$bin" --data-dir "$data" --analytics "$events" --seed 11 --autopilot --window 1280x720 \
    --no-interstitials --ad-seconds 1

# One stored value of the save, as JSON ("" when absent).
saved() {
    python3 - "$data/prefs.json" "$1" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
for section in ("ints", "strings", "floats"):
    if sys.argv[2] in doc.get(section, {}):
        print(doc[section][sys.argv[2]])
        break
PY
}
expect_saved() {
    local got
    got=$(saved "$1")
    [ "$got" = "$2" ] || fail "after $3: saved $1 is '$got', expected '$2'"
}

wait_for '[ "$(count "\"ui_Panel\":\"HomeUI\"")" -ge 1 ]' 60
find_window

# Places on the 1280x720 window.
home_weapons="226 625"; home_rank="85 443"; home_intensify="1196 445"
board_continue="640 608"; summary_claim="490 550"
back="95 46"                          # every full-screen panel's return button
shop_roles_tab="746 49"
shop_gun5="256 324"; shop_role3="394 195"
shop_left_button="940 602"            # unlock with diamonds, then upgrade with coins
rank2_award="365 587"
talent4="570 173"; talent_ok="770 464"

# 1. A free-for-all from the home screen, played to the end by the autopilot, until one is won.
sleep 1
won=0
for match in 1 2 3; do
    enter_mode Single
    wait_for '[ "$(count "Player loadout" "$log")" -ge '"$match"' ]' 40
    wait_for '[ "$(count "\"game_Action\":\"end_" "$events")" -ge '"$match"' ]' 300
    # The podium, then the scoreboard: its continue button is pressed until the summary shows (a
    # slow build reaches the scoreboard later than the 5 s a quick one takes), then the claim.
    deadline=$((SECONDS + 120))
    until [ "$(count '"ui_Panel":"SummarizeUI"' "$events")" -ge "$match" ]; do
        [ $SECONDS -lt $deadline ] || fail "the scoreboard of match $match did not lead to the summary"
        sleep 2
        # shellcheck disable=SC2086
        click $board_continue 0
    done
    sleep 2
    # shellcheck disable=SC2086
    click $summary_claim 0
    wait_for '[ "$(count "\"ui_From\":\"SummarizeUI\"" "$events")" -ge '"$match"' ]' 30
    sleep 3
    if [ "$(count '"game_Action":"end_Win"' "$events")" -ge 1 ]; then
        won=$match
        break
    fi
    echo "shop_loadout: the autopilot lost match $match; another one"
done
[ "$won" -gt 0 ] || fail "the autopilot lost three matches"
grep -q "Player loadout: fighter 24 stars 5 hp [0-9.]*, gun 16 level 5 damage [0-9.]*, talents \[1,2,3,6,9,10,12\]" "$log" ||
    fail "the first match did not start with the saved loadout: $(grep -m 1 "Player loadout" "$log")"
exp=$(saved Scrapfur_exp)
[ "$exp" -ge 5 ] || fail "the matches gave no experience (exp $exp)"
coins=$(saved Scrapfur_coin)
[ "$coins" -gt 3000 ] || fail "the matches paid no coins ($coins)"
echo "shop_loadout: won match $won (exp $exp, coins $coins)"

# 2. The shop: gun 5 for its diamonds, one level for coins; fighter 3 for its diamonds.
# shellcheck disable=SC2086
click $home_weapons 2
# shellcheck disable=SC2086
click $shop_gun5 1
diamonds=$(saved Scrapfur_diamond)
# shellcheck disable=SC2086
click $shop_left_button 1.5
expect_saved Scrapfur_currentSelectWeaponID 5 "buying gun 5"
expect_saved Scrapfur_diamond $((diamonds - 450)) "buying gun 5"
# shellcheck disable=SC2086
click $shop_left_button 1.5
expect_saved Scrapfur_coin $((coins - 180)) "raising gun 5"
saved Scrapfur_saveWeaponTables | grep -q '{"weaponID":5,"lv":1}' ||
    fail "gun 5 is not saved at level 1: $(saved Scrapfur_saveWeaponTables)"
# shellcheck disable=SC2086
click $shop_roles_tab 2
# shellcheck disable=SC2086
click $shop_role3 1
# shellcheck disable=SC2086
click $shop_left_button 1.5
expect_saved Scrapfur_currentSelectRoleID 3 "buying fighter 3"
expect_saved Scrapfur_diamond $((diamonds - 450 - 240)) "buying fighter 3"
saved Scrapfur_saveRoleTableList | grep -q '{"id":3,"star":0}' || fail "fighter 3 is not saved"
# shellcheck disable=SC2086
click $back 1.5
echo "shop_loadout: bought and equipped gun 5 (level 1) and fighter 3"

# 3. The rank ladder: the second rank's award (2 talent points and 500 coins).
coins=$(saved Scrapfur_coin)
# shellcheck disable=SC2086
click $home_rank 2
# shellcheck disable=SC2086
click $rank2_award 3
saved Scrapfur_saveMilitaryRankAwardList | grep -q '2' || fail "the second rank's award is not saved as collected"
expect_saved Scrapfur_coin $((coins + 500)) "collecting the rank award"
# shellcheck disable=SC2086
click $back 1.5
echo "shop_loadout: collected the second rank's award"

# 4. The talent tree: the rebirth talent (4), for the award's two points.
# shellcheck disable=SC2086
click $home_intensify 2
# shellcheck disable=SC2086
click $talent4 1
# shellcheck disable=SC2086
click $talent_ok 1.5
python3 -c 'import json, sys; sys.exit(0 if 4 in json.loads(sys.argv[1])["unLockTalentNode"] else 1)' \
    "$(saved Scrapfur_saveTalentTable)" || fail "talent 4 is not saved: $(saved Scrapfur_saveTalentTable)"
# shellcheck disable=SC2086
click $back 1.5
echo "shop_loadout: unlocked talent 4"

# 5. The next match starts with all of it: fighter 3 (430 hp, +10 % from talent 1), gun 5 at
# level 1 (28 + 3 damage, +20 % from talents 6, 9 and 12) and talent 4 among the others.
enter_mode Single
wait_for '[ "$(count "Player loadout" "$log")" -ge '"$((won + 1))"' ]' 40
second=$(grep "Player loadout" "$log" | tail -n 1)
echo "$second" | grep -q "fighter 3 stars 0 hp [0-9.]*, gun 5 level 1 damage [0-9.]*, talents \[1,2,3,4,6,9,10,12\]" ||
    fail "the next match did not start with the new loadout: $second"
python3 - "$second" <<'PY' || fail "the next match's figures are not the new fighter's and gun's: $second"
import re, sys
hp, damage = (float(v) for v in re.search(r"hp ([0-9.]+), .* damage ([0-9.]+),", sys.argv[1]).groups())
sys.exit(0 if abs(hp - 430 * 1.1) < 0.1 and abs(damage - 31 * 1.2) < 0.1 else 1)
PY
echo "shop_loadout: the next match uses fighter 3, gun 5 and talent 4 ($second)"

kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=""
echo "shop_loadout: passed ($out)"
