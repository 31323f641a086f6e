# Shared by the end-to-end tests and the screenshot script (sourced, not run): a virtual X display with a
# window manager, a Wayland compositor on it when asked, the game started on it, and ways to see which page
# it shows.

# The game speaks the desktop's language; the games are played in English unless a script starts one in another.
export LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C.UTF-8

# A command that stops a script (set -e) says which it was, so that no test fails without a word.
set -o errtrace
# Only the script's own shell says so: a command substitution whose last command fails is the script's to judge.
trap '[ "$BASH_SUBSHELL" -gt 0 ] || echo "stopped at ${BASH_SOURCE[0]##*/} line $LINENO: $BASH_COMMAND" >&2' ERR

# The game's scale factor (QT_SCALE_FACTOR); client-area geometries below are given at scale 1.
scale=${QT_SCALE_FACTOR:-1}
e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$e2e_dir/../support/processes.sh"

# start_display [WINDOW_MANAGER]: starts Xvfb on a free display, large enough for the game at its scale, a
# D-Bus session of its own with an accessibility bus, and a window manager on the display: openbox, or one of
# the desktops' (mutter: GNOME, kwin: KDE Plasma, xfwm4: Xfce); sets DISPLAY, DBUS_SESSION_BUS_ADDRESS and
# XDG_RUNTIME_DIR.
start_display() {
    local fifo
    require_python_modules
    session=$(mktemp -d)
    # Every process started from here on carries the session's mark, which stop_display finds them by: the
    # ones that others start (the accessibility bus, Weston's shell) as well as the script's own.
    export VARNEL_SESSION=$session
    fifo=$session/display
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "$(scaled 1280x900)x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    xvfb_pid=$!
    snapshot=$session/snapshot.png
    read -r -t 10 display_number <"$fifo"
    export DISPLAY=":$display_number"
    start_session_bus
    start_window_manager "${1:-openbox}"
}

# start_session_bus: a session bus in the session's folder, which is also the runtime folder where the
# accessibility bus puts its socket, so that nothing is shared with the desktop or another run.
start_session_bus() {
    export XDG_RUNTIME_DIR=$session DBUS_SESSION_BUS_ADDRESS="unix:path=$session/bus"
    dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" >/dev/null 2>&1 &
    bus_pid=$!
    wait_until "the session bus runs" test -S "$session/bus"
    # As on a desktop with a screen reader: every program started from now on shows its windows on the
    # accessibility bus, where the page shown is read by its name.
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
}

# start_window_manager NAME: mutter and xfwm4 keep their settings on the session bus; each window manager
# writes its files into the session's folder and draws its frames at scale 1, whatever the game's scale.
start_window_manager() {
    local command
    case $1 in
    openbox) command=(openbox) ;;
    mutter) command=(mutter --x11 --replace) ;;
    kwin) command=(kwin_x11 --replace) ;; # with kwin-style-breeze installed it draws Plasma's Breeze frames
    xfwm4) command=(xfwm4 --replace) ;;
    *)
        echo "no window manager $1" >&2
        return 1
        ;;
    esac
    # A window manager that has not come up is started once more, after its log: under load, mutter was once
    # seen not to come up, before any game ran.
    local attempt
    for attempt in 1 2; do
        env -u QT_SCALE_FACTOR XDG_CONFIG_HOME="$session/config" XDG_CACHE_HOME="$session/cache" \
            XDG_DATA_HOME="$session/data" "${command[@]}" >"$session/window-manager.log" 2>&1 &
        window_manager_pid=$!
        wait_seconds=20 wait_until "$1 runs" window_manager_runs && return 0
        echo "--- $1 printed (attempt $attempt):" >&2
        tail -n 20 "$session/window-manager.log" >&2
        kill "$window_manager_pid" 2>/dev/null || true
        wait "$window_manager_pid" 2>/dev/null || true
    done
    return 1
}

window_manager_runs() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# require_python_modules: the Python modules the scripts read the screen and the accessibility bus with; a
# missing one is said once, at the start, instead of in every look at the screen.
require_python_modules() {
    local missing
    if ! missing=$(/usr/bin/python3 -c 'import pyatspi, Xlib' 2>&1); then
        echo "a Python module the tests need is missing (scripts/setup.sh test installs it): ${missing##*$'\n'}" >&2
        return 1
    fi
}

# end_game_session: a game script's exit trap: what the game printed when the script failed, then the display
# and all on it stopped.
end_game_session() {
    local status=$?
    [ "$status" -eq 0 ] || print_game_log || true
    stop_display
}

