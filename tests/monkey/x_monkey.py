#!/usr/bin/python3
"""The X monkey: random keys, clicks, drags, window operations and menus sent to the real game for SECONDS, from a
seeded random generator, then File > Exit answered Yes, which must end the game with exit code 0 (see
monkeylib.py). Window operations are asked of the window manager as a user's clicks on a frame ask them; among
them are storms of moves, 1x1 resizes and minimising around a box being opened. Only the main window is never
closed through its frame, which ends the game without its question (the keys may still end it by File > Exit,
Yes: the game is then checked for exit code 0 and started again).

Every action is written to FOLDER/actions.log before it is sent; given that log, the run is replayed with the
same actions at the same times.

    x_monkey.py VARNEL SECONDS SEED FOLDER [REPLAY_LOG]    (inside monkey.sh's display session)
"""

import random
import sys
import time

import pyatspi
from Xlib import error as xerror

from monkeylib import ABOUT, BOX, PROGRAM, Monkey, command, prepare, run

KEYS = (list("abcdefghijklmnopqrstuvwxyz0123456789") +
        ["space", "Return", "KP_Enter", "Escape", "Tab", "shift+Tab", "Up", "Down", "Left", "Right", "Home", "End",
         "Prior", "Next", "BackSpace", "Delete", "alt+f", "alt+h", "alt+b", "alt+c", "alt+x", "alt+a", "alt+y",
         "alt+n", "alt+o", "ctrl+Tab", "ctrl+shift+Tab", "F1", "F10", "Menu", "shift+F10", "ctrl+a", "ctrl+c",
         "ctrl+v", "ctrl+x", "ctrl+z", "ctrl+shift+z", "alt+Down", "alt+space", "shift+Return", "ctrl+Return"])
NAMES = ["Romeo", "Juliet", "Anna", "  ", "", "ÉLODIE", "Zoë", "a-b", "O'Neil", "123", "Ωμέγα", "x" * 40]
ROLES = {"main": PROGRAM, "about": ABOUT, "box": BOX}
MENU_BAR_POINTS = [(20, 10), (55, 10)]  # File and Help in the menu bar, at the client area's top left
QUESTION = "Are you sure you want to exit?"
# While the exit question shows, these would mostly answer it Yes; nine in ten are left out, so that a game lasts
# minutes rather than seconds.
ANSWERING_KEYS = {"y", "alt+y", "Return", "KP_Enter", "space", "shift+Return", "ctrl+Return"}


