# shellcheck shell=bash disable=SC2034,SC2154
# Helpers of the end-to-end runs that drive the window like a player under a virtual display of
# their own (sourced, not run). Before sourcing set `out` (the run's folder), `log` (where the
# game's output goes) and `events` (its analytics file); then call start_display,
# start_game ARGS..., find_window. `menu` and `card` are for the scripts that source this.

fail() {
    echo "$(basename "$0"): $*" >&2
    echo "--- last lines of $log" >&2
    tail -n 30 "$log" >&2 || true
    exit 1
}

game_pid=""
xvfb_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and writes it to the file on fd 3.
start_display() {
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$out/display" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 1 40); do
        [ -s "$out/display" ] && break
        sleep 0.25
    done
    [ -s "$out/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n 1 "$out/display")"
}

# Starts the game with the arguments given, its output into $log. Under AddressSanitizer the
# display's GL and D-Bus libraries leak a little at exit; leaks are the unit tests' business.
start_game() {
    export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
    SDL_AUDIODRIVER=dummy "$@" >"$log" 2>&1 &
    game_pid=$!
}

# Waits up to $2 seconds for the shell test $1 to hold.
wait_for() {
    local deadline=$((SECONDS + $2))
    until eval "$1"; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for: $1"
        [ $SECONDS -lt $deadline ] || fail "timed out waiting for: $1"
        sleep 0.5
    done
}

# Lines of file $2 (the analytics by default) that contain $1.
count() {
    local n
    n=$(grep -c -- "$1" "${2:-$events}" 2>/dev/null) || true
    echo "${n:-0}"
}

# The game window, moved to the display's corner so that window points are screen points.
find_window() {
    window=$(xdotool search --sync --name '^Scrapfur$' | head -n 1)
    [ -n "$window" ] || fail "no game window"
    xdotool windowmove "$window" 0 0
    xdotool windowfocus --sync "$window" 2>/dev/null || true
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# Where the buttons are in the 1280x720 window: the home panel's two menu buttons, then each
# menu's mode cards (the competitive menu shows two while the team card is switched off).
declare -A menu=([Single]="1005 619" [Blast]="1005 619" [OuterSpace]="735 619" [CaptureFlag]="735 619"
                 [Grenades]="735 619" [Biochemical]="735 619")
declare -A card=([Single]="472 390" [Blast]="808 390" [OuterSpace]="211 390" [CaptureFlag]="497 390"
                 [Grenades]="783 390" [Biochemical]="1069 390")
