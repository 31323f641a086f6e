#!/usr/bin/env bash
# play_game_nested_wayland.sh VARNEL gnome|kde [SCALE]
# Plays one whole game on a Wayland desktop as its users have it: GNOME's mutter or KDE Plasma's kwin_wayland,
# nested on a virtual X display at the integer scale SCALE (default 1), in that desktop's session environment
# and with no QT_QPA_PLATFORM, so that the game makes its own choice (XWayland on GNOME, Wayland on KDE). A
# refused name answered by its warning box, two names, the result, "Thank you!", the About dialog, the exit
# question answered No, then File > Exit answered Yes: the game must end with exit code 0. Along the way, from
# what the compositor reports: the About dialog's and the exit question's frames stand centred over the main
# window's within 2 pixels, and offer no maximising; on GNOME no minimising either, and the question no close
# box. On KDE, the About dialog and the exit question are minimised alone, and the user turns from the About
# dialog to the main window it blocks (the task bar or Alt+Tab, a click): each time the dialog is soon back in
# front and takes the keys.
# Catches: dialogs that open at the screen's corner or beside the main window, Qt's own title bar with its
# minimise and maximise boxes where the desktop draws its own frames, a minimised dialog that leaves the blocked
# main window with no way back to it, and a game that cannot be played to its end on either desktop.
set -euo pipefail
game=$1
desktop=$2
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/nested_wayland.sh"
# The desktop's scale, not Qt's: the virtual display is made large enough for the compositor's window at it.
scale=${3:-1}
finish() {
    local status=$?
    [ "$status" -eq 0 ] || { print_game_log; tail -n 20 "$session/compositor.log" >&2; }
    stop_nested_desktop
    stop_display
}
trap finish EXIT

fail() {
    echo "$desktop at scale $scale: $1" >&2
    exit 1
}

box_is_open() { shows_on_bus Quintavel; }
# focus_is NAME: the control named so has the keyboard focus, as the accessibility bus tells (a box's default
# button once the box has the keyboard: a key sent before was seen lost under load).
focus_is() { [ "$("$e2e_dir/accessible.py" "$game_pid" focused)" = "$1" ]; }
framed() { [ -n "$(nested_frame "$1")" ]; }

# choose MENU ITEM TITLE: the keys of the step MENU, then those of ITEM, until the window TITLE opens. A menu, a
# window of its own, takes keys only once it is shown, which the compositor may take longer for; then the menu is
# closed by Escape and asked for again, three times at most.
choose() {
    local attempt tenths
    for attempt in 1 2 3; do
        send_keys "$1"
        sleep 0.5
        send_keys "$2"
        for tenths in $(seq 50); do
            shows_on_bus "$3" && return 0
            sleep 0.1
        done
        xdotool key Escape
    done
    fail "$1 $2 did not open $3"
}

# check_dialog TITLE WHAT CLOSE: the dialog's frame stands centred over the main window's within 2 pixels and
# offers no maximising (nor minimising, on GNOME); CLOSE 1 when it must offer closing, 0 when it must not.
check_dialog() {
    local x y width height minimise maximise close off_x off_y
    wait_until "$2 is framed" framed "$1"
    read -r x y width height minimise maximise close < <(nested_frame "$1")
    off_x=$((2 * x + width - 2 * main_x - main_width))
    off_y=$((2 * y + height - 2 * main_y - main_height))
    if [ "${off_x#-}" -gt 4 ] || [ "${off_y#-}" -gt 4 ]; then
        fail "$2's frame $x $y ${width}x$height is not centred over the main window's" \
            "$main_x $main_y ${main_width}x$main_height"
    fi
    echo "$2: frame $x $y ${width}x$height, its centre off the main window's by $((off_x / 2)) $((off_y / 2));" \
        "offers minimise $minimise, maximise $maximise, close $close"
    # Where the compositor's window is wanted as a picture (VARNEL_SCREENSHOTS=folder), with each dialog open.
    [ -z "${VARNEL_SCREENSHOTS:-}" ] ||
        import -window "$nested_window" "$VARNEL_SCREENSHOTS/$desktop-scale$scale-${2// /-}.png"
    [ "$maximise" -eq 0 ] || fail "$2 offers maximising"
    [ "$desktop" = kde ] || [ "$minimise" -eq 0 ] || fail "$2 offers minimising"
    [ "$desktop" = kde ] && [ "$3" -eq 0 ] && return 0 # KWin offers closing every dialog
    [ "$close" -eq "$3" ] || fail "$2 offers closing: $close, expected $3"
}

