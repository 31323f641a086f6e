#!/usr/bin/env bash
# arabic_menu_bar.sh VARNEL_EXE SCREENSHOTS
# Starts varnel.exe under Wine in Arabic, where it draws with Qt's Windows style, mirrored, and reads its menu
# bar (see menu_titles_joined.py): each title must be drawn as one joined word with its access letter
# underlined. Saves the window as SCREENSHOTS/arabic-menu-bar.png.
# Catches: a menu bar title whose first letter, the underlined one, is shaped apart from the rest of its word.
set -euo pipefail
game=$1
screenshots=$2
here=$(dirname "$0")
source "$here/../e2e/xsession.sh"
source "$here/wine.sh"
source "$here/game.sh"
trap end_wine_game EXIT

mkdir -p "$screenshots"
start_display
start_wine
start_wine_game "$game" ar_EG.UTF-8
client=$screenshots/arabic-client.png
# menu_bar_drawn: true once the menu bar shows its two titles.
menu_bar_drawn() {
    import -window "$window" "$client" 2>/dev/null &&
        [ "$(convert "$client" -crop "x19+0+0" +repage -threshold 50% -negate -format '%[fx:mean>0]' info:)" = 1 ]
}
wait_until "the menu bar is drawn" menu_bar_drawn
sleep 1
import -window "$window" "$client"
shoot "$window" arabic-menu-bar
"$here/menu_titles_joined.py" "$client" "$here/../../resources/translations/varnel_ar.ts"
rm "$client"
