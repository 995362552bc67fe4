#!/usr/bin/env bash
# Takes the screenshots of the progression panels opened from the home screen: the talent tree,
# the rank strip, the wallet (from the player card's coin counter) and the settings (the card's
# gear), each in a real window under a virtual display, reached by clicking as a player would
# (xdotool). The window shoots itself after a number of frames (--screenshot).
# Usage: tools/screenshots/progression.sh [BUILD_DIR] [WxH] [OUT_DIR]
#        (defaults build/release, 1280x720, docs/screenshots; needs Xvfb and xdotool)
set -euo pipefail
# shellcheck source=tools/screenshots/lib/shoot.sh
source "$(dirname "$0")/lib/shoot.sh"
shoot_init "$@"

# Places on the 1280x720 view: the home screen's talent and rank buttons, the card's coin
# counter and gear.
talents="1196 440"
ranks="85 443"
coins="410 41"
gear="538 44"

# Each run has its own save, signed in today already so the daily sign-in does not open over
# the screens.
# shellcheck disable=SC2086
shoot Intensify 300 "" $talents 0.5
# shellcheck disable=SC2086
shoot Rank 300 "" $ranks 0.5
# shellcheck disable=SC2086
shoot CoinAndDiamond 300 "" $coins 0.5
# shellcheck disable=SC2086
shoot Setting 300 "" $gear 0.5