# in_front TITLE FOCUS: KWin has the window with that title shown and active, and the control named FOCUS in it
# has the keyboard focus.
in_front() { [ "$(kwin_state "$1")" = "0 1" ] && focus_is "$2"; }

# comes_back TITLE WHAT FOCUS HOW...: after HOW, the modal window is soon back in front, with the focus on FOCUS.
comes_back() {
    local title=$1 what=$2 focus=$3
    shift 3
    "$@"
    wait_seconds=5 wait_until "$what is back in front after $*" in_front "$title" "$focus"
}

# click_main_window: a click on the main window, left of the dialogs centred over it.
click_main_window() {
    xdotool mousemove --window "$nested_window" $(((main_x + main_width / 20) * scale)) \
        $(((main_y + main_height / 2) * scale)) click 1
}

# minimise_and_return TITLE WHAT FOCUS: on KDE, where KWin offers minimising every dialog, the modal window
# minimised alone; for the About dialog also the user turning to the main window it blocks, through the task bar
# or Alt+Tab and by a click.
minimise_and_return() {
    [ "$desktop" = kde ] || return 0
    wait_until "$2 has the keyboard" in_front "$1" "$3"
    comes_back "$@" kwin_minimise "$1"
    [ "$1" = Quintavel ] && return 0
    comes_back "$@" kwin_activate "Quintavel Varnel 2.0"
    comes_back "$@" click_main_window
}

start_display
start_nested_desktop "$desktop"
game_log=$(mktemp)
env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR DISPLAY="$nested_x11_display" XAUTHORITY="$nested_x11_authority" \
    "$game" >"$game_log" 2>&1 &
game_pid=$!
pages_by_name=1
wait_for_page "Welcome"
# On GNOME the main window stands on XWayland, framed by mutter; not there if the game took Wayland.
wait_until "the compositor frames the main window" framed "Quintavel Varnel 2.0"
read -r main_x main_y main_width main_height _ < <(nested_frame "Quintavel Varnel 2.0")
wait_until "the game has the keyboard" focused_on_bus

send_keys begin
wait_for_page "Step 1"
send_keys refused_name continue
wait_until "the warning box opens" box_is_open
check_dialog Quintavel "the warning box" 1
send_keys warning_ok
wait_until "the warning box closes" eval '! box_is_open'
page_is "Step 1"
wait_until "the game has the keyboard again" focused_on_bus

send_keys select_name guy continue
wait_for_page "Step 2"
send_keys lady continue
wait_for_page "Result"
send_keys thank_you
wait_for_page "Welcome"

choose help_menu about_item "About Quintavel Varnel 2.0"
check_dialog "About Quintavel Varnel 2.0" "the About dialog" 1
minimise_and_return "About Quintavel Varnel 2.0" "the About dialog" Close
send_keys about_close
wait_until "the About dialog closes" eval '! shows_on_bus "About Quintavel Varnel 2.0"'
wait_until "the game has the keyboard again" focused_on_bus

choose file_menu exit_item Quintavel
check_dialog Quintavel "the exit question" 0
wait_until "the exit question has the keyboard" focus_is Yes
minimise_and_return Quintavel "the exit question" Yes
send_keys answer_no
wait_until "the exit question closes" eval '! box_is_open'
page_is "Welcome"
wait_until "the game has the keyboard again" focused_on_bus

choose file_menu exit_item Quintavel
wait_until "the exit question has the keyboard" focus_is Yes
send_keys answer_yes
expect_game_ends_with_zero "File > Exit, Yes"
echo "played a whole game on $desktop's Wayland at scale $scale; exit code 0"
