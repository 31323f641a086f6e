"""Shared by x_monkey.py and a11y_monkey.py: starting and restarting the game, the seeded action log that a run
can be replayed from, the game's peak memory, and a run's ending, where File > Exit answered Yes by keys must end
the game with exit code 0. A game that does not end so is a stuck game: what the windows, the
accessibility bus and the game's threads show is written to the run's folder before the game is killed.

Runs inside a display session made by monkey.sh (DISPLAY, the session and accessibility buses set).
"""

import json
import os
import random
import subprocess
import sys
import time

from Xlib import X, Xatom, display as xdisplay, error as xerror, protocol

PROGRAM = "Quintavel Varnel 2.0"
ABOUT = "About " + PROGRAM
BOX = "Quintavel"  # the heading of both of the game's message boxes
STEP_SECONDS = 20.0  # the longest a step of the end of a run may take
STATE_FILES = ("windows.txt", "accessibility-tree.txt", "backtrace.txt", "screen.png")  # of a stuck game


def say(*words):
    print(*words, flush=True)


class ActionLog:
    """One JSON line per action: seconds since the start, the action's name and its arguments. Written as the run
    goes, so that a run that the game ended badly can be replayed from the lines before its end."""

    def __init__(self, path, header):
        self.file = open(path, "w", encoding="utf-8")
        self.start = time.monotonic()
        self.count = 0
        self.file.write(json.dumps(header) + "\n")

    def elapsed(self):
        return time.monotonic() - self.start

    def write(self, name, *arguments):
        if name not in ("note", "end"):
            self.count += 1
        self.file.write(json.dumps([round(self.elapsed(), 3), name, *arguments]) + "\n")
        self.file.flush()

    @staticmethod
    def read(path):
        """The header and the actions of a log, for a replay."""
        with open(path, encoding="utf-8") as file:
            lines = [json.loads(line) for line in file if line.strip()]
        return lines[0], [line for line in lines[1:] if line[1] not in ("note", "end")]


def command(*arguments, seconds=10):
    """Runs an X tool; a window gone meanwhile or a tool that hangs is no failure of the run."""
    try:
        return subprocess.run(arguments, capture_output=True, text=True, timeout=seconds).stdout
    except subprocess.TimeoutExpired:
        return ""


