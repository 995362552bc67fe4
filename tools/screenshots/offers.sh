#!/usr/bin/env bash
# Takes the screenshots of the video offers and the hidden fighter's offer, each in a real window
# under a virtual display, reached by clicking through it as a player would (xdotool) over a
# save prepared for it: the gold gun and the limited fighters from the home screen, the fighter
# offered on the way into a match (a player past the first match), and the hidden fighter's offer
# opened by the last of the six gems (five already held; the sixth is the wallet's coin chest's).
# Usage: tools/screenshots/offers.sh [BUILD_DIR] [WxH] [OUT_DIR]
#        (defaults build/release, 1280x720, docs/screenshots; needs Xvfb and xdotool)
set -euo pipefail
# shellcheck source=tools/screenshots/lib/shoot.sh
source "$(dirname "$0")/lib/shoot.sh"
shoot_init "$@"

# Places on the 1280x720 view: the home screen's gold gun, limited fighters, coin chest and
# leisure menu; the capture-the-flag card; the gem on the wallet's coin chest.
gold_gun="1195 205"
limited="1195 330"
coin_box="1088 70"
leisure="735 619"
flag_card="497 390"
coin_gem="702 350"

# shellcheck disable=SC2086
shoot GoldWeapon 260 "" $gold_gun 1.0
# shellcheck disable=SC2086
shoot LimitedRole 260 "" $limited 1.0
# shellcheck disable=SC2086
shoot RecommendRole 330 "isNewUser=0" $leisure 1.0 $flag_card 0.8
# shellcheck disable=SC2086
shoot HiddenRole 360 'saveHideRoleTable={"gemList":[0,1,2,4,5],"canUnlockList":[]}' $coin_box 1.0 $coin_gem 0.8
