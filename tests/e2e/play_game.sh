#!/usr/bin/env bash
# Plays one whole game in the real program under a virtual X display, with real key events: Enter to begin,
# a refused name answered by the warning box, two names, the result, "Thank you!", the exit question
# answered No, then Alt+F4, which must end the program with exit code 0.
set -euo pipefail
game=$1
source "$(dirname "$0")/xsession.sh"
report() {
    local status=$?
    if [ "$status" -ne 0 ] && [ -s "${game_log:-}" ]; then
        echo "--- the game printed:" >&2
        cat "$game_log" >&2
    fi
    stop_display
}
trap report EXIT

start_display
# Arguments must have no effect; Qt would otherwise take these two.
start_game "$game" -platform offscreen -reverse
wait_for_page "Welcome"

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

xdotool key alt+f x
wait_for_box
xdotool key n
wait_for_no_box
wait_for_page "Welcome"

xdotool key alt+F4
exit_code=0
timeout 10 tail --pid="$game_pid" -f /dev/null || { echo "the game did not end on Alt+F4" >&2; exit 1; }
wait "$game_pid" || exit_code=$?
if [ "$exit_code" -ne 0 ]; then
    echo "the game ended with exit code $exit_code" >&2
    exit 1
fi
echo "played a whole game; exit code 0"