class Screen:
    """The game's X windows, read straight from the server: a window manager's frame holds the client window."""

    def __init__(self):
        self.display = xdisplay.Display()
        self.root = self.display.screen().root
        self.atoms = {name: self.display.intern_atom(name) for name in (
            "_NET_WM_PID", "_NET_CLOSE_WINDOW", "_NET_WM_STATE", "_NET_WM_STATE_MAXIMIZED_VERT",
            "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_SHADED", "_NET_WM_NAME",
            "UTF8_STRING", "WM_STATE", "_NET_SUPPORTING_WM_CHECK")}

    def windows_of(self, pid):
        """(id, name, viewable, override_redirect) of every window of the process, up to three levels down."""
        found = []

        def visit(window, depth):
            try:
                attributes = window.get_attributes()
                owner = window.get_full_property(self.atoms["_NET_WM_PID"], Xatom.CARDINAL)
                if owner and owner.value[0] == pid:
                    name = window.get_full_property(self.atoms["_NET_WM_NAME"], self.atoms["UTF8_STRING"])
                    found.append((window.id, name.value.decode() if name else "",
                                  attributes.map_state == X.IsViewable, bool(attributes.override_redirect)))
                    return
                if depth < 3:
                    for child in window.query_tree().children:
                        visit(child, depth + 1)
            except xerror.XError:  # gone meanwhile
                pass

        visit(self.root, 0)
        return found

    def named(self, pid, name, viewable_only=False):
        return [w for w, n, viewable, _ in self.windows_of(pid) if n == name and (viewable or not viewable_only)]

    def popups(self, pid):
        return [w for w, _, viewable, override in self.windows_of(pid) if override and viewable]

    def withdrawn(self, pid, name):
        """The process's windows of that name that are unmapped children of the root window without WM_STATE."""
        found = []
        for window, window_name, viewable, _ in self.windows_of(pid):
            if window_name != name or viewable:
                continue
            try:
                resource = self.display.create_resource_object("window", window)
                if (resource.query_tree().parent.id == self.root.id and
                        not resource.get_full_property(self.atoms["WM_STATE"], X.AnyPropertyType)):
                    found.append(window)
            except xerror.XError:  # gone meanwhile
                pass
        return found

    def window_manager_runs(self):
        """The window _NET_SUPPORTING_WM_CHECK names exists as long as the window manager runs."""
        try:
            check = self.root.get_full_property(self.atoms["_NET_SUPPORTING_WM_CHECK"], Xatom.WINDOW)
            if check:
                self.display.create_resource_object("window", check.value[0]).get_geometry()
                return True
        except xerror.XError:
            pass
        return False

    def focus(self):
        try:
            return self.display.get_input_focus().focus.id
        except (xerror.XError, AttributeError):
            return None

    def has_state(self, window, state):
        try:
            states = self.display.create_resource_object("window", window).get_full_property(
                self.atoms["_NET_WM_STATE"], Xatom.ATOM)
        except xerror.XError:
            return False
        return bool(states) and self.atoms[state] in states.value

    def send_state(self, window, action, *states):
        """_NET_WM_STATE: 0 remove, 1 add, 2 toggle."""
        self.client_message(window, "_NET_WM_STATE", [action, *(self.atoms[s] for s in states), 0, 0, 0][:5])

    def client_message(self, window, message_type, data):
        event = protocol.event.ClientMessage(window=self.display.create_resource_object("window", window),
                                             client_type=self.atoms[message_type], data=(32, data))
        self.root.send_event(event, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.display.flush()

    def close(self, window):
        """What a click on the frame's close box asks of the window manager."""
        self.client_message(window, "_NET_CLOSE_WINDOW", [X.CurrentTime, 2, 0, 0, 0])


class Game:
    """The game process of a run, started again when an action ends it (File > Exit answered Yes is an action
    like any other): every ending along the way must be an orderly one, with exit code 0."""

    def __init__(self, binary, folder, log, environment=None):
        self.binary, self.folder, self.log = binary, folder, log
        # The links and Help > Contents open no browser on the machine running the monkey.
        self.environment = {**os.environ, "QT_QPA_PLATFORM": "xcb", "BROWSER": "true", **(environment or {})}
        self.screen = Screen()
        self.process = None
        self.starts = 0
        self.bad_endings = []
        self.max_rss_kib = 0
        self.withdrawn_since = {}  # window: when first seen withdrawn
        self.withdrawn_noted = set()

    def start(self):
        self.starts += 1
        output = open(os.path.join(self.folder, f"game-{self.starts}.log"), "w")
        self.process = subprocess.Popen([self.binary], env=self.environment, stdout=output, stderr=subprocess.STDOUT)
        self.log.write("note", f"game {self.starts} started, pid {self.process.pid}")
        # Whether the window manager gives it the focus at once depends on what the actions left of the window
        # manager's own (a menu of its frame, a move by keys): the end of the run asks for the focus.
        if not wait_until(lambda: self.main_window() in self.screen.named(self.pid, PROGRAM, viewable_only=True),
                          60, self):
            raise Stuck("the game's window did not show after start")

    @property
    def pid(self):
        return self.process.pid

    def running(self):
        return self.process.poll() is None

    def main_window(self):
        found = self.screen.named(self.pid, PROGRAM)
        return found[0] if found else None

    def sample_memory(self):
        try:
            with open(f"/proc/{self.pid}/status") as status:
                for line in status:
                    if line.startswith("VmHWM:"):
                        self.max_rss_kib = max(self.max_rss_kib, int(line.split()[1]))
        except OSError:
            pass

    def check_ended(self):
        """After each action: an ending is logged and checked, and a new game started."""
        if self.running():
            self.sample_memory_now_and_then()
            return
        code = self.process.returncode
        self.log.write("note", f"game {self.starts} ended with exit code {code}")
        say(f"game {self.starts} ended with exit code {code} after {self.log.count} actions")
        if code != 0:
            self.bad_endings.append(f"game {self.starts} ended with exit code {code}")
        self.start()

    _last_sample = 0.0

    def sample_memory_now_and_then(self):
        if time.monotonic() - self._last_sample > 1.0:
            self._last_sample = time.monotonic()
            self.sample_memory()
            self.look_for_withdrawn_boxes()

    def look_for_withdrawn_boxes(self):
        """A box unmapped on the root window without WM_STATE for two seconds is in the state of the exit question
        that once stayed unanswerable; noted in the log (the game brings it back when the user turns to a window it
        blocks). For a moment every box is so: created before it is shown, and hidden before it is destroyed."""
        now = time.monotonic()
        seen = {window: self.withdrawn_since.get(window, now) for window in self.screen.withdrawn(self.pid, BOX)}
        for window, since in seen.items():
            if now - since >= 2.0 and window not in self.withdrawn_noted:
                self.withdrawn_noted.add(window)
                self.log.write("note", f"box {window} unmapped on the root window without WM_STATE for 2 s")
        self.withdrawn_since = seen


class Stuck(Exception):
    """The game did not do what a user asked of it at the end of a run."""


def wait_until(predicate, seconds, game=None):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if predicate():
            return True
        if game and not game.running():
            return False
        time.sleep(0.05)
    return False


def key(*keys):
    command("xdotool", "key", "--delay", "30", *keys)


def activate(window):
    command("xdotool", "windowactivate", str(window), seconds=5)


def end_with_exit(game):
    """File > Exit answered Yes, as a user gets there from wherever the run left the game: a shaded window unshaded
    (the user sees its title bar; under xfwm4 a shaded box keeps the focus and the clicks on the window it blocks),
    an open menu closed by Escape, a box answered (N for the exit question, Return for the name warning), the About
    dialog closed by its Close button, the main window activated; then Alt+F, X and Y. Returns the exit code;
    raises Stuck."""
    screen = game.screen
    for window, name, _, _ in screen.windows_of(game.pid):
        if screen.has_state(window, "_NET_WM_STATE_SHADED"):
            game.log.write("end", f"{name} {window} unshaded, as by its title bar's shade button")
            screen.send_state(window, 0, "_NET_WM_STATE_SHADED")
    game.log.write("end", f"Escape, for any menu (the focus on {screen.focus()})")
    key("Escape")
    for _ in range(4):
        if not game.running():
            return game.process.wait()
        if screen.popups(game.pid):
            game.log.write("end", "menu open: Escape")
            key("Escape")
            time.sleep(0.3)
            continue
        for name, keys in ((BOX, ("n", "Return")), (ABOUT, ("alt+c",))):
            windows = screen.named(game.pid, name)
            if windows:
                for window in windows:
                    shown = window in screen.named(game.pid, name, viewable_only=True)
                    game.log.write("end", f"{name} {window} open ({'viewable' if shown else 'not viewable'}, the focus on "
                                          f"{screen.focus()}): {' then '.join(keys)}")
                    activate(window)
                    wait_until(lambda: screen.focus() == window, 5, game)
                    for pressed in keys:
                        key(pressed)
                        if wait_until(lambda: window not in screen.named(game.pid, name), 2, game):
                            break
                break
        else:
            break
    if not game.running():
        code = game.process.wait()
        game.log.write("end", f"the game ended answering an open box, exit code {code}")
        return code
    main = game.main_window()
    if not main:
        raise Stuck("the main window is gone but the game runs")
    game.log.write("end", f"File > Exit (the focus on {screen.focus()}, the main window {main})")
    activate(main)
    if not wait_until(lambda: screen.focus() == main, STEP_SECONDS, game):
        raise Stuck("the main window does not take the keyboard")
    key("alt+f", "x")
    if not wait_until(lambda: any(screen.focus() == w for w in screen.named(game.pid, BOX, viewable_only=True)),
                      STEP_SECONDS, game):
        raise Stuck("the exit question does not show with the keyboard after Alt+F, X")
    game.log.write("end", "Yes")
    key("y")
    try:
        return game.process.wait(timeout=STEP_SECONDS)
    except subprocess.TimeoutExpired:
        raise Stuck("the game did not end on Y to the exit question")


def record_stuck_state(game, why):
    """What a developer needs to see of a stuck game, written to the run's folder before it is killed."""
    folder = game.folder
    say(f"STUCK: {why}; the state is in {folder}")

    def save(name, text):
        try:
            with open(os.path.join(folder, name), "w") as file:
                file.write(text)
        except OSError as error:  # the rest is still worth having
            say(f"could not keep {name}: {error}")

    windows = game.screen.windows_of(game.pid)
    windows_file, tree_file, backtrace_file, screenshot_file = STATE_FILES
    save(windows_file, "\n".join(
        f"{hex(w)} {name!r} viewable={viewable} override_redirect={override}\n"
        + command("xwininfo", "-id", str(w), "-all") + command("xprop", "-id", str(w))
        for w, name, viewable, override in windows) + "\n--- the tree\n" + command("xwininfo", "-root", "-tree"))
    save(tree_file, command(sys.executable, os.path.join(os.path.dirname(__file__), "a11y_tree.py"),
                                           str(game.pid), seconds=60))
    save(backtrace_file, command("gdb", "-p", str(game.pid), "-batch", "-ex", "thread apply all bt", seconds=60))
    command("import", "-window", "root", os.path.join(folder, screenshot_file), seconds=30)


class Monkey:
    """What a monkey gives the run: random_action() gives (name, arguments), or None for nothing this time, and
    perform(name, arguments) does it, for a random action and for one replayed from a log alike; pause() waits
    between two random actions; figures() adds the monkey's own figures to the run's."""

    def pause(self):
        pass

    def figures(self):
        return {}


def play(game, log, seconds, replayed, monkey):
    if replayed is None:
        while log.elapsed() < seconds:
            action = monkey.random_action()
            if action:
                name, arguments = action
                log.write(name, *arguments)
                monkey.perform(name, arguments)
                game.check_ended()
                monkey.pause()
    else:
        for at, name, *arguments in replayed:
            time.sleep(max(0.0, at - log.elapsed()))
            log.write(name, *arguments)
            monkey.perform(name, arguments)
            game.check_ended()


def run(game, log, seed, seconds, replayed, make_monkey):
    """A whole run: the game started, the monkey's actions for SECONDS (or those of a replayed log), and the end of
    every run: the game ended by File > Exit, Yes, or its state recorded and the game killed. Prints the run's
    figures; returns the exit code of the tool."""
    monkey = make_monkey(game)
    try:
        game.start()
        play(game, log, seconds, replayed, monkey)
        say(f"{log.count} actions in {log.elapsed():.0f} s")
        game.sample_memory()
        code = end_with_exit(game)
        end_state = f"ended by File > Exit, Yes with exit code {code}"
        failed = code != 0
    except Stuck as stuck:
        game.sample_memory()
        try:
            record_stuck_state(game, str(stuck))
        finally:
            game.process.kill()
            game.process.wait()
        window_manager = "" if game.screen.window_manager_runs() else " (the window manager had ended)"
        end_state, code, failed = f"stuck: {stuck}{window_manager}", None, True
    log.write("note", end_state)
    failed = failed or bool(game.bad_endings)
    say(json.dumps({"seed": seed, "window_manager": os.environ.get("MONKEY_WINDOW_MANAGER", ""),
                    "actions": log.count, "games": game.starts, "bad_endings": game.bad_endings,
                    "end_state": end_state, "exit_code": code, "max_rss_kib": game.max_rss_kib,
                    "withdrawn_boxes": len(game.withdrawn_noted), **monkey.figures()}))
    return 1 if failed else 0


def prepare(kind, environment=None):
    """From the command line, x_monkey.py|a11y_monkey.py VARNEL SECONDS SEED FOLDER [REPLAY_LOG]: the game, the
    action log, the seed, the seconds, and the actions of the replayed log (None for a seeded random run)."""
    if len(sys.argv) not in (5, 6):
        sys.exit(f"usage: {sys.argv[0]} VARNEL SECONDS SEED FOLDER [REPLAY_LOG]")
    binary, seconds, seed, folder = sys.argv[1], float(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):  # what an earlier run in the same folder left
        if name.startswith("game-") or name in STATE_FILES:
            os.remove(os.path.join(folder, name))
    replayed = None
    if len(sys.argv) == 6:
        header, replayed = ActionLog.read(sys.argv[5])
        seed = header["seed"]
    random.seed(seed)
    log = ActionLog(os.path.join(folder, "actions.log"), {"monkey": kind, "seed": seed, "seconds": seconds})
    return Game(binary, folder, log, environment), log, seed, seconds, replayed
