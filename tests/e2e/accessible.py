#!/usr/bin/python3
"""Reads the game's state from the accessibility bus, as a screen reader hears it.

    accessible.py PID page      the name of the page the main window shows ("Welcome", "Step 1", ...)
    accessible.py PID windows   the names of the process's windows that show, one a line
    accessible.py PID focused   the name of the control that has the keyboard focus

Prints nothing when the process is not on the bus (yet), and says on standard error why a reading failed.
"""

import sys

import pyatspi


def children(accessible):
    return [child for child in (accessible.getChildAtIndex(i) for i in range(accessible.childCount)) if child]


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def find(root, wanted):
    for child in children(root):
        if wanted(child):
            return child
        found = find(child, wanted)
        if found:
            return found
    return None


def application(pid):
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app.get_process_id() == pid:
            return app
    return None


def main():
    pid, question = int(sys.argv[1]), sys.argv[2]
    try:
        app = application(pid)
        if not app:
            return
        windows = [window for window in children(app) if showing(window)]
        if question == "windows":
            print("\n".join(window.name for window in windows))
        elif question == "page":
            for window in windows:
                if window.getRole() == pyatspi.ROLE_FRAME:
                    # The page tab list is named after its current tab.
                    tabs = find(window, lambda a: a.getRole() == pyatspi.ROLE_PAGE_TAB_LIST and showing(a))
                    print(tabs.name if tabs else "")
        elif question == "focused":
            # The outermost that has a name: a combo box is focused with its unnamed text field, and a message
            # box's unnamed button row with the button that has the focus.
            for window in windows:
                focused = find(window, lambda a: a.name and a.getState().contains(pyatspi.STATE_FOCUSED))
                if focused:
                    print(focused.name)
    except Exception as error:  # such as a window that closed while it was read: the caller asks again
        print(f"accessible.py: {error!r}", file=sys.stderr)


if __name__ == "__main__":
    main()
