#!/usr/bin/python3
"""Plays two whole games of the real program only through the accessibility bus, as a screen reader does.

It reads each page's tree (roles, names, states, reading order, exactly one page tab), types the names by
setting the name field's text, presses buttons and menu items by their actions, answers the message boxes,
opens and closes the About dialog, and ends with File > Exit answered Yes, which must end the program with
exit code 0. Along the way it listens to the events a screen reader hears: the focus events, which must carry
the page's new state, and show or hide events, of which the blinking title must send none.

Every wait is for an event or a state, bounded by a timeout. A check that fails is reported and the game goes
on where it can, so that one run shows every fault; the exit code is 1 when any check failed.

    play_games.py VARNEL     (inside a D-Bus session, with DISPLAY set: see atspi_session.sh)
"""

import os
import subprocess
import sys
import time
import traceback

import pyatspi
from gi.repository import GLib
from Xlib import X, display as xdisplay

PROGRAM = "Quintavel Varnel 2.0"
WAIT_SECONDS = 30.0
BLINK_WAIT_SECONDS = 15.0  # the title shows for 2 s and hides for 0.6 s
INVALID_NAME = "Enter a valid name? The name may contain invalid characters."
WELCOME_TEXT = ("Welcome! Click begin to start your cybernetic enquiry. "
                "Make sure you have the guy's name and also the lady's!")  # the caption's last space is not read
ANY = object()  # an expected name that may be any non-empty text

failures = []


class Stop(Exception):
    """A failure after which the game cannot go on."""


def check(condition, what):
    if not condition:
        failures.append(what)
        print(f"FAIL: {what}", flush=True)
    return condition


def check_equal(actual, expected, what):
    return check(actual == expected, f"{what}: expected {expected!r}, got {actual!r}")


# --- Waiting: the GLib main context delivers the accessibility events; a short timer keeps it from blocking
# for longer than a tenth of a second between two looks at the state.

context = GLib.MainContext.default()
GLib.timeout_add(100, lambda: True)


def pump():
    while context.iteration(False):
        pass


running_programs = []  # the program being played, whose end stops every wait


def wait_until(what, predicate, seconds=WAIT_SECONDS):
    deadline = time.monotonic() + seconds
    while True:
        pump()
        result = predicate()
        if result:
            # The answers to the calls the predicate made came after the events the program had sent before
            # them; those are taken in now, so that what is read next is no older than the answers.
            pump()
            return result
        for process in running_programs:
            if process.poll() is not None:
                raise Stop(f"the program ended with exit code {process.returncode} while waiting until {what}")
        if time.monotonic() > deadline:
            raise Stop(f"timed out waiting until {what}")
        context.iteration(True)


def check_soon(predicate, what):
    """A check of a state that an event is still bringing."""
    try:
        return wait_until(what, predicate)
    except Stop:
        return check(False, what)


# --- The events a screen reader hears.

focus_events = []       # (role, name, labels) of each object that gained the focus, read as it arrives
show_hide_events = []   # (name, event type, detail) for every change of the showing or visible state


def on_focus(event):
    if event.detail1:
        source = event.source
        focus_events.append((source.getRoleName(), source.name, labels_of(source)))


def on_show_hide(event):
    show_hide_events.append((event.source.name, event.type, event.detail1))


def labels_of(accessible):
    """The names of the objects that label it, which a screen reader says with it."""
    return [target.name for relation in accessible.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]


def show_hide_events_of(name):
    return [(kind, detail) for source, kind, detail in show_hide_events if source == name]


# A screen reader listens to every kind of object event, and the program sends only the kinds that someone
# listens to; the accessibility library keeps what it has read up to date from them.
pyatspi.Registry.registerEventListener(lambda event: None, "object:", "window:", "focus:")
pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
pyatspi.Registry.registerEventListener(on_show_hide, "object:state-changed:showing",
                                       "object:state-changed:visible")


# --- Reading the tree.

def has_state(accessible, state):
    return accessible.getState().contains(state)


def showing(accessible):
    return has_state(accessible, pyatspi.STATE_SHOWING)


def children(accessible):
    return [child for child in (accessible.getChildAtIndex(i) for i in range(accessible.childCount)) if child]


def descendants(accessible):
    for child in children(accessible):
        yield child
        yield from descendants(child)


