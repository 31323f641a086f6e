#!/usr/bin/env bash
# play_game_german.sh VARNEL_EXE SCREENSHOT_DIR
# Plays one whole game in varnel.exe under Wine in German, the user's language as Wine takes it from LC_ALL,
# with real key events and the German access letters: Alt+B for Beginnen, two names each sent on with Alt+W
# for Weiter, the verdict read from the Result page, Danke!, then Alt+D B for Datei > Beenden, answered first
# N for Nein and then J for Ja, which must end the program with exit code 0. Saves screenshots of the Welcome
# and Result pages and of the exit question in SCREENSHOT_DIR.
# Catches: the translations or Qt's own German texts (Ja, Nein) missing from the Windows build, the
# user's UI language not followed on Windows, and German access letters that do not work there.
set -euo pipefail
game=$1
screenshots=$2
here=$(dirname "$0")
source "$here/../e2e/xsession.sh"
source "$here/wine.sh"
source "$here/game.sh"
trap end_wine_game EXIT

mkdir -p "$screenshots"
rm -f "$screenshots"/*.png
start_display
start_wine
start_wine_game "$game" de_DE.UTF-8
wait_for_page "Welcome"
shoot "$window" welcome

xdotool key alt+b
wait_for_page "Step 1"
send_keys guy
xdotool key alt+w
wait_for_page "Step 2"
send_keys lady
xdotool key alt+w
wait_for_page "Result"
take_snapshot
shoot "$window" result
# The verdict, read among the other German verdicts and the English one.
expect_red_text_among "ein ideales Ehepaar" 40 736x80+0+235 "$wine_home" \
    Freunde "ein Liebespaar" "einander zugetan" Feinde Turteltauben "Suitable Marriage Partners"

xdotool key Return
wait_for_page "Welcome"
xdotool key alt+d b
wait_for_box
shoot "$(box_window)" exit-question
xdotool key n
wait_for_no_box
xdotool key alt+d b
wait_for_box
# J, the letter of Qt's German "&Ja", answers Yes; in a box left in English it does nothing.
xdotool key j
expect_game_ends_with_zero "Datei > Beenden, Ja"
echo "played a whole game in German in varnel.exe under Wine; exit code 0; screenshots in $screenshots"
