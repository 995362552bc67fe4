#!/usr/bin/env bash
# Takes the shop's screenshots: its gun page (a diamond gun selected, so its price shows) and its
# fighter page, each in a real window under a virtual display, opened from the home screen's
# buttons as a player would (xdotool). The save is prepared with some coins, diamonds, guns and
# fighters so that the list shows owned, carried and locked items side by side.
# Usage: tools/screenshots/shop.sh [BUILD_DIR] [WxH] [OUT_DIR]
#        (defaults build/release, 1280x720, docs/screenshots; needs Xvfb and xdotool)
set -euo pipefail
# shellcheck source=tools/screenshots/lib/shoot.sh
source "$(dirname "$0")/lib/shoot.sh"
shoot_init "$@"

# Places on the 1280x720 view: the home screen's gun and fighter buttons, the second item of the
# list's second row.
weapons="226 625"
roles="354 625"
item="256 324"

# Signed in today, with some coins and diamonds, three guns and three fighters.
save='coin=2600 diamond=480 currentSelectWeaponID=3 currentSelectRoleID=2
saveWeaponTables=[{"weaponID":1,"lv":2},{"weaponID":3,"lv":3},{"weaponID":2,"lv":5}]
saveRoleTableList=[{"id":1,"star":1},{"id":2,"star":2},{"id":10,"star":0}]'

# shellcheck disable=SC2086
shoot Shop-Weapons 360 "$save" $weapons 0.5 $item 2
# shellcheck disable=SC2086
shoot Shop-Roles 380 "$save" $roles 0.5
