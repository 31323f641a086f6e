#!/usr/bin/env bash
# play_game.sh VARNEL [WINDOW_MANAGER [ENDING]]
# Plays one whole game in the real program under a virtual X display, with real key events, under a window
# manager (openbox unless named: mutter, kwin or xfwm4, see xsession.sh) at the scale QT_SCALE_FACTOR: Enter
# to begin, a refused name answered by the warning box, two names, the result, "Thank you!", the About
# dialog placed over the main window, the exit question (which Escape and Alt+F4 cannot dismiss) answered
# No; then the game ends with Alt+F4 (ENDING "alt+F4", the default) or File > Exit answered Yes (ENDING
# "yes"), and must end with exit code 0.
# Along the way, from what the window manager reports: the window has the keyboard focus at start, its frame
# is centred on the screen's free area, the About dialog's frame first stands centred over the main window's;
# the About dialog's and the warning box's frames offer a close box but no minimising, maximising or
# resizing, and the exit question's not even a close box, as far as the window manager heeds what they ask;
# where it minimises the About dialog all the same, the dialog comes back with the main window.
# Catches: keys, mnemonics, boxes or closing that work under one window manager only, a window placed by
# device-pixel frame sizes at a fractional scale or by no frame at all where the window manager tells it
# only once the window shows (KWin), dialog frames that offer minimising or maximising, and a game that
# does not get the focus at start.
set -euo pipefail
game=$1
window_manager=${2:-openbox}
ending=${3:-alt+F4}
source "$(dirname "$0")/xsession.sh"
trap end_game_session EXIT

# fail MESSAGE: says what went wrong, under which window manager and scale, and stops the game.
fail() {
    echo "$window_manager at scale $scale: $1" >&2
    exit 1
}

# free_area: "X Y WIDTH HEIGHT" of the desktop's free area (_NET_WORKAREA), or of the screen when the window
# manager gives none.
free_area() {
    xprop -root _NET_WORKAREA 2>/dev/null | awk -F '[=,]' '/=/ { print $2, $3, $4, $5; found = 1 } END { if (found) exit 0; exit 1 }' ||
        xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print 0, 0, $2 }'
}

# The game places its windows in logical pixels: at a fractional scale a logical pixel spans more than one
# device pixel and a frame's thickness rounds to whole logical pixels, so a place may be off by that much.
slack=$(awk -v scale="$scale" 'BEGIN { print (scale == int(scale)) ? 0 : int(scale) + 1 }')

# centred START LENGTH AREA_START AREA_LENGTH: true when the span stands in the middle of the area, to the
# pixel (within the slack).
centred() {
    local twice_off=$((2 * ($1 - $3) + $2 - $4))
    [ "${twice_off#-}" -le $((1 + 2 * slack)) ]
}

# near A B: true when the numbers differ by no more than the slack.
near() {
    local off=$(($1 - $2))
    [ "${off#-}" -le "$slack" ]
}

# What the window managers make of a dialog's _MOTIF_WM_HINTS (measured): openbox 3.6 and KWin 5.27 offer
# minimising a modal dialog all the same, and minimise the main window with it; openbox and xfwm4 4.18 offer
# closing a dialog that asks for no close box.
minimises_dialogs= closes_every_dialog=
case $window_manager in
openbox) minimises_dialogs=1 closes_every_dialog=1 ;;
kwin) minimises_dialogs=1 ;;
xfwm4) closes_every_dialog=1 ;;
esac

# offers_no_more_than_closing WINDOW WHAT: the window manager offers neither maximising nor resizing the
# window, nor minimising it where it heeds the window's hints (_NET_WM_ALLOWED_ACTIONS).
offers_no_more_than_closing() {
    local actions refused='MAXIMIZE_HORZ|MAXIMIZE_VERT|RESIZE'
    [ -n "$minimises_dialogs" ] || refused+="|MINIMIZE"
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    if grep -qE "_NET_WM_ACTION_($refused)" <<<"$actions"; then
        fail "$2 offers more than closing: $actions"
    fi
}

