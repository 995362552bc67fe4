#!/usr/bin/env bash
# Takes the README's screenshots under a virtual display: the loading screen as the store channels
# show it (with its notices), caught while the bar runs, and one window shot per mode with the
# player's fighter on autopilot so that each shot catches the match in play, its battle panel
# uncovered (the demo channel offers no interstitial after the player falls). The team, bomb and
# zombie matches are the battle panel's shots (Play-<mode>.png), the others keep the mode's name.
# Usage: tools/screenshots/take.sh [BUILD_DIR] [WxH] [OUT_DIR]
#        (defaults build/release, 1280x720, docs/screenshots; build the scrapfur target first)
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build/release}"
size=${2:-1280x720}
out=${3:-docs/screenshots}
mkdir -p "$out"
# The bar moves by frame time: about six frames in, it stands near half way.
xvfb-run -a -s "-screen 0 ${size}x24" "$build/scrapfur" --channel Test --seed 3 --window "$size" \
    --data-dir "$(mktemp -d)" --screenshot "$out/Loading.png" --frames 6 >/dev/null
echo "$out/Loading.png"
frames=1200 # 20 s at 60 fps: past the start count-down, into the first fights
declare -A name=([Team]=Play-Team [Blast]=Play-Blast [Biochemical]=Play-Biochemical)
for mode in Single Team Blast OuterSpace CaptureFlag Grenades Biochemical; do
    shot="$out/${name[$mode]:-$mode}.png"
    xvfb-run -a -s "-screen 0 ${size}x24" "$build/scrapfur" --quick-match "$mode" --seed 3 --autopilot \
        --no-interstitials --window "$size" --data-dir "$(mktemp -d)" --screenshot "$shot" --frames "$frames" \
        >/dev/null
    echo "$shot"
done
