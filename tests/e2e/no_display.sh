#!/usr/bin/env bash
# Started without a display the game must say so in one line and exit 1: no abort, no core dump, no
# advice to reinstall. A window system that cannot start at all is no_window_system.sh's.
set -uo pipefail
game=$1
failed=0

# check DESCRIPTION VAR=value...: runs the game with the environment given and checks how it ends.
check() {
    local description=$1 output status
    shift
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$game" 2>&1)
    status=$?
    if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$output" | wc -l)" -ne 1 ] ||
        ! grep -q 'cannot open a display' <<<"$output"; then
        printf '%s: exit code %s, printed:\n%s\n' "$description" "$status" "$output" >&2
        failed=1
    fi
}

check "no display at all"
check "an X display that does not exist" DISPLAY=:4099
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
check "a Wayland display that does not exist" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=varnel-nowhere QT_QPA_PLATFORM=wayland

exit "$failed"
