#!/usr/bin/env bash
# Starts the installed game the way a desktop does, from its entry's Exec command, under a
# virtual display with a fresh home folder, waits for the home screen, grabs the display into
# OUT_PNG (ffmpeg's x11grab: the program itself is not asked for the picture) and closes the game
# with the back key. Checks that the save went to the XDG data folder and that the log is clean.
# Usage: tools/desktop/installed_run.sh OUT_PNG [DESKTOP_FILE]
#        (after `dpkg -i`; needs Xvfb, xdotool and ffmpeg; run it from outside the source tree to
#        show that the installed copy needs none of it)
set -euo pipefail
out=$(realpath -m "$1")
entry=${2:-/usr/share/applications/scrapfur.desktop}
exec_line=$(sed -n 's/^Exec=//p' "$entry" | head -n 1)
[ -n "$exec_line" ] || { echo "installed_run: no Exec line in $entry" >&2; exit 1; }
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=("$!")
for _ in $(seq 1 40); do [ -s "$work/display" ] && break; sleep 0.25; done
display=":$(head -n 1 "$work/display")"
mkdir -p "$work/home"
# A fresh user: no XDG variables, so the saves go to ~/.local/share/scrapfur; no sound card.
(cd "$work/home" && env -i PATH=/usr/bin:/bin HOME="$work/home" DISPLAY="$display" sh -c "$exec_line") \
    >"$work/log" 2>&1 &
game=$!
pids+=("$game")
for _ in $(seq 1 240); do grep -q "首场景加载完成" "$work/log" && break; sleep 0.25; done
grep -q "首场景加载完成" "$work/log" || { cat "$work/log" >&2; echo "installed_run: no home screen" >&2; exit 1; }
sleep 4 # the home panel's opening tweens
ffmpeg -loglevel error -y -f x11grab -draw_mouse 0 -video_size 1280x720 -i "$display" -frames:v 1 "$out"
echo "installed_run: $exec_line -> $out"
window=$(DISPLAY="$display" xdotool search --name '^Scrapfur$' | head -n 1)
DISPLAY="$display" xdotool windowfocus "$window" key Escape 2>/dev/null || true
for _ in $(seq 1 40); do kill -0 "$game" 2>/dev/null || break; sleep 0.25; done
kill -0 "$game" 2>/dev/null && { echo "installed_run: the back key did not close the game" >&2; exit 1; }
ls "$work/home/.local/share/scrapfur/prefs.json" >/dev/null || { echo "installed_run: no save in the XDG data folder" >&2; exit 1; }
echo "installed_run: saved to ~/.local/share/scrapfur ($(wc -c <"$work/home/.local/share/scrapfur/prefs.json") bytes)"
echo "--- the game's log, lines that are not information:"
grep -v "\[info\]" "$work/log" || true
echo "--- its sound line:"
grep "audio\|sound" "$work/log" || true
