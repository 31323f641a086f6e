#!/usr/bin/env bash
# Plays one game on a Wayland desktop: Weston, as a window on a virtual X display, takes xdotool's key events
# and shows the game's pixels. A refused name answered by its warning box, two names, the verdict's picture,
# then File > Exit answered Yes: the game must end with exit code 0, having given Wayland its app id and
# printed no warning.
set -euo pipefail
game=$1
app_id=$2
source "$(dirname "$0")/xsession.sh"
report() {
    local status=$?
    [ "$status" -eq 0 ] || print_game_log '^\[' # Wayland's request trace
    stop_display
}
trap report EXIT

# Pages and boxes are read by their names on the accessibility bus; where the game window stands inside
# Weston's is Weston's choice.
box_is_open() { "$e2e_dir/accessible.py" "$game_pid" windows | grep -qx Quintavel; }
# A menu is a surface of its own, which takes keys only once it is shown: it shows as pixels that change.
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

xdotool key Return
wait_for_page "Step 1"
xdotool type --delay 20 -- "--x"
xdotool key Return
wait_for_box
xdotool key Return
wait_for_no_box
page_is "Step 1"
# The box is gone from the bus before Weston hands the keyboard back to the game's window.
wait_until "the game has the keyboard again" eval '[ -n "$("$e2e_dir/accessible.py" "$game_pid" focused)" ]'

xdotool key ctrl+a BackSpace
xdotool type --delay 20 "Romeo"
xdotool key Return
wait_for_page "Step 2"
xdotool type --delay 20 "Juliet"
xdotool key Return
wait_for_page "Result"

take_snapshot
before_menu=$(mktemp --suffix=.png)
cp "$snapshot" "$before_menu"
xdotool key alt+f
wait_until "the File menu opens" changed_since "$before_menu"
rm -f "$before_menu"
xdotool key x
wait_for_box
xdotool key Return
expect_game_ends_with_zero "Yes"
grep -q "set_app_id(\"$app_id\")" "$game_log" || { echo "the game gave Wayland no app id $app_id" >&2; exit 1; }
if grep -v '^\[' "$game_log" | grep -q .; then
    echo "the game printed warnings" >&2
    exit 1
fi
echo "played a whole game on Wayland; exit code 0"
