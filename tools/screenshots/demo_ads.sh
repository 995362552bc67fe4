#!/usr/bin/env bash
# Takes the desktop's rewarded video in the middle of its count-down (DemoVideo.png), in a real
# window under a virtual display (the video is ten seconds long here, so the shot lands mid
# count-down whatever the frame rate).
# Usage: tools/screenshots/demo_ads.sh [BUILD_DIR] [WxH] [OUT_DIR]
#        (defaults build/release, 1280x720, docs/screenshots; build the demo_ads_window_helper
#        target first; needs Xvfb)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build/release}")
size=${2:-1280x720}
out=${3:-docs/screenshots}
mkdir -p "$out"
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 ${size}x24" "$build/tests/demo_ads_window_helper" --size "$size" \
    --show video --seconds 10 --screenshot "$out/DemoVideo.png" --frames 120 >/dev/null 2>&1
if command -v pngquant >/dev/null; then
    pngquant --force --skip-if-larger --output "$out/DemoVideo.png" 256 "$out/DemoVideo.png" || true
fi
echo "$out/DemoVideo.png"
