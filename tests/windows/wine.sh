# Sourced by the Windows tests: a private, throw-away Wine prefix for the 64-bit programs.

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64

# start_wine: makes a new Wine prefix and starts its server; sets WINEPREFIX.
start_wine() {
    wine_home=$(mktemp -d)
    export WINEPREFIX=$wine_home/prefix
    export WINEDEBUG=-all
    # No offers to download Wine's .NET and HTML engines, which nothing here uses.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    "$wine" wineboot --init >/dev/null 2>&1
}

stop_wine() {
    [ -n "${wine_home:-}" ] || return 0
    "$wineserver" --kill 2>/dev/null || true
    "$wineserver" --wait 2>/dev/null || true
    rm -rf "$wine_home"
}
