# Sourced by the Windows tests: a private, throw-away Wine prefix for the 64-bit programs.

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64

# How fast the games under Wine are typed into (xsession.sh's send_keys): milliseconds a letter.
typing_delay=50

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

# start_wine_game EXE [LOCALE]: starts the game under Wine, waits for its window and gives it the focus, as
# start_game in tests/e2e/xsession.sh does; sets game_pid and window. With a locale (de_DE.UTF-8), the
# user's UI language is that locale's language: Wine takes it from LC_ALL even where the system has no such
# locale, where LANG alone gives English.
start_wine_game() {
    game_log=$(mktemp)
    env ${2:+LC_ALL="$2"} "$wine" "$1" >"$game_log" 2>&1 &
    game_pid=$!
    wait_until "the game's window shows" game_window_shows
    activate_window
}
