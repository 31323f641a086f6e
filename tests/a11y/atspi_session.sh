#!/usr/bin/env bash
# Runs one of the Python scripts here in a private D-Bus session, with its own accessibility bus, on a virtual X
# display with a window manager. Nothing is shared with the desktop or with another run: the accessibility bus
# puts its socket under XDG_RUNTIME_DIR, which is a fresh directory here.
#
#     atspi_session.sh SCRIPT VARNEL
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${VARNEL_A11Y_SESSION:-}" ]; then
    runtime_dir=$(mktemp -d)
    trap 'rm -rf "$runtime_dir"' EXIT
    chmod 700 "$runtime_dir"
    export XDG_RUNTIME_DIR=$runtime_dir VARNEL_A11Y_SESSION=1
    # dbus-run-session ends the session bus, and with it the accessibility bus, when the script ends.
    dbus-run-session -- "$0" "$@"
    exit
fi

source "$here/../e2e/xsession.sh"
trap stop_display EXIT
start_display
/usr/bin/python3 "$here/$1" "$2"