# stop_display: an exit trap's cleanup, whole whatever its steps return: the game, the compositor, the window
# manager, the buses and the display stopped, then whatever else the session started, each given five seconds
# to end before it is killed.
stop_display() {
    set +e
    trap - ERR
    end_processes ${game_pid:-} ${weston_pid:-} ${window_manager_pid:-} ${bus_pid:-} ${xvfb_pid:-}
    [ -n "${session:-}" ] && end_processes $(processes_marked VARNEL_SESSION "$session")
    rm -f "${game_log:-}"
    [ -n "${session:-}" ] && rm -rf "$session"
    # A display started after this one (the screenshots take several) starts with none of these.
    unset game_pid weston_pid window_manager_pid bus_pid xvfb_pid session
    return 0
}

# start_weston: starts the Weston compositor as a window on the X display, where it takes xdotool's key
# events; sets WAYLAND_DISPLAY, and window to Weston's own X window, which shows the game's pixels.
start_weston() {
    export WAYLAND_DISPLAY=wayland-varnel
    # No on-screen keyboard popping up over the game whenever a text field has the focus, no screen lock, and
    # no panel whose clock changes the picture; a background of its own colour shows that Weston has drawn.
    printf '[core]\nidle-time=0\n[input-method]\npath=\n[shell]\nlocking=false\npanel-position=none\nbackground-color=0xff%s\n' \
        "${weston_background#\#}" >"$session/weston.ini"
    weston --config="$session/weston.ini" --backend=x11-backend.so --socket="$WAYLAND_DISPLAY" \
        --width=1000 --height=760 >"$session/weston.log" 2>&1 &
    weston_pid=$!
    wait_until "Weston runs" weston_runs
    window=$(xdotool search --class weston | head -n 1)
    activate_window
    wait_until "Weston has drawn its screen" has_colour "$weston_background" 40x40+960+720
    point_into_weston
}
weston_background='#3a5f7d'

# point_into_weston: Weston 10's X11 backend places its pointer where X says it entered Weston's window,
# through the output's inverse matrix, which it computes only at its first repaint. An entry before that
# (Xvfb's pointer starts at the screen's centre, where the window maps) leaves the pointer at NaN for good,
# and no click ever reaches a client. So once Weston has drawn, the pointer leaves its window and comes back,
# to its bottom right corner, away from the game's pictures.
point_into_weston() {
    local x width
    read -r x width < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Width:/ { w = $2 } END { print x, w }')
    if [ "$x" -gt 0 ]; then
        xdotool mousemove --sync 0 0
    else
        xdotool mousemove --sync $((x + width + 1)) 0
    fi
    xdotool mousemove --window "$window" 999 759
}

# pointer_reached_game: the game's Wayland trace shows the pointer entering one of its surfaces.
pointer_reached_game() {
    [ -z "${game_log:-}" ] || grep -q 'wl_pointer@[0-9]*\.enter(' "$game_log"
}

weston_runs() {
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && xdotool search --class weston >/dev/null 2>&1
}

# start_game BINARY [ARGUMENT...]: starts the game and waits for its window and for the window manager to
# give it the focus, as a user who started it expects (focus stealing prevention must not keep it); sets
# game_pid and window. What the game prints goes to $game_log; its pages are read by their names.
start_game() {
    game_log=$(mktemp)
    "$@" >"$game_log" 2>&1 &
    game_pid=$!
    pages_by_name=1
    wait_until "the game's window shows" game_window_shows
    wait_until "the window manager gives the game's window the focus" window_is_active
    wait_for_keyboard
}

# start_game_in LANGUAGE BINARY [ARGUMENT...]: start_game with the desktop's language set by LANGUAGE (de, ar);
# the pages' names on the accessibility bus are translated, so the pages are told by their colours.
start_game_in() {
    local language=$1
    shift
    LANGUAGE=$language start_game "$@"
    unset pages_by_name
}

# window_titled TITLE: the id of a shown window with this title, if any. Asked again until one shows, rather
# than by xdotool's own wait, which ends with an error when a window it looks at goes away meanwhile, as
# KWin's own windows do while it starts and Wine's short-lived helper windows (menus, for one) do.
window_titled() {
    { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; } | head -n 1
}

# window_shows TITLE: a window with this title shows; sets shown_window to its id.
window_shows() {
    shown_window=$(window_titled "$1")
    [ -n "$shown_window" ]
}

game_window_shows() {
    window=$(window_titled "Quintavel Varnel 2.0")
    [ -n "$window" ]
}

about_dialog_shows() {
    about=$(window_titled "About Quintavel Varnel 2.0")
    [ -n "$about" ]
}

