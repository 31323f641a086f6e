#!/usr/bin/env bash
# failures_are_quick.sh VARNEL
# The suite's own failures: a game that ends at once, a game that hangs before its window shows, a window
# manager that never comes up, a missing Python module, and a test that leaves a process running, each planted
# in a real test script run as CTest runs it. Each must fail within 60 seconds, say what went wrong, and leave
# no process behind. The cases run side by side, each on a display of its own.
# Catches: waits that outlast a dead game, cleanup cut short by a failing command in an exit trap, the same
# traceback printed at every look at the screen, and leaks that would hold CTest's output open.
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
contained=$here/../support/contained.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/bin" "$work/no-window-manager" "$work/python"
printf '#!/bin/sh\necho "varnel: cannot start" >&2\nexit 1\n' >"$work/bin/ends-at-once"
printf '#!/bin/sh\nexec sleep 600\n' >"$work/bin/hangs"
printf '#!/bin/sh\nexec sleep 600\n' >"$work/no-window-manager/openbox"
printf 'raise ImportError("No module named pyatspi")\n' >"$work/python/pyatspi.py"
printf '#!/bin/sh\nsetsid sleep 600 >/dev/null 2>&1 &\n' >"$work/bin/leaves-a-process"
chmod +x "$work/bin/"* "$work/no-window-manager/openbox"

# plant NAME COMMAND...: runs the command in the background as CTest runs a test, keeping its output, its exit
# code and how long it took.
plant() {
    local name=$1
    shift
    (
        status=0 start=$SECONDS
        "$contained" 90 "$@" >"$work/$name.out" 2>&1 || status=$?
        echo "$status $((SECONDS - start))" >"$work/$name.status"
    ) &
}

expected_ends_at_once="the game ended with exit code 1 while waiting until the game's window shows"
expected_hangs="timed out waiting until the game's window shows"
expected_no_window_manager="timed out waiting until openbox runs"
expected_no_python_module="a Python module the tests need is missing"
expected_a11y_ends_at_once="the program ended with exit code 1 while waiting until"
expected_leaves_a_process="the test left these processes running"

plant ends_at_once "$here/play_game.sh" "$work/bin/ends-at-once"
plant hangs "$here/play_game.sh" "$work/bin/hangs"
plant no_window_manager env PATH="$work/no-window-manager:$PATH" "$here/play_game.sh" "$game"
plant no_python_module env PYTHONPATH="$work/python" "$here/play_game.sh" "$game"
plant a11y_ends_at_once "$here/../a11y/atspi_session.sh" play_games.py "$work/bin/ends-at-once"
plant leaves_a_process "$work/bin/leaves-a-process"
wait

failed=0
for name in ends_at_once hangs no_window_manager no_python_module a11y_ends_at_once leaves_a_process; do
    read -r status seconds <"$work/$name.status"
    expected_name=expected_$name
    problem=
    if [ "$status" -eq 0 ]; then
        problem="passed"
    elif [ "$seconds" -gt 60 ]; then
        problem="took $seconds seconds to fail"
    elif ! grep -qF -- "${!expected_name}" "$work/$name.out"; then
        problem="did not say \"${!expected_name}\""
    elif [ "$name" != leaves_a_process ] && grep -qF -- "$expected_leaves_a_process" "$work/$name.out"; then
        problem="left a process behind"
    fi
    if [ -n "$problem" ]; then
        echo "--- $name: $problem; it printed:" >&2
        tail -n 30 "$work/$name.out" >&2
        failed=1
    else
        echo "$name: failed in $seconds s: $(grep -F -- "${!expected_name}" "$work/$name.out" | head -n 1)"
    fi
done
exit "$failed"
