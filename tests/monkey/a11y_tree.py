#!/usr/bin/python3
"""Prints the accessibility tree of a process, one object a line: role, name, states, and the actions it offers.

    a11y_tree.py PID
"""

import sys

import pyatspi


def describe(accessible, depth):
    states = sorted(pyatspi.stateToString(state) for state in accessible.getState().getStates())
    try:
        action = accessible.queryAction()
        actions = [action.getName(i) for i in range(action.nActions)]
    except NotImplementedError:
        actions = []
    print(f"{'  ' * depth}{accessible.getRoleName()} {accessible.name!r} {' '.join(states)}"
          f"{' actions=' + ','.join(actions) if actions else ''}", flush=True)
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child:
            describe(child, depth + 1)


def main():
    pid = int(sys.argv[1])
    for app in pyatspi.Registry.getDesktop(0):
        try:
            found = app and app.get_process_id() == pid
        except Exception:  # an ended program's entry, which the registry drops a moment later
            continue
        if found:
            describe(app, 0)
            return
    print(f"process {pid} is not on the accessibility bus")


if __name__ == "__main__":
    main()
