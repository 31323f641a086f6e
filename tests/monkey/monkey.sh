#!/usr/bin/env bash
# monkey.sh x|a11y VARNEL WINDOW_MANAGER SECONDS SEED FOLDER [REPLAY_LOG]
# Runs one of the monkeys (x_monkey.py, a11y_monkey.py) on the real game for SECONDS, on a virtual X display of
# its own with the window manager and the display's own D-Bus session and accessibility bus, so that several
# runs go side by side. The action log, the game's output and, for a stuck game, the state of its windows, its
# accessibility tree, its threads' backtraces and a screenshot are kept in FOLDER. With REPLAY_LOG (a run's
# FOLDER/actions.log) the actions of that run are sent again at the times they were sent.
# The exit code is 0 when every game of the run ended with exit code 0 and the last one on File > Exit, Yes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
kind=$1 game=$2 window_manager=$3 seconds=$4 seed=$5 folder=$6
source "$here/../e2e/xsession.sh"
trap stop_display EXIT
mkdir -p "$folder"
start_display "$window_manager"
MONKEY_WINDOW_MANAGER=$window_manager PYTHONDONTWRITEBYTECODE=1 \
    /usr/bin/python3 "$here/${kind}_monkey.py" "$game" "$seconds" "$seed" "$folder" "${@:7}"
