#!/usr/bin/env bash
# Retakes docs/screenshots/DemoVideo.png: the desktop's rewarded video in the middle of its
# count-down, in a real window under a virtual display (the video is ten seconds long here, so
# the shot lands mid count-down whatever the frame rate).
# Usage: tools/screenshots/demo_ads.sh [BUILD_DIR] (default build/debug; build the
# demo_ads_window_helper target first)
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build/debug}"
xvfb-run -a -s "-screen 0 1280x720x24" "$build/tests/demo_ads_window_helper" --size 1280x720 --show video \
    --seconds 10 --screenshot docs/screenshots/DemoVideo.png --frames 120 >/dev/null
if command -v pngquant >/dev/null; then
    pngquant --force --skip-if-larger --output docs/screenshots/DemoVideo.png 256 docs/screenshots/DemoVideo.png || true
fi
echo docs/screenshots/DemoVideo.png
