#!/usr/bin/env bash
# Plays one game on a Wayland desktop: Weston, as a window on a virtual X display, takes xdotool's key events
# and shows the game's pixels. A refused name answered by its warning box, two names, the verdict's picture,
# the About dialog minimised by Qt's title bar and brought back by a click on the main window, then maximised
# and restored, then File > Exit answered Yes: the game must end with exit code 0, having given Wayland its app id and printed no warning.
set -euo pipefail
game=$1
app_id=$2
source "$(dirname "$0")/xsession.sh"
report() {
    local status=$?
    if [ "$status" -ne 0 ]; then
        print_game_log '^\[' || true # Wayland's request trace
        pointer_reached_game || echo "no wl_pointer.enter reached the game: Weston's pointer never entered its window, so no click landed" >&2
    fi
    stop_display
}
trap report EXIT

# Pages and boxes are read by their names on the accessibility bus; where the game window stands inside
# Weston's is Weston's choice.
box_is_open() { shows_on_bus Quintavel; }
# changed_since SCREENSHOT: true when the screen differs from the screenshot in more than 200 pixels.
changed_since() {
    take_snapshot
    awk -v changed="$(compare -metric AE "$1" "$snapshot" null: 2>&1)" 'BEGIN { exit !(changed > 200) }'
}

start_display
start_weston
game_log=$(mktemp)
WAYLAND_DEBUG=client QT_QPA_PLATFORM=wayland "$game" 2>"$game_log" &
game_pid=$!
pages_by_name=1
wait_for_page "Welcome"

send_keys begin
wait_for_page "Step 1"
send_keys refused_name continue
wait_for_box
send_keys warning_ok
wait_for_no_box
page_is "Step 1"
# The box is gone from the bus before Weston hands the keyboard back to the game's window.
wait_until "the game has the keyboard again" focused_on_bus

send_keys select_name guy continue
wait_for_page "Step 2"
send_keys lady continue
wait_for_page "Result"

# until_changed DESCRIPTION COMMAND...: runs the command, then waits until the screen has changed.
until_changed() {
    local description=$1 before status=0
    shift
    take_snapshot
    before=$(mktemp --suffix=.png)
    cp "$snapshot" "$before"
    "$@"
    wait_until "$description" changed_since "$before" || status=$?
    rm -f "$before"
    return "$status"
}
# open_menu STEP: sends the step's keys, which open a menu. A menu is a surface of its own, which takes keys only
# once it is shown: it shows as pixels that change. In 2 of 40 runs of the whole e2e label on a loaded machine the
# first menu did not open on its key; it is asked for once more after ten seconds, with what Weston had sent by
# then.
open_menu() {
    wait_seconds=10 until_changed "the menu opens" send_keys "$1" && return 0
    echo "the menu did not open on $1; the last key and popup events Weston sent:" >&2
    grep -E 'popup|wl_keyboard@[0-9]+\.(key|enter|leave)' "$game_log" | tail -n 12 >&2 || true
    xdotool key Escape
    until_changed "the menu opens" send_keys "$1"
}

# The minimise button of the active window, where Qt's title bar draws it; none while no window is active.
active_minimise_button() {
    take_snapshot
    "$e2e_dir/title_buttons.py" "$snapshot"
}
about_is_active() {
    local button
    button=$(active_minimise_button)
    [ -n "$button" ] && [ "$button" != "$main_minimise" ] && about=$button
}
about_is_open() { shows_on_bus "About Quintavel Varnel 2.0"; }

main_minimise=$(active_minimise_button)
read -r main_x main_y <<<"$main_minimise"
open_menu help_menu
send_keys about_item
wait_until "the About dialog is drawn active" about_is_active
read -r about_x about_y <<<"$about"
xdotool mousemove --window "$window" "$about_x" "$about_y" click 1
wait_until "the About dialog is minimised" eval '[ -z "$(active_minimise_button)" ]'
about_is_open # its loop runs on, and the main window is blocked
send_keys thank_you
page_is "Result"
xdotool mousemove --window "$window" $((main_x - 300)) $((main_y + 200)) click 1
wait_until "the About dialog comes back when the main window is clicked" about_is_active
read -r about_x about_y <<<"$about"
# Maximised, a window's title bar spans Weston's screen, its restore button at the top right.
until_changed "the About dialog is maximised" xdotool mousemove --window "$window" $((about_x + 23)) "$about_y" click 1
xdotool mousemove --window "$window" $((1000 - 40)) 15 click 1
wait_until "the About dialog is restored" eval '[ "$(active_minimise_button)" = "$about_x $about_y" ]'
send_keys about_close
wait_until "the About dialog closes" eval '! about_is_open'
wait_until "the game has the keyboard again" focused_on_bus
page_is "Result"

open_menu file_menu
send_keys exit_item
wait_for_box
send_keys answer_default
expect_game_ends_with_zero "Yes"
grep -q "set_app_id(\"$app_id\")" "$game_log" || { echo "the game gave Wayland no app id $app_id" >&2; exit 1; }
if grep -v '^\[' "$game_log" | grep -q .; then
    echo "the game printed warnings" >&2
    exit 1
fi
echo "played a whole game on Wayland; exit code 0"
