#!/usr/bin/env bash
# Takes the screenshots of the lucky wheel, the seven-day sign-in and the activities, each in a
# real window under a virtual display over a save written for the shot, opened by clicking the
# home screen's button as a player would (xdotool); the sign-in opens by itself on the first
# start of a day. The window shoots itself after a number of frames (--screenshot).
# Usage: tools/screenshots/draw.sh [BUILD_DIR] [WxH] [OUT_DIR]
#        (defaults build/release, 1280x720, docs/screenshots; needs Xvfb, xdotool and python3)
set -euo pipefail
# shellcheck source=tools/screenshots/lib/shoot.sh
source "$(dirname "$0")/lib/shoot.sh"
shoot_init "$@"

# Places on the 1280x720 view: the home screen's buttons.
draw_btn="85 569"
activity_btn="85 317"

# The wheel of a player who has used the free draw: the draw button carries the video icon.
# shellcheck disable=SC2086
shoot Draw 300 "signInTimes=3 lastSignInDay=TODAY saveSignAward=[0,1,2] canFreeDraw=0 coin=2600 diamond=120" \
    $draw_btn 1
# The fifth day: three gifts collected, two glowing, two locked; it opens by itself.
shoot SevenSignIn 300 "signInTimes=4 lastSignInDay=TODAY-1 saveSignAward=[0,1,2] coin=3500 diamond=200"
# Goals reached, under way and collected.
# shellcheck disable=SC2086
shoot Activity 300 "signInTimes=2 lastSignInDay=TODAY saveSignAward=[0,1] coin=800 \
activityCompleteCountList=[50,3,5,124,15] saveCompletedActivity=[false,false,true,false,false]" $activity_btn 1
