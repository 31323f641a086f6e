#!/usr/bin/env bash
# Builds the game and takes a screenshot of each of its four pages and of the About dialog into docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target varnel
source tests/e2e/xsession.sh
trap stop_display EXIT

shoot() {
    sleep 0.3
    import -frame -window "$1" "docs/$2.png"
    echo "docs/$2.png"
}


mkdir -p docs
start_display
start_game build/release/app/varnel
wait_for_page "Welcome"
wait_until "the blinking title shows" has_colour '#ff0000' 736x90+0+330
shoot "$window" welcome

xdotool key Return
wait_for_page "Step 1"
xdotool type --delay 20 "Romeo"
shoot "$window" step1

xdotool key Return
wait_for_page "Step 2"
xdotool type --delay 20 "Juliet"
shoot "$window" step2

xdotool key Return
wait_for_page "Result"
shoot "$window" result

xdotool key alt+h a
about=$(timeout 10 xdotool search --sync --onlyvisible --name '^About Quintavel Varnel 2.0$' | head -n 1)
shoot "$about" about
xdotool key Return
kill "$game_pid"
