#!/usr/bin/env bash
# start_up.sh VARNEL_EXE
# Starts varnel.exe under Wine on a virtual X display with a window manager as Windows launchers do: with
# the show states maximised (3), minimised and not active (7) and normal (1) in its start-up information,
# each of which the main window must take when it first shows, the normal window with its outer frame
# centred on the screen; then from a damaged installation without its platform plugin, which must be told in
# the program's own box, headed by its title, in the user's language, with the repair that fits a copy from the
# zip or from setup, ending with a non-zero exit code.
# Catches: a launcher's show state ignored, a window centred by its client area, Qt's developer box (headed
# "varnel") or the Linux no-display line for a damaged installation, the box in English whatever the language
# or telling to run setup where there is none, and a start-up failure reported as success.
set -euo pipefail
game=$1
here=$(dirname "$0")
source "$here/../e2e/xsession.sh"
source "$here/wine.sh"
work=$(mktemp -d)
finish() {
    stop_wine
    stop_display
    rm -rf "$work"
}
trap finish EXIT
title="Quintavel Varnel 2.0"

# The launcher, which sets the show state as a shortcut does.
x86_64-w64-mingw32-gcc-posix -Wall -Wextra -Werror -municode -o "$work/launch.exe" "$here/launch.c"

# game_window: the id of the game's main window, shown or not, or nothing.
game_window() {
    xdotool search --name "^$title\$" 2>/dev/null | head -n 1 || true
}

# window_state ID: "maximised", "minimised" or "normal", as the window manager keeps it.
window_state() {
    local properties
    properties=$(xprop -id "$1" _NET_WM_STATE WM_STATE 2>/dev/null || true)
    if [[ $properties == *"window state: Iconic"* || $properties == *_NET_WM_STATE_HIDDEN* ]]; then
        echo minimised
    elif [[ $properties == *_NET_WM_STATE_MAXIMIZED_VERT* && $properties == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]; then
        echo maximised
    else
        echo normal
    fi
}

# expect_frame_centred WINDOW: the window's outer frame is centred on the screen. Wine keeps the Windows
# frame's thickness apart from the window manager's frame around the X window, which holds the client area:
# the client area is centred horizontally, and vertically it lies lower than centred by half of what the
# title bar adds to the top (at least 4 pixels).
expect_frame_centred() {
    local x y width height screen_width screen_height
    read -r x y width height < <(xwininfo -id "$1" |
        awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
             /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
    read -r screen_width screen_height < <(xdotool getdisplaygeometry)
    local centred_x=$(((screen_width - width) / 2)) centred_y=$(((screen_height - height) / 2))
    if [ $((x - centred_x)) -lt -1 ] || [ $((x - centred_x)) -gt 1 ] || [ $((y - centred_y)) -lt 4 ]; then
        echo "the client area is at $x,$y, centred by itself at $centred_x,$centred_y: the frame is not centred" >&2
        failed=1
    fi
}

start_display
start_wine
failed=0
for row in "3 maximised" "7 minimised" "1 normal"; do
    read -r show_state expected <<<"$row"
    "$wine" "$work/launch.exe" "$show_state" "$("$wine" winepath -w "$game" | tr -d '\r')"
    wait_until "the game's window exists" eval '[ -n "$(game_window)" ]'
    window=$(game_window)
    # A window manager takes a moment to carry out a state; wait for the one expected, then read it once more.
    wait_until "the window is $expected" eval '[ "$(window_state "$window")" = "$expected" ]' 2>/dev/null || true
    state=$(window_state "$window")
    if [ "$state" != "$expected" ]; then
        echo "started with the show state $show_state, the game's window is $state, not $expected" >&2
        failed=1
    fi
    [ "$expected" != normal ] || expect_frame_centred "$window"
    "$wineserver" --kill
    "$wineserver" --wait
done

damaged=$work/damaged
cp -r "$(dirname "$game")" "$damaged"
rm "$damaged/platforms/qwindows.dll"
game_log=$work/damaged.log

# expect_damage_told LOCALE TEXT: started in the locale, the damaged game shows its own box, whose text has
# TEXT, the repair that fits how the game came (setup or the zip) in the locale's language, and ends with an
# exit code other than 0 when the box is closed.
expect_damage_told() {
    LC_ALL=$1 "$wine" "$damaged/$(basename "$game")" >"$game_log" 2>&1 &
    game_pid=$!
    wait_until "the box \"$title\" shows" window_shows "$title"
    box=$shown_window
    read -r width _ < <(xdotool getwindowgeometry "$box" | sed -n 's/^  Geometry: \([0-9]*\)x\([0-9]*\)$/\1 \2/p')
    if [ "$width" -ge 700 ] || window_shows varnel; then
        echo "a damaged installation did not show the program's own box (a window $width pixels wide)" >&2
        failed=1
    fi
    local text
    text=$("$wine" "$work/box_text.exe" "$title")
    if [[ $text != *"$2"* ]]; then
        echo "the box about a damaged installation in $1 says: $text" >&2
        failed=1
    fi
    xdotool windowactivate --sync "$box" key Return
    local exit_code=0
    wait "$game_pid" || exit_code=$?
    if [ "$exit_code" -eq 0 ] || [ -s "$game_log" ]; then
        echo "a damaged installation ended with exit code $exit_code, printing: $(cat "$game_log")" >&2
        failed=1
    fi
}

x86_64-w64-mingw32-gcc-posix -Wall -Wextra -Werror -municode -o "$work/box_text.exe" "$here/box_text.c"
# Unpacked from the zip: nothing to run setup from.
expect_damage_told en_US.UTF-8 "Unpack its zip file again"
# Installed by setup, which leaves its uninstaller beside the programs.
touch "$damaged/uninstall.exe"
expect_damage_told de_DE.UTF-8 "Führen Sie sein Setup erneut aus"
[ "$failed" -eq 0 ] || exit 1
echo "varnel.exe took the show states maximised, minimised and normal, centred its frame, and told a damaged" \
    "installation in its own box"
