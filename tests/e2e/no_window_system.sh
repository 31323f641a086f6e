#!/usr/bin/env bash
# A window system that cannot start (a platform plugin that is unknown, not installed, or finds no device) is
# told in one line with exit code 1: no abort, no core dump, none of Qt's words for developers. Nothing from
# the environment or the command name reaches the terminal raw, in that line or in Qt's own messages.
# Usage: no_window_system.sh GAME
set -uo pipefail
game=$1
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A copy of the game whose qt.conf points Qt at a plugin folder holding only the X11 platform: a system
# without Qt's Wayland plugin, or (with that folder emptied) without the default one.
mkdir -p "$work/game/plugins/platforms" "$work/runtime"
chmod 700 "$work/runtime"
cp "$game" "$work/game/"
printf '[Paths]\nPlugins=plugins\n' >"$work/game/qt.conf"
platforms=$(dirname "$(find /usr/lib -path '*/qt6/plugins/platforms/libqxcb.so' -print -quit)")
cp "$platforms/libqxcb.so" "$work/game/plugins/platforms/"
copy="$work/game/$(basename "$game")"

fail() {
    printf '%s: %s; exit code %s, printed:\n%s\n' "$1" "$2" "$3" "$4" >&2
    failed=1
}

# True when the text holds a C0 or C1 control other than the line feed and tab of Qt's layout, or DEL.
holds_control() {
    LC_ALL=C grep -qP '[\x00-\x08\x0b-\x1f\x7f]|\xc2[\x80-\x9f]' <<<"$1"
}

# check DESCRIPTION EXPECTED COMMAND...: runs the command without a display and checks that it ends with
# exit code 1 after one clean line holding EXPECTED.
check() {
    local description=$1 expected=$2 output status
    shift 2
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work/runtime" "$@" 2>&1)
    status=$?
    if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$output" | wc -l)" -ne 1 ] || ! grep -qF "$expected" <<<"$output"; then
        fail "$description" "expected one line with '$expected'" "$status" "$output"
    elif holds_control "$output"; then
        fail "$description" "a control character reached the terminal" "$status" "$(cat -v <<<"$output")"
    fi
}

cannot_start="cannot start on the window system that QT_QPA_PLATFORM names"
check "an unknown platform plugin" "$cannot_start (QT_QPA_PLATFORM=bogus)" env QT_QPA_PLATFORM=bogus "$game"
check "EGLFS without a graphics device" "$cannot_start (QT_QPA_PLATFORM=eglfs)" env QT_QPA_PLATFORM=eglfs "$game"
check "a frame buffer that is not there" "$cannot_start (QT_QPA_PLATFORM=linuxfb)" env QT_QPA_PLATFORM=linuxfb "$game"
check "Wayland without Qt's Wayland plugin" "$cannot_start (QT_QPA_PLATFORM=wayland)" \
    env QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=varnel-nowhere "$copy"
rm "$work/game/plugins/platforms/libqxcb.so"
check "no platform plugin at all" "the Qt platform plugin for this desktop is missing or broken" \
    env -u QT_QPA_PLATFORM "$copy"

check "escapes in the display's name" 'DISPLAY=<U+001B>]0;owned<U+0007><U+001B>[2J:99' \
    env DISPLAY=$'\e]0;owned\a\e[2J:99' QT_QPA_PLATFORM=xcb "$game"
check "escapes in the platform's name" 'QT_QPA_PLATFORM=x<U+001B>[2J<U+009B>' env QT_QPA_PLATFORM=$'x\e[2J\xc2\x9b' "$game"
check "escapes in the command's name" 'va<U+001B>[31mrnel: cannot open a display' \
    bash -c 'exec -a "$1" "$2"' - $'/some/where/va\e[31mrnel' "$game"

# Qt quotes a style that does not exist as it stands; the game starts all the same, on the offscreen platform.
output=$(XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen QT_STYLE_OVERRIDE=$'\e[2Jnone' timeout 2 "$game" 2>&1)
status=$?
if ! grep -qF "invalid style override '<U+001B>[2Jnone'" <<<"$output" || holds_control "$output"; then
    fail "escapes in a style Qt warns of" "expected Qt's warning, escaped" "$status" "$(cat -v <<<"$output")"
fi
exit "$failed"
