# shellcheck shell=bash
# The shared routine of the screenshot scripts: each shot is a fresh virtual display and a fresh
# save, the game driven by xdotool as a player would drive it. Source it from a script in
# tools/screenshots/ and call shoot_init "$@" first.
#
# shoot_init [BUILD_DIR] [WxH] [OUT_DIR]: moves to the repository root and sets build, size,
#     width, height and out (defaults build/release, 1280x720, docs/screenshots), plus work, a
#     scratch folder removed on exit (a script with its own EXIT trap removes it there).
# shoot NAME FRAMES SAVE [STEP]...: the usual shot: the save pairs SAVE (for lib/save.py, may be
#     empty), the home screen waited for, the STEPs played, the window saved at frame FRAMES
#     into OUT_DIR/NAME.png.
# The pieces, for the shots that need another order:
#   shoot_display DIR: a fresh Xvfb (its process in shoot_xvfb), DISPLAY exported.
#   shoot_start NAME [ARG]...: the run folder $work/NAME (shoot_dir; its data/ is the save), a
#       fresh display and the game started with ARGs (its process in shoot_game, log in
#       $shoot_dir/log); returns once its window is up, with the window in shoot_window.
#   shoot_wait_log TEXT [SECONDS]: waits for TEXT in the run's log (60 s at most).
#   shoot_steps [STEP]...: each STEP is "x y pause" (a click), "move x y pause" (the pointer
#       only), "hold x y pause" (the right button goes down there) or "key NAME pause".
#   shoot_grab FILE: grabs the display into FILE.
#   shoot_finish NAME: waits for the game to end (a failure is named with its log) and stops
#       the display.

shoot_init() {
    cd "$(dirname "$0")/../.." || exit 1
    build=$(realpath "${1:-build/release}")
    size=${2:-1280x720}
    out=${3:-docs/screenshots}
    width=${size%x*}
    height=${size#*x}
    mkdir -p "$out"
    work=$(mktemp -d)
    # shellcheck disable=SC2064 # the folder is known now
    trap "rm -rf '$work'" EXIT
}

shoot_display() {
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$1/display" 2>/dev/null &
    shoot_xvfb=$!
    for _ in $(seq 1 40); do [ -s "$1/display" ] && break; sleep 0.25; done
    DISPLAY=":$(head -n 1 "$1/display")"
    export DISPLAY
}

shoot_start() {
    local name=$1
    shift
    shoot_dir="$work/$name"
    mkdir -p "$shoot_dir/data"
    shoot_display "$shoot_dir"
    SDL_AUDIODRIVER=dummy "$build/scrapfur" --data-dir "$shoot_dir/data" --seed 3 --window "$size" \
        --no-interstitials "$@" >"$shoot_dir/log" 2>&1 &
    shoot_game=$!
    shoot_window=$(xdotool search --sync --name '^Scrapfur$' | head -n 1)
    xdotool windowmove "$shoot_window" 0 0
}

shoot_wait_log() {
    local deadline=$((SECONDS + ${2:-60}))
    until grep -q -- "$1" "$shoot_dir/log"; do
        [ $SECONDS -ge $deadline ] && return 0
        sleep 0.25
    done
}

shoot_steps() {
    while [ $# -ge 3 ]; do
        local kind=click
        if [ "$1" = move ] || [ "$1" = hold ]; then
            kind=$1
            shift
        fi
        if [ "$1" = key ]; then
            sleep "$3"
            xdotool key --window "$shoot_window" --clearmodifiers "$2"
            shift 3
            continue
        fi
        sleep "$3"
        # The view fills the window at 16:9: a point of the 1280x720 view scales with the height.
        local x=$(($1 * height / 720)) y=$(($2 * height / 720))
        case $kind in
        click) xdotool mousemove --window "$shoot_window" $x $y click 1 ;;
        move) xdotool mousemove --window "$shoot_window" $x $y ;;
        hold) xdotool mousemove --window "$shoot_window" $x $y mousedown 3 ;;
        esac
        shift 3
    done
}

shoot_grab() {
    ffmpeg -loglevel error -y -f x11grab -draw_mouse 0 -video_size "${width}x${height}" -i "$DISPLAY" -frames:v 1 "$1"
}

shoot_finish() {
    wait "$shoot_game" || {
        echo "${0##*/}: $1 failed, see $shoot_dir/log" >&2
        tail -n 20 "$shoot_dir/log" >&2
    }
    kill "$shoot_xvfb" 2>/dev/null || true
}

shoot() {
    local name=$1 frames=$2 save=$3
    shift 3
    python3 tools/screenshots/lib/save.py "$work/$name/data/prefs.json" "$save"
    shoot_start "$name" --screenshot "$out/$name.png" --frames "$frames"
    shoot_wait_log "首场景加载完成"
    shoot_steps "$@"
    shoot_finish "$name"
    echo "$out/$name.png"
}