class XMonkey(Monkey):
    def __init__(self, game):
        self.game = game
        self.screen = game.screen

    # Windows by role, so that a replay finds the windows of its own game.

    def windows(self, role, viewable_only=False):
        if role == "popup":
            return self.screen.popups(self.game.pid)
        return self.screen.named(self.game.pid, ROLES[role], viewable_only)

    def window(self, role, index, viewable_only=False):
        found = self.windows(role, viewable_only)
        return found[index % len(found)] if found else None

    def geometry(self, window):
        try:
            geometry = self.screen.display.create_resource_object("window", window).get_geometry()
            return geometry.width, geometry.height
        except xerror.XError:
            return None

    def exit_question_shows(self):
        """As the accessibility bus tells: both boxes are headed alike."""
        if not self.screen.named(self.game.pid, BOX, viewable_only=True):
            return False
        try:
            for app in pyatspi.Registry.getDesktop(0):
                if app and app.get_process_id() == self.game.pid:
                    return any(window.getRole() == pyatspi.ROLE_ALERT and pyatspi.findDescendant(
                        window, lambda accessible: accessible.name == QUESTION) for window in app)
        except Exception:  # a box that closed while it was read
            pass
        return False

    def answers_question(self, name, arguments):
        return ((name == "key" and any(key in ANSWERING_KEYS for key in arguments[0].split())) or
                (name in ("click", "drag") and arguments[0] == "box"))

    # Random actions: (name, arguments), performed by perform(), which a replay calls with the log's lines.

    def random_action(self):
        while True:
            name, arguments = self.any_random_action()
            if not (self.answers_question(name, arguments) and random.random() < 0.9 and self.exit_question_shows()):
                return name, arguments

    def any_random_action(self):
        kind = random.choices(
            ["key", "type", "click", "drag", "frame_drag", "menu", "move", "resize", "minimise", "activate",
             "raise", "maximise", "fullscreen", "shade", "close", "storm", "pause"],
            [30, 4, 22, 6, 3, 8, 5, 5, 4, 5, 2, 2, 1, 1, 2, 2, 1])[0]
        role = random.choice(["main", "main", "about", "box", "popup"] if kind in ("click", "drag") else
                             ["main", "main", "about", "box"])
        index = random.randrange(4)
        if kind == "key":
            return "key", [random.choice(KEYS)]
        if kind == "type":
            return "type", [random.choice(NAMES)]
        if kind == "click":
            return "click", [role, index, random.random(), random.random(), random.choice([1, 1, 1, 1, 3]),
                             random.choice([1, 1, 1, 2])]
        if kind == "drag":
            return "drag", [role, index, random.random(), random.random(), random.randrange(-300, 300),
                            random.randrange(-300, 300)]
        if kind == "frame_drag":
            return "frame_drag", [role, index, random.random(), random.randrange(-400, 400),
                                  random.randrange(-300, 300)]
        if kind == "menu":
            if random.random() < 0.5:
                return "key", [random.choice(["alt+f", "alt+h", "F10"]) + " " + random.choice(list("xcaeh") + ["Down", "Return", "Escape", "Right"])]
            return "menu_click", [random.randrange(len(MENU_BAR_POINTS))]
        if kind == "move":
            return "move", [role, index, random.randrange(-200, 1200), random.randrange(-100, 850)]
        if kind == "resize":
            if random.random() < 0.4:
                return "resize", [role, index, 1, 1]
            return "resize", [role, index, random.randrange(1, 1300), random.randrange(1, 900)]
        if kind in ("minimise", "activate", "raise", "close"):
            return kind, [role if kind != "close" or role != "main" else "about", index]
        if kind in ("maximise", "fullscreen", "shade"):
            return kind, [role, index]
        if kind == "storm":
            return "storm", [random.choice(["alt+f x", "alt+h a", "Return"]), random.randrange(4, 16),
                             random.randrange(1 << 30)]
        return "pause", [round(random.uniform(0.2, 2.0), 2)]

    def perform(self, name, arguments):
        getattr(self, "do_" + name)(*arguments)

    def pause(self):
        time.sleep(min(random.expovariate(10.0), 1.0))

    def do_key(self, keys):
        command("xdotool", "key", "--delay", "20", *keys.split())

    def do_type(self, text):
        command("xdotool", "type", "--delay", "10", text)

    def do_pause(self, seconds):
        time.sleep(seconds)

    def point(self, role, index, x, y):
        """A point in a window that shows: a click meant for a minimised or shaded one would land on the desktop,
        where openbox's menu offers to end openbox itself."""
        window = self.window(role, index, viewable_only=True)
        size = window and self.geometry(window)
        if not size:
            return None
        return window, int(x * size[0]), int(y * size[1])

    def do_click(self, role, index, x, y, button, repeat):
        target = self.point(role, index, x, y)
        if target:
            window, x, y = target
            command("xdotool", "mousemove", "--window", str(window), str(x), str(y), "click", "--repeat",
                    str(repeat), str(button))

    def do_drag(self, role, index, x, y, dx, dy):
        target = self.point(role, index, x, y)
        if target:
            window, x, y = target
            command("xdotool", "mousemove", "--window", str(window), str(x), str(y), "mousedown", "1", "sleep",
                    "0.05", "mousemove_relative", "--", str(dx // 2), str(dy // 2), "sleep", "0.05",
                    "mousemove_relative", "--", str(dx - dx // 2), str(dy - dy // 2), "mouseup", "1")

    def do_frame_drag(self, role, index, x, dx, dy):
        """A drag of the title bar, just above the client area."""
        target = self.point(role, index, x, 0)
        if target:
            window, x, _ = target
            command("xdotool", "mousemove", "--window", str(window), str(x), "-8", "mousedown", "1", "sleep", "0.05",
                    "mousemove_relative", "--", str(dx), str(dy), "mouseup", "1")

    def do_menu_click(self, index):
        main = self.window("main", 0)
        if main:
            x, y = MENU_BAR_POINTS[index]
            command("xdotool", "mousemove", "--window", str(main), str(x), str(y), "click", "1")

    def with_window(self, role, index, action):
        window = self.window(role, index)
        if window:
            action(window)

    def do_move(self, role, index, x, y):
        self.with_window(role, index, lambda w: command("xdotool", "windowmove", str(w), str(x), str(y)))

    def do_resize(self, role, index, width, height):
        self.with_window(role, index, lambda w: command("xdotool", "windowsize", str(w), str(width), str(height)))

    def do_minimise(self, role, index):
        self.with_window(role, index, lambda w: command("xdotool", "windowminimize", str(w)))

    def do_activate(self, role, index):
        self.with_window(role, index, lambda w: command("xdotool", "windowactivate", str(w), seconds=3))

    def do_raise(self, role, index):
        self.with_window(role, index, lambda w: command("xdotool", "windowraise", str(w)))

    def do_maximise(self, role, index):
        self.with_window(role, index, lambda w: self.screen.send_state(
            w, 2, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"))

    def do_fullscreen(self, role, index):
        self.with_window(role, index, lambda w: self.screen.send_state(w, 2, "_NET_WM_STATE_FULLSCREEN"))

    def do_shade(self, role, index):
        self.with_window(role, index, lambda w: self.screen.send_state(w, 2, "_NET_WM_STATE_SHADED"))

    def do_close(self, role, index):
        if role != "main":
            self.with_window(role, index, self.screen.close)

    def do_storm(self, opening_keys, steps, seed):
        """A box opened, then moves, 1x1 resizes, minimising and restoring of it and the main window at once."""
        storm = random.Random(seed)
        self.do_key(opening_keys)
        for _ in range(steps):
            role = storm.choice(["main", "box", "about"])
            operation = storm.randrange(4)
            if operation == 0:
                self.do_move(role, 0, storm.randrange(600), storm.randrange(400))
            elif operation == 1:
                self.do_resize(role, 0, 1, 1)
            elif operation == 2:
                self.do_minimise(role, 0)
            else:
                self.do_activate(role, 0)
            time.sleep(storm.randrange(4) / 100)


def main():
    return run(*prepare("x"), XMonkey)


if __name__ == "__main__":
    sys.exit(main())
