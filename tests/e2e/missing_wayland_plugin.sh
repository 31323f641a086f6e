#!/usr/bin/env bash
# missing_wayland_plugin.sh VARNEL QT_PLATFORM_PLUGIN_DIR
# On a Wayland desktop without X11 where Qt's Wayland plugin is not installed, the game must name the missing
# plugin, in one line with exit code 1, rather than call the display missing. The plugin is taken away for the
# game alone: in a mount namespace of its own, Qt's platform plugin folder is replaced by a copy without it.
# Catches: a missing package told as a missing desktop session.
set -euo pipefail
game=$1
plugin_dir=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/platforms" "$work/runtime"
cp "$plugin_dir"/libqxcb.so "$plugin_dir"/libqoffscreen.so "$work/platforms/"
# The Wayland display is there: its socket stands where WAYLAND_DISPLAY says.
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$work/runtime/wayland-varnel"

status=0
output=$(env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=wayland-varnel \
    unshare --mount --map-root-user sh -c 'mount --bind "$1" "$2" && exec "$3"' \
    sh "$work/platforms" "$plugin_dir" "$game" 2>&1) || status=$?
if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$output" | wc -l)" -ne 1 ] ||
    ! grep -q "Qt's Wayland platform plugin is not installed" <<<"$output"; then
    printf 'without the Wayland plugin: exit code %s, printed:\n%s\n' "$status" "$output" >&2
    exit 1
fi
echo "without the Wayland plugin the game says so: $output"
