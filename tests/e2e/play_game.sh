#!/usr/bin/env bash
# Plays one whole game in the real program under a virtual X display, with real key events: Enter to begin,
# a refused name answered by the warning box, two names, the result, "Thank you!", the About dialog placed
# over the main window, the exit question (which Escape and Alt+F4 cannot dismiss) answered No, then Alt+F4,
# which must end the program with exit code 0.
set -euo pipefail
game=$1
source "$(dirname "$0")/xsession.sh"
report() {
    local status=$?
    [ "$status" -eq 0 ] || print_game_log
    stop_display
}
trap report EXIT

start_display
# Arguments must have no effect; Qt would otherwise take these two.
start_game "$game" -platform offscreen -reverse
wait_for_page "Welcome"
read -r main_x main_y main_width main_height < <(frame_geometry "$window")
read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print $2 }')
# centred START LENGTH SPACE: true when the span stands in the middle of the space, to the pixel.
centred() {
    local twice_off=$((2 * $1 + $2 - $3))
    [ "${twice_off#-}" -le 1 ]
}
if ! centred "$main_x" "$main_width" "$screen_width" || ! centred "$main_y" "$main_height" "$screen_height"; then
    echo "the window's frame $main_x $main_y ${main_width}x$main_height is not centred on the screen" >&2
    exit 1
fi

xdotool key Return
wait_for_page "Step 1"

xdotool type --delay 20 -- "--x"
xdotool key Return
wait_for_box
xdotool key Return
wait_for_no_box
[ "$(shown_page)" = "Step 1" ]

xdotool key ctrl+a BackSpace
xdotool type --delay 20 "John"
xdotool key Return
wait_for_page "Step 2"

xdotool type --delay 20 "Mary"
xdotool key Return
wait_for_page "Result"

xdotool key Return
wait_for_page "Welcome"

xdotool key alt+h a
about=$(timeout 10 xdotool search --sync --onlyvisible --name '^About Quintavel Varnel 2.0$' | head -n 1)
wait_until "the About dialog is framed" eval 'xprop -id "$about" _NET_FRAME_EXTENTS | grep -q ='
read -r about_x about_y about_width about_height < <(frame_geometry "$about")
expected="$((main_x + (main_width - about_width) / 2)) $((main_y + (main_height - about_height) / 2))"
if [ "$about_x $about_y" != "$expected" ]; then
    echo "the About dialog's frame stands at $about_x $about_y, not centred over the main window at $expected" >&2
    exit 1
fi
xdotool key Return
wait_until "the About dialog closes" eval '! xdotool search --onlyvisible --name "^About Quintavel Varnel 2.0$" >/dev/null'

xdotool key alt+f x
wait_for_box
xdotool key Escape
xdotool key alt+F4
sleep 0.3 # nothing to wait for: the box must simply still be there
box_is_open || { echo "Escape or Alt+F4 dismissed the exit question" >&2; exit 1; }
xdotool key n
wait_for_no_box
wait_for_page "Welcome"

xdotool key alt+F4
expect_game_ends_with_zero "Alt+F4"
echo "played a whole game; exit code 0"