def find(root, role, name=ANY, only_showing=True):
    """The first descendant of the role (a role constant or its name) and name."""
    for accessible in descendants(root):
        role_matches = accessible.getRoleName() == role if isinstance(role, str) else accessible.getRole() == role
        if role_matches and (name is ANY or accessible.name == name):
            if not only_showing or showing(accessible):
                return accessible
    return None


def described(accessible):
    return (accessible.getRoleName(), accessible.name)


def matches(actual, expected):
    """Compares (role, name) pairs; ANY stands for any non-empty name."""
    return len(actual) == len(expected) and all(
        a_role == e_role and (a_name == e_name or (e_name is ANY and a_name))
        for (a_role, a_name), (e_role, e_name) in zip(actual, expected))


def actions_of(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def do_action(accessible, name="Press"):
    """Performs the named action; the call must return at once, whatever the action opens."""
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if name not in names:
        raise Stop(f"{described(accessible)} offers no {name} action, only {names}")
    action.doAction(names.index(name))


class Game:
    def __init__(self, process):
        self.process = process
        self.app = wait_until("the program is on the accessibility bus", self.find_app)
        self.frame = wait_until("the main window shows",
                                lambda: find(self.app, pyatspi.ROLE_FRAME, PROGRAM))
        self.tabs_seen = []

    def find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if app.name == PROGRAM and app.get_process_id() == self.process.pid:
                return app
        return None

    # Pages.

    def page_tabs(self):
        """Every tab the tab bar exposes, shown or not."""
        tab_list = find(self.frame, pyatspi.ROLE_PAGE_TAB_LIST, only_showing=False)
        return [a for a in descendants(tab_list) if a.getRole() == pyatspi.ROLE_PAGE_TAB]

    def shown_page(self):
        """The name of the page tab list, which is that of its current tab."""
        return find(self.frame, pyatspi.ROLE_PAGE_TAB_LIST).name

    def wait_for_page(self, page):
        wait_until(f"the page {page!r} shows", lambda: self.shown_page() == page)

    def check_one_tab(self, page):
        tabs = self.page_tabs()
        for tab in tabs:
            if tab not in self.tabs_seen:
                self.tabs_seen.append(tab)
        check_equal([(tab.name, showing(tab)) for tab in tabs], [(page, True)], f"{page}: the page tabs")

    def page_panel(self):
        """The content of the shown page: the showing child of the pages' layered pane."""
        pane = find(self.frame, pyatspi.ROLE_LAYERED_PANE)
        shown = [child for child in children(pane) if showing(child)]
        if len(shown) != 1:
            raise Stop(f"{len(shown)} pages show")
        return shown[0]

    def reading_order(self):
        return [described(child) for child in children(self.page_panel()) if showing(child)]

    def check_page(self, page, expected, focused):
        """The page's tab, what it reads in order, and which control has the focus."""
        self.check_one_tab(page)
        order = self.reading_order()
        check(matches(order, expected), f"{page} reads {order}, expected {expected}")
        control = find(self.page_panel(), *focused)
        check_soon(lambda: control is not None and has_state(control, pyatspi.STATE_FOCUSED),
                   f"{page}: {focused} has the focus")

    def control(self, role, name=ANY):
        found = find(self.page_panel(), role, name)
        if not found:
            raise Stop(f"the page {self.shown_page()!r} has no showing {role} {name!r}")
        return found

    def press(self, name):
        do_action(self.control(pyatspi.ROLE_PUSH_BUTTON, name))

    # Name fields.

    def type_name(self, field_name, text):
        field = self.control(pyatspi.ROLE_COMBO_BOX)
        entry = find(field, pyatspi.ROLE_TEXT)
        entry.queryEditableText().setTextContents(text)
        wait_until(f"the name field holds {text!r}", lambda: entry.queryText().getText(0, -1) == text)
        check_equal(field.name, field_name, "the name field's name once it holds text")

    # Message boxes and the About dialog: windows of their own.

    def window(self, role, name=ANY):
        for window in children(self.app):
            if window.getRole() == role and (name is ANY or window.name == name) and showing(window):
                return window
        return None

    def answer_box(self, text, answer):
        box = wait_until(f"a message box says {text!r}", lambda: self.window(pyatspi.ROLE_ALERT))
        check_equal(box.name, "Quintavel", "the message box's heading")
        texts = [a.name for a in descendants(box) if a.getRole() == pyatspi.ROLE_LABEL]
        check_equal(texts, [text], "the message box's text")
        do_action(find(box, pyatspi.ROLE_PUSH_BUTTON, answer))
        return box

    # The menu.

    def menu_command(self, menu, item):
        menu_item = find(self.frame, pyatspi.ROLE_MENU_ITEM, menu)
        do_action(find(menu_item, pyatspi.ROLE_MENU_ITEM, item, only_showing=False))


screen = xdisplay.Display().screen()


def title_painted(title):
    """Whether the screen shows red in a band through the middle of the title's letters."""
    extents = title.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if extents.width <= 0 or extents.height <= 0:  # a hidden control has no place on the screen
        return False
    band = screen.root.get_image(extents.x, extents.y + extents.height // 2 - 4, extents.width, 9, X.ZPixmap,
                                 0xFFFFFFFF).data
    # 32-bit pixels, blue, green, red and a pad byte in memory
    return any(red > 200 and green < 60 and blue < 60 for blue, green, red in zip(band[0::4], band[1::4],
                                                                                  band[2::4]))


def play_welcome_and_blink(game):
    game.wait_for_page("Welcome")
    game.check_page("Welcome", [("image", "Fire"), ("label", "VARNEL"), ("label", WELCOME_TEXT), ("link", ANY),
                                ("push button", "Begin")], ("push button", "Begin"))
    title = find(game.page_panel(), pyatspi.ROLE_LABEL, "VARNEL", only_showing=False)
    fire = find(game.page_panel(), pyatspi.ROLE_IMAGE, "Fire", only_showing=False)
    # The blink is seen on the screen; the title must stay showing for assistive technology all the while.
    wait_until("the title blinks off", lambda: not title_painted(title), BLINK_WAIT_SECONDS)
    check(showing(title) and showing(fire), "the title and the picture stay showing while they blink off")
    wait_until("the title blinks on", lambda: title_painted(title), BLINK_WAIT_SECONDS)


def play_name_page(game, page, prompt, field, pictures, name, next_page):
    game.wait_for_page(page)
    expected = [("label", prompt)] + pictures + [("push button", "Back" if page == "Step 1" else "Back"),
                                                  ("push button", "Continue")]
    game.check_page(page, expected, ("combo box", field))
    combo = game.control(pyatspi.ROLE_COMBO_BOX)
    check_equal(labels_of(combo), [prompt], f"{field!r} is labelled by its prompt")
    game.type_name(field, name)
    game.press("Continue")
    game.wait_for_page(next_page)


def step1_reading(field_name):
    return [("image", "Man"), ("combo box", field_name), ("image", "Male sign")]


def step2_reading(field_name):
    return [("combo box", field_name), ("image", "Woman"), ("image", "Female sign")]


def play_result(game, guy, lady, verdict, picture):
    game.wait_for_page("Result")
    sentence = f"{guy} and {lady} are {verdict}"
    game.check_page("Result", [("label", guy), ("label", "and"), ("label", lady), ("label", "are"),
                               ("label", verdict), ("image", picture), ("push button", "Thank you!")],
                    ("push button", "Thank you!"))
    wait_until("the focus event of the Result page arrives",
               lambda: any(event[1] == "Thank you!" and event[2] for event in focus_events))
    # The page's controls get new objects as it shows; the focus is told again on the new one, read last.
    heard = [event for event in focus_events if event[1] == "Thank you!"]
    check_equal(heard[-1], ("push button", "Thank you!", [sentence]), "the focus event as the Result page appears")


def play_refused_name(game):
    """A refused name on Step 1: the warning box is answered and the page stays."""
    game.wait_for_page("Step 1")
    game.type_name("Guy's name", "--x")
    game.press("Continue")
    box = game.answer_box(INVALID_NAME, "OK")
    wait_until("the warning box closes", lambda: not showing(box) or box not in children(game.app))
    check_equal(game.shown_page(), "Step 1", "the page after a refused name")


def hidden_tabs_do_nothing(game):
    """No tab seen so far, pressed through the bus, may leave the page state machine."""
    page = game.shown_page()
    for tab in game.tabs_seen:
        for action in actions_of(tab):
            do_action(tab, action)
    pump()
    check_equal(game.shown_page(), page, "the page after pressing every page tab seen so far")
    check(has_state(game.control(pyatspi.ROLE_PUSH_BUTTON, "Continue"), pyatspi.STATE_ENABLED),
          "Continue is enabled after pressing the tabs")


def about_opens_and_closes(game):
    game.menu_command("Help", "About")  # returns at once though the dialog is modal
    dialog = wait_until("the About dialog shows", lambda: game.window(pyatspi.ROLE_DIALOG,
                                                                     f"About {PROGRAM}"))
    check(has_state(dialog, pyatspi.STATE_MODAL), "the About dialog is modal")
    close = find(dialog, pyatspi.ROLE_PUSH_BUTTON, "Close")
    check_soon(lambda: has_state(close, pyatspi.STATE_FOCUSED), "Close has the focus")
    order = [described(child) for child in children(dialog) if showing(child)]
    expected = [("image", ANY), ("image", ANY), ("label", ANY), ("label", ANY), ("label", ANY), ("link", ANY),
                ("push button", "Close")]
    check(matches(order, expected), f"the About dialog reads {order}, expected {expected}")
    do_action(close)
    wait_until("the About dialog closes", lambda: game.window(pyatspi.ROLE_DIALOG) is None)


def play(game):
    play_welcome_and_blink(game)
    game.press("Begin")
    play_refused_name(game)
    play_name_page(game, "Step 1", "Enter the guy's name!", "Guy's name", step1_reading("Guy's name"),
                   "Romeo", "Step 2")
    hidden_tabs_do_nothing(game)
    play_name_page(game, "Step 2", "Enter the lady's name!", "Lady's name", step2_reading("Lady's name"),
                   "Juliet", "Result")
    play_result(game, "Romeo", "Juliet", "Suitable Marriage Partners", "Two interlocked gold wedding rings")
    game.press("Thank you!")
    game.wait_for_page("Welcome")
    about_opens_and_closes(game)

    focus_events.clear()
    game.press("Begin")
    play_name_page(game, "Step 1", "Enter the guy's name!", "Guy's name", step1_reading("Guy's name"),
                   "Tristan", "Step 2")
    play_name_page(game, "Step 2", "Enter the lady's name!", "Lady's name", step2_reading("Lady's name"),
                   "Iseult", "Result")
    play_result(game, "Tristan", "Iseult", "Friends", "Nine pictograms of people together as friends")
    game.press("Thank you!")
    game.wait_for_page("Welcome")

    # The pages' changes show and hide all their controls; the blink must add nothing to that.
    for blinking in ("VARNEL", "Fire"):
        check_equal(show_hide_events_of(blinking), show_hide_events_of(WELCOME_TEXT),
                    f"show and hide events of {blinking!r} over both games, beside the welcome text's")
    exit_answered_yes(game)


def exit_answered_yes(game):
    """File > Exit answered Yes ends the program at once, with exit code 0."""
    game.menu_command("File", "Exit")
    game.answer_box("Are you sure you want to exit?", "Yes")
    try:
        code = game.process.wait(timeout=WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        raise Stop("the program did not end after File > Exit answered Yes")
    check_equal(code, 0, "the exit code")


def run_program(binary, body):
    process = subprocess.Popen([binary], env={**os.environ, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
    running_programs.append(process)
    try:
        body(Game(process))
    except Stop as error:
        failures.append(str(error))
        print(f"STOPPED: {error}", flush=True)
    except Exception as error:  # such as a call to the program that got no answer
        failures.append(repr(error))
        traceback.print_exc()
    finally:
        running_programs.remove(process)
        if process.poll() is None:
            process.kill()
            process.wait()


def run(body, success):
    """Runs body(game) on the program named by the command line; the exit code is 1 when any check failed."""
    # The game runs inside the accessibility library's own main loop, as a screen reader's does: only there does
    # it cache what it has read, so a stale name or description is heard as a screen reader would hear it.
    def play_then_stop():
        try:
            run_program(sys.argv[1], body)
        finally:
            pyatspi.Registry.stop()
        return False

    GLib.idle_add(play_then_stop)
    pyatspi.Registry.start(gil=False)
    print(f"{len(failures)} failed" if failures else success)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(run(play, "played two games through the accessibility bus"))
