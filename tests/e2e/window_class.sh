#!/usr/bin/env bash
# The installed game's window on a virtual X display carries the WM_CLASS that docks and task bars match
# with its menu entry: the class is the desktop file's StartupWMClass and its name without ".desktop", the
# instance the name of the command that the entry runs (by its installed path).
# Usage: window_class.sh BUILD_DIR WORK_DIR
set -euo pipefail
build_dir=$1
work_dir=$2
source "$(dirname "$0")/xsession.sh"
trap stop_display EXIT

rm -rf "$work_dir"
cmake --install "$build_dir" --prefix "$work_dir" >/dev/null
desktop_files=("$work_dir"/share/applications/*.desktop)
[ ${#desktop_files[@]} -eq 1 ] || { echo "expected one desktop file: ${desktop_files[*]}" >&2; exit 1; }
desktop_file=${desktop_files[0]}
desktop_id=$(basename "$desktop_file" .desktop)
entry_value() {
    sed -n "s/^$1=//p" "$desktop_file"
}
startup_class=$(entry_value StartupWMClass)
command=$(entry_value Exec)
command=${command%% *}
command_name=$(basename "$command")

start_display
start_game "$command"
# xprop prints: WM_CLASS(STRING) = "instance", "class"
wm_class=$(xprop -id "$window" WM_CLASS)
instance=$(sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)", "[^"]*"$/\1/p' <<<"$wm_class")
class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wm_class")
kill "$game_pid"

failed=0
expect() {
    if [ "$2" != "$3" ]; then
        echo "$1: \"$2\", expected \"$3\" ($wm_class)" >&2
        failed=1
    fi
}
expect "WM_CLASS class against StartupWMClass" "$class" "$startup_class"
expect "WM_CLASS class against the desktop file's name" "$class" "$desktop_id"
expect "WM_CLASS instance against the command the entry runs" "$instance" "$command_name"
[ "$failed" -eq 0 ] && echo "WM_CLASS $wm_class matches $(basename "$desktop_file")"
exit "$failed"
