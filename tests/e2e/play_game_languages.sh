#!/usr/bin/env bash
# Games in the real program under a virtual X display, with real key events, in the desktop's language: in
# German with the German access letters (Alt+B Beginnen, Alt+Z Zurück, Alt+W Weiter, Alt+D then B for Beenden, N
# for Nein), and in Arabic, where the window is mirrored: the Welcome page's link stands at the right, where
# English has Begin; in Japanese and in Hindi with the Latin access letters written after their words ("開始(&B)"),
# names in their scripts and the exit question answered No ("いいえ(&N)"), and in Persian, mirrored, on the
# Persian keyboard with the Persian access letters ("&شروع", "ا&دامه", "باز&گشت", "پرو&نده" then "&خروج", "&نه"). Each
# game ends by Alt+F4 with exit code 0.
set -euo pipefail
game=$1
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/spare_keys.sh"
trap end_game_session EXIT

# link_at SIDE: the Welcome page's blue link stands in that half of the page's bottom, and not in the other.
link_at() {
    local left="360x60+0+520" right="360x60+376+520"
    take_snapshot
    if [ "$1" = right ]; then
        snapshot_has '#0000ff' "$right" && ! snapshot_has '#0000ff' "$left"
    else
        snapshot_has '#0000ff' "$left" && ! snapshot_has '#0000ff' "$right"
    fi
}

start_display

start_game_in de "$game"
wait_for_page "Welcome"
xdotool key alt+b
wait_for_page "Step 1"
xdotool type --delay 20 "Romeo"
xdotool key alt+z
wait_for_page "Welcome"
xdotool key alt+b
wait_for_page "Step 1"
xdotool key alt+w
wait_for_page "Step 2"
xdotool type --delay 20 "Juliet"
xdotool key alt+w
wait_for_page "Result"
xdotool key Return
wait_for_page "Welcome"
xdotool key alt+d b
wait_for_box
xdotool key n
wait_for_no_box
xdotool key alt+F4
expect_game_ends_with_zero "Alt+F4 in German"

rm -f "$game_log"
start_game_in ar "$game"
wait_until "the link stands at the right of the Welcome page" link_at right
xdotool key Return
wait_for_page "Step 1"
xdotool type --delay 20 "Romeo"
xdotool key Return
wait_for_page "Step 2"
xdotool type --delay 20 "Juliet"
xdotool key Return
wait_for_page "Result"
xdotool key Return
wait_until "the mirrored Welcome page is back" link_at right
xdotool key alt+F4
expect_game_ends_with_zero "Alt+F4 in Arabic"
# play_with_latin_letters LANGUAGE GUY LADY: a game in a language whose captions carry Latin access letters after
# their words, as English's: Begin, Back, Begin, Continue, Continue, Thank you, File > Exit, No, Alt+F4.
play_with_latin_letters() {
    rm -f "$game_log"
    map_spare_keys "$2$3"
    start_game_in "$1" "$game"
    wait_for_page "Welcome"
    xdotool key alt+b
    wait_for_page "Step 1"
    xdotool type --delay 20 "$2"
    xdotool key alt+b
    wait_for_page "Welcome"
    xdotool key alt+b
    wait_for_page "Step 1"
    xdotool key alt+c
    wait_for_page "Step 2"
    xdotool type --delay 20 "$3"
    xdotool key alt+c
    wait_for_page "Result"
    xdotool key Return
    wait_for_page "Welcome"
    xdotool key alt+f x
    wait_for_box
    xdotool key n
    wait_for_no_box
    xdotool key alt+F4
    expect_game_ends_with_zero "Alt+F4 in $1"
}
play_with_latin_letters ja 太郎 花子
play_with_latin_letters hi राम सीता

rm -f "$game_log"
setxkbmap -layout ir
start_game_in fa "$game"
wait_until "the link stands at the right of the Welcome page" link_at right
xdotool key alt+Arabic_sheen
wait_for_page "Step 1"
xdotool type --delay 20 "رامین"
xdotool key alt+U06AF
wait_until "the mirrored Welcome page is back" link_at right
xdotool key alt+Arabic_sheen
wait_for_page "Step 1"
xdotool key alt+Arabic_dal
wait_for_page "Step 2"
xdotool type --delay 20 "سارا"
xdotool key alt+Arabic_dal
wait_for_page "Result"
xdotool key Return
wait_until "the mirrored Welcome page is back" link_at right
xdotool key alt+Arabic_noon Arabic_khah
wait_for_box
xdotool key Arabic_noon
wait_for_no_box
xdotool key alt+F4
expect_game_ends_with_zero "Alt+F4 in Persian"
echo "played a game in German, Arabic, Japanese, Hindi and Persian; exit code 0"
