#!/usr/bin/env bash
# play_game.sh VARNEL_EXE ICON_FILE SCREENSHOT_DIR PRODUCT_HEADER
# Plays one whole game in varnel.exe under Wine on a virtual X display with a window manager, with real
# key events: Enter to begin, a refused name answered by its warning box, two names, the verdict, "Thank
# you!", the About dialog with a click on its blog link, then File > Exit answered Yes, which must end the
# program with exit code 0.
# Checks that the version in the window's title agrees with the executable's version record and that the
# Welcome page's title is drawn in Tahoma Bold, and saves a screenshot of each page and box in SCREENSHOT_DIR.
# Catches: a DLL or plugin missing from the folder, keys, mnemonics or boxes that work on Linux only, a
# title that disagrees with the version record, text drawn in another face than the Tahoma the windows are
# laid out for, an About dialog with a sizing border, a link handed to the shell without the operation
# "open" and the maximised show state, and an exit code other than 0.
set -euo pipefail
game=$1
icon_file=$2
screenshots=$3
product_header=$4
here=$(dirname "$0")
source "$here/../e2e/xsession.sh"
source "$here/wine.sh"
source "$here/game.sh"
trap end_wine_game EXIT

# expect_fixed_frame WINDOW: Wine lets the window manager resize a window (MWM_FUNC_RESIZE, 0x2, among the
# functions of _MOTIF_WM_HINTS) only when it has Windows' sizing border.
expect_fixed_frame() {
    local functions
    functions=$(xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.* = [^,]*, \([^,]*\),.*/\1/p')
    if [ -z "$functions" ] || (((functions & 0x2) != 0)); then
        echo "the About dialog has a sizing border (window manager functions \"$functions\")" >&2
        return 1
    fi
}

# link_opened ADDRESS: Wine's trace of ShellExecute shows the address handed over with the operation "open"
# and the show state SW_SHOWMAXIMIZED (3).
link_opened() {
    grep -q "verb=L\"open\" file=L\"$1\" .* show=0x00000003 " "$game_log"
}

# about_is_drawn: the About dialog is open and shows its blue blog link; sets about.
about_is_drawn() {
    about_dialog_shows && window=$about has_colour '#0000ff' 200x40+190+330
}

mkdir -p "$screenshots"
rm -f "$screenshots"/*.png
start_display
start_wine
WINEDEBUG=-all,trace+exec start_wine_game "$game"
"$here/check_pe.py" "$game" "$icon_file" "$product_header" --window-title "$(xdotool getwindowname "$window")"
wait_for_page "Welcome"
wait_for_title_to_show
expect_red_text VARNEL 67 736x90+0+330 "$wine_home"
shoot "$window" welcome

send_keys begin
wait_for_page "Step 1"

send_keys refused_name continue
wait_for_box
shoot "$(box_window)" warning
send_keys warning_ok
wait_for_no_box
[ "$(shown_page)" = "Step 1" ]

send_keys select_name guy
shoot "$window" step1
send_keys continue
wait_for_page "Step 2"

send_keys lady
shoot "$window" step2
send_keys continue
wait_for_page "Result"
shoot "$window" result

send_keys help_menu about_item
wait_until "the About dialog is drawn" about_is_drawn
shoot "$about" about
expect_fixed_frame "$about"
xdotool mousemove --window "$about" 230 347 click 1
wait_until "the blog is handed to the shell to open maximised" link_opened "https://blog.quintavel.example"
send_keys about_close
wait_until "the About dialog closes" eval '! about_dialog_shows'
# The browser that the link started may have taken the focus, as it does on Windows.
activate_window

send_keys thank_you
wait_for_page "Welcome"

send_keys file_menu exit_item
wait_for_box
shoot "$(box_window)" exit-question
send_keys answer_yes
expect_game_ends_with_zero "File > Exit, Yes"
echo "played a whole game in varnel.exe under Wine; exit code 0; screenshots in $screenshots"