# offers_close_only WINDOW WHAT: besides, the window manager offers closing it.
offers_close_only() {
    offers_no_more_than_closing "$@"
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -q '_NET_WM_ACTION_CLOSE' || fail "$2 offers no close box"
}

is_viewable() {
    xwininfo -id "$1" | grep -q 'Map State: IsViewable'
}

start_display "$window_manager"
# Arguments must have no effect; Qt would otherwise take these two.
start_game "$game" -platform offscreen -reverse
wait_for_page "Welcome"
read -r area_x area_y area_width area_height < <(free_area)
read -r main_x main_y main_width main_height < <(frame_geometry "$window")
if ! centred "$main_x" "$main_width" "$area_x" "$area_width" ||
    ! centred "$main_y" "$main_height" "$area_y" "$area_height"; then
    fail "the window's frame $main_x $main_y ${main_width}x$main_height is not centred on the free area $area_x $area_y ${area_width}x$area_height"
fi

send_keys begin
wait_for_page "Step 1"

send_keys refused_name continue
wait_for_box
offers_close_only "$(box_window)" "the warning box"
send_keys warning_ok
wait_for_no_box
[ "$(shown_page)" = "Step 1" ]

send_keys select_name guy continue
wait_for_page "Step 2"

send_keys lady continue
wait_for_page "Result"

send_keys thank_you
wait_for_page "Welcome"

send_keys help_menu about_item
wait_until "the About dialog shows" about_dialog_shows
wait_until "the About dialog is framed" eval 'xprop -id "$about" _NET_FRAME_EXTENTS | grep -q ='
read -r about_x about_y about_width about_height < <(frame_geometry "$about")
# Halves truncated, never left of or above the free area.
expected_x=$((main_x + (main_width - about_width) / 2))
expected_y=$((main_y + (main_height - about_height) / 2))
expected_x=$((expected_x > area_x ? expected_x : area_x))
expected_y=$((expected_y > area_y ? expected_y : area_y))
if ! near "$about_x" "$expected_x" || ! near "$about_y" "$expected_y"; then
    fail "the About dialog's frame stands at $about_x $about_y, not centred over the main window at $expected_x $expected_y"
fi
offers_close_only "$about" "the About dialog"
if [ -n "$minimises_dialogs" ]; then
    # Minimised, the modal dialog takes the main window with it, and comes back with it, still in front.
    xdotool windowminimize "$about"
    wait_until "minimising the About dialog hides the main window" eval '! is_viewable "$window"'
    xdotool windowactivate "$window" 2>/dev/null || true
    wait_until "the About dialog comes back with the main window, in front" eval \
        'is_viewable "$window" && is_viewable "$about" && [ "$(xdotool getactivewindow)" = "$about" ]'
fi
wait_for_keyboard "$about"
send_keys about_close
wait_until "the About dialog closes" eval '! about_dialog_shows'
wait_for_keyboard

send_keys file_menu exit_item
wait_for_box
question=$(box_window)
offers_no_more_than_closing "$question" "the exit question"
if [ -z "$closes_every_dialog" ] && xprop -id "$question" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_CLOSE; then
    fail "the exit question, which only Yes or No ends, offers a close box"
fi
xdotool key Escape alt+F4 Tab
# The box has handled the keys before Tab, which moves its focus from Yes to No.
wait_until "the exit question's focus moves to No" eval '[ "$("$e2e_dir/accessible.py" "$game_pid" focused)" = No ]'
box_is_open || fail "Escape or Alt+F4 dismissed the exit question"
send_keys answer_no
wait_for_no_box
wait_for_page "Welcome"

if [ "$ending" = yes ]; then
    send_keys file_menu exit_item
    wait_for_box
    send_keys answer_yes
    expect_game_ends_with_zero "File > Exit, Yes"
else
    xdotool key alt+F4
    expect_game_ends_with_zero "Alt+F4"
fi
echo "played a whole game under $window_manager at scale $scale, ended by $ending; exit code 0"
