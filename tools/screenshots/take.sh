#!/usr/bin/env bash
# Takes the README's screenshots under a virtual display: the loading screen as the store channels
# show it (with its notices), caught while the bar runs, and one window shot per mode with the
# player's fighter on autopilot so that each shot catches the match in play, its battle panel
# uncovered (the demo channel offers no interstitial after the player falls).
# Usage: tools/screenshots/take.sh [BUILD_DIR] (default build/release; build the scrapfur target first)
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build/release}"
# The bar moves by frame time: about six frames in, it stands near half way.
xvfb-run -a -s "-screen 0 1280x720x24" "$build/scrapfur" --channel Test --seed 3 \
    --data-dir "$(mktemp -d)" --screenshot docs/screenshots/Loading.png --frames 6 >/dev/null
echo "docs/screenshots/Loading.png"
frames=1200 # 20 s at 60 fps: past the start count-down, into the first fights
for mode in Single Team Blast OuterSpace CaptureFlag Grenades Biochemical; do
    xvfb-run -a -s "-screen 0 1280x720x24" "$build/scrapfur" --quick-match "$mode" --seed 3 --autopilot \
        --no-interstitials --data-dir "$(mktemp -d)" --screenshot "docs/screenshots/$mode.png" --frames "$frames" >/dev/null
    echo "docs/screenshots/$mode.png"
done
