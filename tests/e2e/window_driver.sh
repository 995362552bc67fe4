# shellcheck shell=bash disable=SC2034,SC2154
# Helpers of the end-to-end runs that drive the window like a player under a virtual display of
# their own (sourced, not run). Before sourcing set `out` (the run's folder), `log` (where the
# game's output goes) and `events` (its analytics file); then call start_display,
# start_game ARGS..., find_window. `menu` and `card` are for the scripts that source this.
# Two pop-ups stand between a script and the screens it means to click: the daily sign-in over
# the home screen (signed_in_today keeps it shut) and the fighter offer before matchmaking
# (enter_mode answers it).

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

# A display of our own: Xvfb picks a free number and writes it to the file on fd 3. Two servers
# starting at the same moment (parallel tests) can race for a number, so a display that does not
# answer is started again.
start_display() {
    for _ in 1 2 3; do
        rm -f "$out/display"
        Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
        xvfb_pid=$!
        for _ in $(seq 1 40); do
            [ -s "$out/display" ] && break
            sleep 0.25
        done
        export DISPLAY=":$(head -n 1 "$out/display" 2>/dev/null)"
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        kill "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
        sleep 1
    done
    cat "$out/xvfb.log" >&2
    fail "Xvfb did not start"
}

# Writes into the save folder $1 (its prefs.json, merged into when there is one) a sign-in made
# today, so that the daily sign-in opens neither at the start nor at a return from a match. The
# day is the local date's number of days since 1970, as the game counts it.
signed_in_today() {
    mkdir -p "$1"
    python3 - "$1/prefs.json" <<'PY'
import datetime, json, os, sys
path = sys.argv[1]
doc = {"format": 1}
if os.path.exists(path):
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
ints = doc.setdefault("ints", {})
ints["Scrapfur_signInTimes"] = max(1, ints.get("Scrapfur_signInTimes", 0))
ints["Scrapfur_lastSignInDay"] = (datetime.date.today() - datetime.date(1970, 1, 1)).days
with open(path, "w", encoding="utf-8") as f:
    json.dump(doc, f)
PY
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

# click X Y [PAUSE]: a click at a point of the window, then PAUSE seconds (none by default).
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    [ -z "${3:-}" ] || sleep "$3"
}

# enter_mode MODE: from the home screen, the mode's menu and card, then the fighter offer if it
# opens; returns once matchmaking is up and sets offer_shown to 1 or 0. The offer opens unless
# nobody can be recommended (every normal fighter owned) or the player is new to the competitive
# menu (its first trip). Matchmaking reports the offer's UI event as it opens, shown or not, so a
# report that does not come within a few seconds means the offer is in the way: "直接开始" goes
# on without it (a click there on matchmaking's screen meets nothing).
offer_shown=0
matchmaking_reports() { count '"ui_Panel":"RecommendRoleUI"'; }
enter_mode() {
    local before
    before=$(matchmaking_reports)
    # shellcheck disable=SC2086
    click ${menu[$1]} 1 # the menu is up
    # shellcheck disable=SC2086
    click ${card[$1]}
    offer_shown=0
    local deadline=$((SECONDS + 3))
    until [ "$(matchmaking_reports)" -gt "$before" ]; do
        if [ $SECONDS -ge $deadline ]; then
            offer_shown=1
            click 510 548
            wait_for '[ "$(matchmaking_reports)" -gt '"$before"' ]' 15
            return 0
        fi
        sleep 0.25
    done
}

# Where the buttons are in the 1280x720 window: the home panel's two menu buttons, then each
# menu's mode cards (the competitive menu shows two while the team card is switched off).
declare -A menu=([Single]="1005 619" [Blast]="1005 619" [OuterSpace]="735 619" [CaptureFlag]="735 619"
                 [Grenades]="735 619" [Biochemical]="735 619")
declare -A card=([Single]="472 390" [Blast]="808 390" [OuterSpace]="211 390" [CaptureFlag]="497 390"
                 [Grenades]="783 390" [Biochemical]="1069 390")
