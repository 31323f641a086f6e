# Shared by the end-to-end tests and the screenshot script (sourced, not run): a virtual X display with a
# window manager, a Wayland compositor on it when asked, the game started on it, and ways to see which page
# it shows.

# The game's scale factor (QT_SCALE_FACTOR); client-area geometries below are given at scale 1.
scale=${QT_SCALE_FACTOR:-1}

# start_display: starts Xvfb on a free display, large enough for the game at its scale, and openbox on it;
# sets DISPLAY.
start_display() {
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "$(scaled 1280x900)x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    xvfb_pid=$!
    snapshot=$(mktemp --suffix=.png)
    read -r -t 10 display_number <"$fifo"
    rm -f "$fifo"
    export DISPLAY=":$display_number"
    openbox >/dev/null 2>&1 &
    openbox_pid=$!
    wait_until "openbox runs" window_manager_runs
}

window_manager_runs() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

stop_display() {
    rm -f "${game_log:-}" "${snapshot:-}"
    kill ${game_pid:-} ${weston_pid:-} "$openbox_pid" "$xvfb_pid" 2>/dev/null || true
    wait ${game_pid:-} ${weston_pid:-} "$openbox_pid" "$xvfb_pid" 2>/dev/null || true
    [ -n "${wayland_runtime:-}" ] && rm -rf "$wayland_runtime"
    return 0
}

# start_weston: starts the Weston compositor as a window on the X display, where it takes xdotool's key
# events; sets WAYLAND_DISPLAY, and window to Weston's own X window, which shows the game's pixels.
start_weston() {
    wayland_runtime=$(mktemp -d)
    export XDG_RUNTIME_DIR=$wayland_runtime WAYLAND_DISPLAY=wayland-varnel
    # No on-screen keyboard popping up over the game whenever a text field has the focus, no screen lock, and
    # no panel whose clock changes the picture.
    printf '[core]\nidle-time=0\n[input-method]\npath=\n[shell]\nlocking=false\npanel-position=none\n' \
        >"$wayland_runtime/weston.ini"
    weston --config="$wayland_runtime/weston.ini" --backend=x11-backend.so --socket="$WAYLAND_DISPLAY" \
        --width=1000 --height=760 >"$wayland_runtime/weston.log" 2>&1 &
    weston_pid=$!
    wait_until "Weston runs" weston_runs
    window=$(xdotool search --class weston | head -n 1)
    activate_window
    xdotool mousemove --window "$window" 999 759 # the pointer out of the pictures
}

weston_runs() {
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && xdotool search --class weston >/dev/null 2>&1
}

# start_game BINARY [ARGUMENT...]: starts the game, waits for its window and gives it the focus; sets game_pid and window.
# What the game prints goes to $game_log.
start_game() {
    game_log=$(mktemp)
    "$@" >"$game_log" 2>&1 &
    game_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quintavel Varnel 2.0$' | head -n 1)
    activate_window
}

# print_game_log [PATTERN]: shows what the game printed, for a failed test's log; with a pattern, the last 40
# lines that do not match it.
print_game_log() {
    [ -s "${game_log:-}" ] || return 0
    echo "--- the game printed${1:+ (lines matching $1 left out)}:" >&2
    if [ -n "${1:-}" ]; then
        grep -v -- "$1" "$game_log" | tail -n 40 >&2
    else
        cat "$game_log" >&2
    fi
}

# activate_window: gives $window the focus (xdotool's own wait for it has no end).
activate_window() {
    timeout 10 xdotool windowactivate --sync "$window" 2>/dev/null || true
    wait_until "the window has the focus" window_is_active
}

window_is_active() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]
}

# frame_geometry WINDOW: "X Y WIDTH HEIGHT" of the frame the window manager drew around the client window.
frame_geometry() {
    local left right top bottom x y width height
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r x y width height < <(xwininfo -id "$1" |
        awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
             /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
    echo $((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))
}

# scaled GEOMETRY: WxH or WxH+X+Y at the game's scale.
scaled() {
    awk -v geometry="$1" -v scale="$scale" 'BEGIN {
        n = split(geometry, part, /[x+]/)
        printf "%dx%d", part[1] * scale, part[2] * scale
        if (n == 4) printf "+%d+%d", part[3] * scale, part[4] * scale
    }'
}

# take_snapshot: captures the game window for snapshot_has, so that one capture answers several questions.
take_snapshot() {
    import -window "$window" "$snapshot" 2>/dev/null
}

# snapshot_has COLOUR GEOMETRY: true when the last snapshot shows the colour (within a small tolerance)
# somewhere in the area WxH+X+Y of the window's client area.
snapshot_has() {
    local share
    share=$(convert "$snapshot" -crop "$(scaled "$2")" +repage -fuzz 12% -fill black +opaque "$1" -fill white -opaque "$1" \
        -format '%[fx:mean]' info:)
    awk -v share="$share" 'BEGIN { exit !(share > 0) }'
}

# has_colour COLOUR GEOMETRY: true when the game window shows the colour now.
has_colour() {
    take_snapshot && snapshot_has "$@"
}

# wait_for_title_to_show: waits until the Welcome page's blinking title has just come back, so that nearly
# the two seconds of its shown phase are left for what needs it on the screen.
wait_for_title_to_show() {
    wait_until "the blinking title hides" eval '! has_colour "#ff0000" 736x90+0+330'
    wait_until "the blinking title shows" has_colour '#ff0000' 736x90+0+330
}

# shown_page: which page the window shows, told by colours that only that page has.
shown_page() {
    take_snapshot
    if snapshot_has '#ff007d' 736x400+0+150; then echo "Step 2"
    elif snapshot_has '#ff0000' 736x80+0+235; then echo "Result"
    elif snapshot_has '#ff0000' 736x90+0+110; then echo "Step 1"
    elif snapshot_has '#0000ff' 400x60+0+520; then echo "Welcome"
    else echo "unknown"
    fi
}

# wait_until DESCRIPTION COMMAND...: runs the command every tenth of a second until it succeeds, for thirty
# seconds at most however long the command itself takes.
wait_until() {
    local description=$1 deadline=$((SECONDS + 30))
    shift
    until "$@"; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "timed out waiting until $description" >&2
            return 1
        fi
        sleep 0.1
    done
}

page_is() {
    [ "$(shown_page)" = "$1" ]
}

# box_window: the id of a message box headed "Quintavel", if one is open.
box_window() {
    xdotool search --onlyvisible --name '^Quintavel$' 2>/dev/null | head -n 1
}

box_is_open() {
    [ -n "$(box_window)" ]
}

wait_for_page() {
    wait_until "the window shows the page $1" page_is "$1"
}

wait_for_box() {
    wait_until "a message box appears" box_is_open
}

wait_for_no_box() {
    wait_until "the message box closes" eval '! box_is_open'
}

# expect_game_ends_with_zero WHAT: the game ends within 20 seconds of WHAT (e.g. "Alt+F4") with exit code 0;
# otherwise says which and fails.
expect_game_ends_with_zero() {
    local exit_code=0
    timeout 20 tail --pid="$game_pid" -f /dev/null || { echo "the game did not end on $1" >&2; return 1; }
    wait "$game_pid" || exit_code=$?
    if [ "$exit_code" -ne 0 ]; then
        echo "the game ended on $1 with exit code $exit_code" >&2
        return 1
    fi
}
