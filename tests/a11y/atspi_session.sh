#!/usr/bin/env bash
# Runs one of the Python scripts here on a virtual X display with a window manager, in the display's own D-Bus
# session and accessibility bus (see start_display), so that nothing is shared with the desktop or with another
# run.
#
#     atspi_session.sh SCRIPT VARNEL
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/xsession.sh"
trap stop_display EXIT
start_display
/usr/bin/python3 "$here/$1" "$2"
