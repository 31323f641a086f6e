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

# Where the game window stands inside Weston's is Weston's choice, so pages and boxes are told by colours
# that only they show anywhere in Weston's window: the woman's pink, the link's blue, the rings' gold, the
# prompt's red; the warning sign's yellow, the question mark's blue.
everywhere=1000x760+0+0
wayland_page() {
    take_snapshot
    if snapshot_has '#ff007d' "$everywhere"; then echo "Step 2"
    elif snapshot_has '#0000ff' "$everywhere"; then echo "Welcome"
    elif snapshot_has '#e8b923' "$everywhere"; then echo "Result"
    elif snapshot_has '#ff0000' "$everywhere"; then echo "Step 1"
    else echo "unknown"
    fi
}
wayland_page_is() { [ "$(wayland_page)" = "$1" ]; }
wait_for_wayland_page() { wait_until "the game shows the page $1" wayland_page_is "$1"; }
warning_is_open() { has_colour '#ffff00' "$everywhere"; }
question_is_open() { has_colour '#0000ff' "$everywhere"; }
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
wait_for_wayland_page "Welcome"

xdotool key Return
wait_for_wayland_page "Step 1"
xdotool type --delay 20 -- "--x"
xdotool key Return
wait_until "the warning box opens" warning_is_open
xdotool key Return
wait_until "the warning box closes" eval '! warning_is_open'
wayland_page_is "Step 1"

xdotool key ctrl+a BackSpace
xdotool type --delay 20 "Romeo"
xdotool key Return
wait_for_wayland_page "Step 2"
xdotool type --delay 20 "Juliet"
xdotool key Return
wait_for_wayland_page "Result" # Suitable Marriage Partners: the gold rings

take_snapshot
before_menu=$(mktemp --suffix=.png)
cp "$snapshot" "$before_menu"
xdotool key alt+f
wait_until "the File menu opens" changed_since "$before_menu"
rm -f "$before_menu"
xdotool key x
wait_until "the exit question opens" question_is_open
xdotool key Return
expect_game_ends_with_zero "Yes"
grep -q "set_app_id(\"$app_id\")" "$game_log" || { echo "the game gave Wayland no app id $app_id" >&2; exit 1; }
if grep -v '^\[' "$game_log" | grep -q .; then
    echo "the game printed warnings" >&2
    exit 1
fi
echo "played a whole game on Wayland; exit code 0"
