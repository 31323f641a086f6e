#!/usr/bin/env bash
# exit_question_storm.sh VARNEL WINDOW_MANAGER
# File > Exit's question stays something a user can answer whatever the window manager does around it: amid a
# storm of moves, 1x1 resizes, minimising and restoring of both windows as the question opens, after the window
# manager withdrew it (unmapped, back on the root window, no WM_STATE) and after it was shaded, the question shows
# again as soon as the user turns to the main window, and once answered the main window has the keyboard again;
# answered Yes it ends the game with exit code 0.
# Catches: a question whose window is not mapped while its loop runs, which leaves a program that nothing but
# killing it ends (the main window blocked, every key and click refused); a shaded question that stays shaded
# (xfwm4, mutter); a main window that the window manager calls active while the keyboard is on no window once a
# question it had minimised while shaded closes (xfwm4), where no key, click or activation reaches the game.
set -euo pipefail
game=$1
window_manager=$2
source "$(dirname "$0")/xsession.sh"
trap end_game_session EXIT
export QT_QPA_PLATFORM=xcb

fail() {
    echo "$window_manager: $1" >&2
    exit 1
}

# Every window headed "Quintavel", mapped or not.
question_windows() {
    xdotool search --name '^Quintavel$' 2>/dev/null || true
}

question_shows() {
    local question
    question=$(question_windows | head -n 1)
    [ -n "$question" ] && xwininfo -id "$question" | grep -q 'Map State: IsViewable'
}

no_question() {
    [ -z "$(question_windows)" ]
}

# turn_to_main_window HOW: what a user does with a program that seems stuck: clicks into its window ("click"),
# or minimises and restores it ("restore").
turn_to_main_window() {
    if [ "$1" = restore ]; then
        xdotool windowminimize "$window"
        sleep 0.2
        timeout 5 xdotool windowactivate "$window" 2>/dev/null || true
    else
        xdotool mousemove --window "$window" 300 200 click 1
    fi
}

# expect_question_back HOW WHAT: the question shows within a few seconds of the user turning to the main window.
expect_question_back() {
    local deadline=$((SECONDS + 5))
    turn_to_main_window "$1"
    until question_shows; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the exit question does not show again on a $1 after $2"
        sleep 0.1
    done
}

# answer y|n: the question's own letter key, as play_game.sh answers it, once the question has the keyboard: a
# window manager may call it active (mutter, after the storm) while the X input focus is still on a window of
# its own, where a key goes nowhere.
answer() {
    local question
    question=$(question_windows | head -n 1)
    timeout 5 xdotool windowactivate "$question" 2>/dev/null || true
    wait_for_keyboard "$question"
    xdotool key "$1"
    wait_seconds=5 wait_until "the exit question closes on ${1^^}" no_question
}

# hide_question withdraw|shade QUESTION: the question's contents taken off the screen behind the game's back, and
# the window manager's doing so awaited by the property it changes: withdrawn (unmapped, as the window manager
# left it in the stuck state: WM_STATE changes), or shaded as a click on its title bar's shade button asks
# (xfwm4 then unmaps it within its frame, WM_STATE stays Normal: _NET_WM_STATE changes). Not by watching the map
# state: under mutter (and xfwm4 at times) the game maps the question again within a tenth of a second, as the
# window manager hands the focus to the blocked main window.
hide_question() {
    /usr/bin/python3 - "$@" <<'EOF'
import sys
import time

from Xlib import X, display, protocol

how, window = sys.argv[1], int(sys.argv[2])
connection = display.Display()
question = connection.create_resource_object("window", window)
question.change_attributes(event_mask=X.PropertyChangeMask)
if how == "withdraw":
    changed = connection.intern_atom("WM_STATE")
    question.unmap()
else:
    changed = connection.intern_atom("_NET_WM_STATE")
    add, source_is_pager = 1, 2
    shade = protocol.event.ClientMessage(window=question, client_type=changed, data=(
        32, [add, connection.intern_atom("_NET_WM_STATE_SHADED"), 0, source_is_pager, 0]))
    connection.screen().root.send_event(shade, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
connection.flush()
deadline = time.monotonic() + 20
while time.monotonic() < deadline:
    while connection.pending_events():
        event = connection.next_event()
        if event.type == X.PropertyNotify and event.atom == changed:
            sys.exit(0)
    time.sleep(0.05)
sys.exit(f"the window manager did not {how} the question")
EOF
}

# change_state add|remove STATE WINDOW: the window manager asked, as a pager asks it, to add or remove the state
# (_NET_WM_STATE_FULLSCREEN, ...), and awaited until the window has it or lacks it (the game may have seen to it
# already).
change_state() {
    /usr/bin/python3 - "$@" <<'EOF'
import sys
import time

from Xlib import X, Xatom, display, protocol

action, name, window = sys.argv[1], sys.argv[2], int(sys.argv[3])
connection = display.Display()
target = connection.create_resource_object("window", window)
states, state = connection.intern_atom("_NET_WM_STATE"), connection.intern_atom(name)
source_is_pager = 2
message = protocol.event.ClientMessage(window=target, client_type=states, data=(
    32, [1 if action == "add" else 0, state, 0, source_is_pager, 0]))
connection.screen().root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
connection.flush()
deadline = time.monotonic() + 5
while time.monotonic() < deadline:
    present = target.get_full_property(states, Xatom.ATOM)
    if (present is not None and state in present.value) == (action == "add"):
        sys.exit(0)
    time.sleep(0.05)
sys.exit(f"the window manager did not {action} {name}")
EOF
}

start_display "$window_manager"
start_game "$game"

RANDOM=42
for cycle in 1 2 3 4; do
    activate_window
    xdotool key alt+f x
    for step in 1 2 3 4 5 6 7 8; do
        question=$(question_windows | head -n 1)
        target=$window
        [ $((RANDOM % 2)) -eq 0 ] && [ -n "$question" ] && target=$question
        case $((RANDOM % 4)) in
        0) xdotool windowmove "$target" $((RANDOM % 600)) $((RANDOM % 400)) ;;
        1) xdotool windowsize "$target" 1 1 ;;
        2) xdotool windowminimize "$target" ;;
        3) xdotool windowactivate "$target" 2>/dev/null || true ;;
        esac
        sleep "0.0$((RANDOM % 4))"
    done
    expect_question_back restore "the storm of cycle $cycle"
    answer n
done

for hidden in withdraw shade; do
    for how in click restore; do
        activate_window
        xdotool key alt+f x
        wait_until "the exit question shows" question_shows
        hide_question "$hidden" "$(question_windows | head -n 1)"
        expect_question_back "$how" "a $hidden of the question"
        answer n
    done
done

# Shaded over the fullscreen main window, then minimised and restored with it (xfwm4 unmaps the shaded question
# once more, which shows as no event, and so takes the question's unmapping as it closes for its own doing),
# unshaded and answered with the pointer over the main window: the main window has the keyboard again.
activate_window
change_state add _NET_WM_STATE_FULLSCREEN "$window"
xdotool key alt+f x
wait_until "the exit question shows" question_shows
question=$(question_windows | head -n 1)
hide_question shade "$question"
xdotool windowminimize "$window"
sleep 0.2
timeout 5 xdotool windowactivate "$window" 2>/dev/null || true
change_state remove _NET_WM_STATE_SHADED "$question"
xdotool mousemove --window "$window" 300 200
answer n
wait_seconds=5 wait_for_keyboard || fail "the main window does not get the keyboard back after a shaded, minimised question"

activate_window
xdotool key alt+f x
wait_until "the exit question shows" question_shows
answer y
expect_game_ends_with_zero "File > Exit answered Yes"