# print_game_log [PATTERN]: shows what the game printed, for a failed test's log; with a pattern, the last 40
# lines that do not match it.
print_game_log() {
    [ -s "${game_log:-}" ] || return 0
    echo "--- the game printed${1:+ (lines matching $1 left out)}:" >&2
    if [ -n "${1:-}" ]; then
        { grep -v -- "$1" "$game_log" || true; } | tail -n 40 >&2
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

# has_keyboard WINDOW: the X input focus is on the window, so that keys sent now reach it. A window manager
# may call a window active, or unmap a dialog, before it hands the focus over (mutter, under load).
has_keyboard() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# wait_for_keyboard [WINDOW]: waits until the window (the game's, unless named) has the keyboard.
wait_for_keyboard() {
    wait_until "the window ${1:-$window} has the keyboard" has_keyboard "${1:-$window}"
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

# shown_page: which page the window shows, by the name it has on the accessibility bus; for a game whose
# windows are not on that bus (Wine's), by colours that only that page has.
shown_page() {
    if [ -n "${pages_by_name:-}" ]; then
        "$e2e_dir/accessible.py" "$game_pid" page
        return
    fi
    take_snapshot
    # The Welcome page first: its link (at the left, or mirrored at the right) is the only blue on any page,
    # while the red of its flames stands where Step 1 has its red title.
    if snapshot_has '#0000ff' 736x60+0+520; then echo "Welcome"
    elif snapshot_has '#ff007d' 736x400+0+150; then echo "Step 2"
    elif snapshot_has '#ff0000' 736x80+0+235; then echo "Result"
    elif snapshot_has '#ff0000' 736x90+0+110; then echo "Step 1"
    else echo "unknown"
    fi
}

# send_keys STEP...: sends the keys of each step of a game in English, as game_keys.txt has them; text is typed
# at typing_delay (20 unless set) milliseconds a letter.
send_keys() {
    local step action
    for step in "$@"; do
        read -r -a action < <(awk -v step="$step" '$1 == step { $1 = ""; print; exit }' "$e2e_dir/game_keys.txt") || true
        case ${action[0]:-} in
        key) xdotool key "${action[@]:1}" ;;
        type) xdotool type --delay "${typing_delay:-20}" -- "${action[*]:1}" ;;
        *)
            echo "game_keys.txt has no step $step" >&2
            return 1
            ;;
        esac
    done
}

# wait_until DESCRIPTION COMMAND...: runs the command every tenth of a second until it succeeds, for
# wait_seconds (thirty unless set) at most however long the command itself takes; fails at once when the game
# has ended meanwhile.
wait_until() {
    local description=$1 deadline=$((SECONDS + ${wait_seconds:-30}))
    shift
    until "$@"; do
        if game_has_ended; then
            echo "the game ended$(game_ending) while waiting until $description" >&2
            return 1
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "timed out waiting until $description" >&2
            return 1
        fi
        sleep 0.1
    done
}

game_has_ended() {
    [ -n "${game_pid:-}" ] && ! is_running "$game_pid"
}

# game_ending: " with exit code N" (or " on signal NAME") for a game that has ended.
game_ending() {
    local status=0
    wait "$game_pid" 2>/dev/null || status=$?
    if [ "$status" -gt 128 ]; then
        echo " on signal $(kill -l "$status")"
    else
        echo " with exit code $status"
    fi
}

page_is() {
    [ "$(shown_page)" = "$1" ]
}

# shows_on_bus NAME: one of the game's windows with this name shows, as the accessibility bus tells: on Wayland,
# where X sees none of them.
shows_on_bus() {
    "$e2e_dir/accessible.py" "$game_pid" windows | grep -qx -- "$1"
}

# focused_on_bus: a control of the game has the keyboard focus, as the accessibility bus tells.
focused_on_bus() {
    [ -n "$("$e2e_dir/accessible.py" "$game_pid" focused)" ]
}

# box_window: the id of a message box headed "Quintavel", if one is open.
box_window() {
    window_titled Quintavel
}

box_is_open() {
    [ -n "$(box_window)" ]
}

wait_for_page() {
    wait_until "the window shows the page $1" page_is "$1"
}

# wait_for_box: waits until a box is open and, where it is an X window of its own, has the keyboard.
wait_for_box() {
    local box
    wait_until "a message box appears" box_is_open
    box=$(box_window)
    [ -z "$box" ] || wait_for_keyboard "$box"
}

# wait_for_no_box: waits until the box has closed and handed the keyboard back to the game's window.
wait_for_no_box() {
    wait_until "the message box closes" eval '! box_is_open'
    wait_for_keyboard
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
