# Sourced by the Windows tests: a private, throw-away Wine prefix for the 64-bit programs.

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64

# Wine's own fonts (Debian's fonts-wine): Tahoma, MS Sans Serif, Marlett and the rest that Windows has.
wine_fonts=/usr/share/wine/fonts

# start_wine: makes a new Wine prefix with Wine's fonts in its Windows font folder and starts its server;
# sets WINEPREFIX.
start_wine() {
    wine_home=$(mktemp -d)
    export WINEPREFIX=$wine_home/prefix
    export WINEDEBUG=-all
    # No offers to download Wine's .NET and HTML engines, which nothing here uses.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    "$wine" wineboot --init >/dev/null 2>&1
    install_wine_fonts
}

# install_wine_fonts: links Wine's fonts into the prefix's C:\windows\Fonts, where Windows keeps Tahoma.
# Debian 12's Wine 8 looks for them in its data folder under the name "usr\share\wine\../fonts\<file>",
# which never resolves ("not found" in WINEDEBUG=+file), and the new prefix's font folder is empty: without
# this no program under Wine has Tahoma or "MS Shell Dlg" (which Wine maps to Tahoma), and Qt, finding no
# Tahoma, draws every text in a serif face (C059 here).
install_wine_fonts() {
    ln -s "$wine_fonts"/* "$WINEPREFIX/drive_c/windows/Fonts/"
}

# stop_wine: ends the prefix's programs and its server, waiting ten seconds at most, and removes the prefix.
stop_wine() {
    [ -n "${wine_home:-}" ] || return 0
    "$wineserver" --kill 2>/dev/null || true
    timeout 10 "$wineserver" --wait 2>/dev/null || true
    rm -rf "$wine_home"
}

# visible_window TITLE: the id of a visible window with exactly this title, or nothing. xdotool search stops
# with an X error when a window vanishes while it walks the window tree, as Wine's short-lived helper
# windows (menus, for one) do; such a search finds nothing and is tried again.
visible_window() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true
}

# wait_for_window TITLE: waits up to 20 seconds for a visible window with this title; prints its id.
wait_for_window() {
    local id
    for _ in $(seq 200); do
        id=$(visible_window "$1")
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "timed out waiting for the window \"$1\"" >&2
    return 1
}

# start_wine_game EXE [LOCALE]: starts the game under Wine, waits for its window and gives it the focus, as
# start_game in tests/e2e/xsession.sh does; sets game_pid and window. With a locale (de_DE.UTF-8), the
# user's UI language is that locale's language: Wine takes it from LC_ALL even where the system has no such
# locale, where LANG alone gives English.
start_wine_game() {
    game_log=$(mktemp)
    env ${2:+LC_ALL="$2"} "$wine" "$1" >"$game_log" 2>&1 &
    game_pid=$!
    window=$(wait_for_window "Quintavel Varnel 2.0")
    activate_window
}
