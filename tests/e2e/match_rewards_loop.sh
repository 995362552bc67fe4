#!/usr/bin/env bash
# Two matches of different modes in one window run, played by mouse on the battle panel's own
# controls under a virtual display: the loading screen, home, the mode menu and its card,
# matchmaking, the match (the stick dragged either way, the fire and jump buttons pressed), the
# podium, the scoreboard's continue button, the summary claimed twice over by the demo channel's
# rewarded video, and home again. After each match the saved coins, diamonds and rank experience
# must have grown by exactly what the summary credited (its "Summary claimed" log line).
# The bomb match is the shortest; zombie survival lasts its two minutes whatever the fighters do
# (a capture-the-flag match may take three), and a fall to a zombie is revived by video.
# Usage: tests/e2e/match_rewards_loop.sh SCRAPFUR [OUT_DIR]   (needs Xvfb and xdotool)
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
signed_in_today "$data"
start_display
# No interstitials, so that every click lands on the screen under test; a one-second video.
start_game "$bin" --data-dir "$data" --analytics "$events" --seed 11 --window 1280x720 --no-interstitials \
    --ads available --ad-seconds 1

# The saved integer $1 (absent until it first changes: 0).
saved() {
    python3 - "$data/prefs.json" "$1" <<'EOF'
import json, sys
try:
    with open(sys.argv[1]) as f:
        store = json.load(f)
except FileNotFoundError:
    store = {}
print(store.get("ints", {}).get(sys.argv[2], 0))
EOF
}
wallet() { echo "$(saved Scrapfur_coin) $(saved Scrapfur_diamond) $(saved Scrapfur_exp)"; }

# Points of the 1280x720 view: the stick's resting place, the fire and jump buttons, the
# scoreboard's continue button, the summary's doubling button.
stick="190 555"
fire="1150 590"
jump="995 625"
continue_btn="640 608"
double_btn="790 545"
revive_btn="773 510"

# Holds the left button at $1 $2 for $3 seconds, dragged by $4 pixels sideways after the press.
hold() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    [ "$4" -ne 0 ] && xdotool mousemove --window "$window" $(($1 + $4 / 2)) "$2" mousemove --window "$window" $(($1 + $4)) "$2"
    sleep "$3"
    xdotool mouseup 1
}

ended() { count '"game_Action":"end_'; }
summaries() { count '"ui_Panel":"SummarizeUI"'; }
returns() { count '"ui_From":"SummarizeUI"'; }
claims() { count 'Summary claimed (doubled)' "$log"; }
revive_panels() { count '"game_Action":"game_RevivePanel"'; }
revivals() { count '"game_Action":"game_Revived"'; }

# Zombie survival: the revive window counts down 5 s before it sends the player home without a
# summary, so it is answered between any two presses: its video, then the video's own closing.
revived=0
answer_revive() {
    [ "$(revive_panels)" -gt "$revived" ] || return 0
    revived=$((revived + 1))
    sleep 0.6 # the window scales in
    # shellcheck disable=SC2086
    click $revive_btn
    wait_for '[ "$(revivals)" -ge '"$revived"' ]' 15
    sleep 2.5 # "奖励已发放", then the video panel closes itself
}

wait_for '[ "$(count "\"ui_Panel\":\"HomeUI\"")" -ge 1 ]' 60
find_window

trip=0
for mode in Blast Biochemical; do
    trip=$((trip + 1))
    before=$(wallet)
    sleep 1 # the home panel is up
    enter_mode $mode
    wait_for '[ "$(count "加载场景完成,正在进入" "$log")" -ge '"$trip"' ]' 30
    # The scene load, the transition and the start count-down.
    sleep 6

    # Play until the match ends: run one way, shoot, jump, run back, shoot.
    deadline=$((SECONDS + 200))
    presses=0
    while [ "$(ended)" -lt "$trip" ]; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the $mode match"
        [ $SECONDS -lt $deadline ] || fail "the $mode match did not end"
        # shellcheck disable=SC2086
        for press in "hold $stick 1.2 110" "hold $fire 1.0 0" "click $jump" "hold $stick 1.2 -110" "hold $fire 1.0 0"; do
            answer_revive
            [ "$(ended)" -lt "$trip" ] || break
            $press
        done
        presses=$((presses + 1))
    done
    [ "$(returns)" -lt "$trip" ] || fail "the $mode match went home without its summary"
    kills=$(grep -o '"game_Action":"end_[A-Za-z]*"[^}]*"endScore_killnum":[0-9]*' "$events" | sed -n "${trip}p" |
        sed -E 's/.*"endScore_killnum":([0-9]+)/\1/' || true)
    echo "match_rewards_loop: $mode ended after $presses rounds of the controls, the player's kills: ${kills:-?}," \
        "revived $revived times"

    # The podium, then the scoreboard 5 s later: continue leads to the summary.
    deadline=$((SECONDS + 30))
    until [ "$(summaries)" -ge "$trip" ]; do
        [ $SECONDS -lt $deadline ] || fail "no summary after the $mode match"
        sleep 1
        # shellcheck disable=SC2086
        click $continue_btn
    done
    sleep 1.5 # the summary pops up and works out the rewards
    # shellcheck disable=SC2086
    click $double_btn
    wait_for '[ "$(claims)" -ge '"$trip"' ]' 20
    wait_for '[ "$(returns)" -ge '"$trip"' ]' 20
    sleep 1 # the home scene is loaded

    line=$(grep -F 'Summary claimed (doubled)' "$log" | sed -n "${trip}p")
    read -r coins diamonds exp < <(echo "$line" | sed -E 's/.*coins \+([0-9]+), diamonds \+([0-9]+), rank experience \+([0-9]+).*/\1 \2 \3/')
    [ -n "$exp" ] || fail "cannot read the credited amounts from: $line"
    read -r coin0 diamond0 exp0 <<<"$before"
    read -r coin1 diamond1 exp1 <<<"$(wallet)"
    [ $((coin1 - coin0)) -eq "$coins" ] || fail "$mode: coins went $coin0 -> $coin1, the summary credited $coins"
    [ $((diamond1 - diamond0)) -eq "$diamonds" ] ||
        fail "$mode: diamonds went $diamond0 -> $diamond1, the summary credited $diamonds"
    [ $((exp1 - exp0)) -eq "$exp" ] || fail "$mode: experience went $exp0 -> $exp1, the summary credited $exp"
    # Every match pays at least 10 diamonds and 1 experience, doubled diamonds at least 20.
    [ "$diamonds" -ge 20 ] && [ "$exp" -ge 1 ] || fail "$mode: too little credited ($line)"
    echo "match_rewards_loop: home again after $mode: +$coins coins, +$diamonds diamonds, +$exp experience"
done

echo "match_rewards_loop: passed ($out)"
