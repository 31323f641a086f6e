#!/usr/bin/env bash
# setup_pages.sh SETUP_EXE SCREENSHOTS LANGUAGES_NSH
# Goes through setup's pages under Wine as a German user would, updating an installed copy: whom to install
# for, the notices, the folder, where Install is pressed after the game was started (setup must ask to close
# it and change nothing until it is closed), the installation and the finish page, whose "Run" starts the
# game. Then starts setup in each of the game's languages, and in those of other countries that it chooses as
# the game does; the game's languages are those whose setup texts LANGUAGES_NSH, which the build wrote,
# includes. Saves a screenshot of each page in SCREENSHOTS.
# Catches: a check for the running game made only when setup starts, an installer that overwrites a running
# game's files, a finish page that does not start the game, setup in another language than the game's, and a
# language of the game that this test has no locale to start setup in.
set -euo pipefail
setup=$1
screenshots=$2
languages_nsh=$3
here=$(dirname "$0")
source "$here/../e2e/xsession.sh"
source "$here/wine.sh"
source "$here/game.sh"
trap end_wine_game EXIT

mkdir -p "$screenshots"
rm -f "$screenshots"/*.png
installed="Program Files/Quintavel Varnel"
language_files=/usr/share/nsis/Contrib/Language\ files

fail() {
    echo "$*" >&2
    exit 1
}

# caption NSIS_LANGUAGE: setup's title in the language, from NSIS's language file.
caption() {
    grep -A1 '^# ^SetupCaption' "$language_files/$1.nlf" | tail -n 1 | tr -d '\r' |
        sed 's/\$(^Name)/Quintavel Varnel/'
}

# setup_windows TITLE: the visible windows with this title. xdotool's search by name takes no title outside
# ASCII, and Wine adds a space to some of setup's titles.
setup_windows() {
    local id name
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null || true); do
        name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
        [ "${name% }" = "$1" ] && echo "$id"
    done
    return 0
}

windows_titled() {
    setup_windows "$1" | wc -l
}

# setup_window_shows TITLE: true when a window with this title is visible.
setup_window_shows() {
    [ "$(windows_titled "$1")" -ge 1 ]
}

# wait_for_setup TITLE: waits for setup's window with this title; prints its id.
wait_for_setup() {
    wait_until "a window titled \"$1\" appears" setup_window_shows "$1" && setup_windows "$1" | head -n 1
}

# start_setup LOCALE: starts setup in the locale's language; sets setup_pid.
start_setup() {
    LC_ALL=$1 "$wine" "$setup" >/dev/null 2>&1 &
    setup_pid=$!
}

# press KEY: the key in setup's window, given the focus first.
press() {
    window=$setup_window
    activate_window
    xdotool key "$1"
    sleep 1
}

start_display
start_wine
drive_c=$WINEPREFIX/drive_c
"$wine" "$setup" /S

title=$(caption German)
start_setup de_DE.UTF-8
setup_window=$(wait_for_setup "$title")
sleep 1
shoot "$setup_window" setup-users
press Return
shoot "$setup_window" setup-notices
press Return
shoot "$setup_window" setup-folder

# The game starts while setup shows its folder page; Install must not touch its files.
touch -d '2000-01-01' "$drive_c/$installed/varnel.exe"
start_wine_game "$drive_c/$installed/varnel.exe" de_DE.UTF-8
press Return
wait_until "setup asks to close the game" eval '[ "$(windows_titled "$title")" -eq 2 ]'
shoot "$(xdotool getactivewindow)" setup-game-running
[ "$(stat -c %Y "$drive_c/$installed/varnel.exe")" = "$(date -d 2000-01-01 +%s)" ] ||
    fail "setup wrote the files of the running game"
# Cancel: setup stays on its folder page.
xdotool key Escape
wait_until "the question closes" eval '[ "$(windows_titled "$title")" -eq 1 ]'
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
# Its end is no failure of the waits that follow.
unset game_pid
wait_until "the game's window closes" eval '! game_window_shows'

press Return
wait_until "setup has installed" eval \
    '[ "$(stat -c %Y "$drive_c/$installed/varnel.exe")" != "$(date -d 2000-01-01 +%s)" ]'
sleep 2
shoot "$setup_window" setup-finish
press Return
wait_until "the game's window shows" game_window_shows || fail "the finish page's Run did not start the game"
"$wineserver" --kill
"$wineserver" --wait

# The locale that starts setup in each of the game's languages, then those of other countries that read one of
# them: Spanish of Mexico (by its primary language), Portuguese of Portugal (the Brazilian), and Chinese by its
# script, Hong Kong's Traditional and Singapore's Simplified.
declare -A locale_of=(
    [en]=en_US [de]=de_DE [fr]=fr_FR [es]=es_ES [pt_BR]=pt_BR [it]=it_IT [pl]=pl_PL [tr]=tr_TR [ru]=ru_RU
    [ar]=ar_EG [he]=he_IL [zh_CN]=zh_CN [zh_TW]=zh_TW [ja]=ja_JP [ko]=ko_KR [hi]=hi_IN [id]=id_ID [vi]=vi_VN
    [th]=th_TH [fa]=fa_IR [uk]=uk_UA
)
others="es_MX es
pt_PT pt_BR
zh_HK zh_TW
zh_SG zh_CN"

# The game's languages in the order setup includes their texts, and the NSIS language file each one's texts use.
languages=()
declare -A nsis_language_of=()
while read -r language texts; do
    languages+=("$language")
    nsis_language_of[$language]=$(sed -n 's/^!insertmacro MUI_LANGUAGE "\(.*\)"$/\1/p' "$texts")
done < <(sed -n 's|^!include .*"\(.*/\([^/]*\)\.nsh\)"$|\2 \1|p' "$languages_nsh")
[ ${#languages[@]} -gt 0 ] || fail "$languages_nsh includes the texts of none of the game's languages"

# setup_speaks LOCALE LANGUAGE: setup started in the locale is titled in the game's language.
setup_speaks() {
    start_setup "$1.UTF-8"
    title=$(caption "${nsis_language_of[$2]}")
    setup_window=$(wait_for_setup "$title") || fail "setup in $1 is not titled \"$title\""
    shoot "$setup_window" "setup-$1"
    kill "$setup_pid"
    "$wineserver" --kill
    "$wineserver" --wait
}

for language in "${languages[@]}"; do
    [ -n "${locale_of[$language]:-}" ] || fail "this test has no locale to start setup in the game's language $language"
    setup_speaks "${locale_of[$language]}" "$language"
done
while read -r locale language; do
    setup_speaks "$locale" "$language"
done <<<"$others"
echo "went through setup's pages in German, which asked to close the game started on its folder page and ran" \
    "it from the finish page, and started setup in the game's languages; screenshots in $screenshots"
