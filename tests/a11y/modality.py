#!/usr/bin/python3
"""Knocks through the accessibility bus on every door that a modal window must keep shut, as a screen reader can.

While the About dialog or a message box is shown, the main window's buttons, menu commands and name fields must
do nothing, though the bus still offers them: no page changes, no second box, no text taken. A name field of a
hidden page takes no text either. At the end File > Exit answered Yes must end the program, with exit code 0, as
the main window closes.

A blocked action has nothing to wait for: each is given a moment to act, longer than a button's animated click,
and then the program's state is read again. A check that fails is reported and the run goes on where it can; the
exit code is 1 when any check failed.

    modality.py VARNEL     (inside a D-Bus session, with DISPLAY set: see atspi_session.sh)
"""

import sys
import time

import pyatspi

from play_games import (INVALID_NAME, check, check_equal, children, do_action, exit_answered_yes, find, pump, run,
                        showing, wait_until)

SETTLE_SECONDS = 0.5  # QAccessibleButton clicks 100 ms after the call


def settle():
    deadline = time.monotonic() + SETTLE_SECONDS
    while time.monotonic() < deadline:
        pump()
        time.sleep(0.02)


def windows(game, role):
    return [window for window in children(game.app) if window.getRole() == role and showing(window)]


def about_dialog(game):
    found = windows(game, pyatspi.ROLE_DIALOG)
    return found[0] if found else None


def field_text(field):
    return find(field, pyatspi.ROLE_TEXT, only_showing=False).queryText().getText(0, -1)


def write_field(field, text):
    find(field, pyatspi.ROLE_TEXT, only_showing=False).queryEditableText().setTextContents(text)


class Knocks:
    """Each door knocked on while a modal window is shown, with what it must leave unchanged."""

    def __init__(self, game, behind):
        self.game = game
        self.behind = behind

    def state(self):
        game = self.game
        return {"page": game.shown_page(), "boxes": len(windows(game, pyatspi.ROLE_ALERT)),
                "About": about_dialog(game) is not None, "menu": find(game.frame, pyatspi.ROLE_MENU) is not None}

    def knock(self, what, action):
        before = self.state()
        action()
        settle()
        check_equal(self.state(), before, f"{what} behind {self.behind}")


def open_about(game):
    game.menu_command("Help", "About")
    return wait_until("the About dialog shows", lambda: about_dialog(game))


def close_about(game, dialog):
    do_action(find(dialog, pyatspi.ROLE_PUSH_BUTTON, "Close"))
    wait_until("the About dialog closes", lambda: about_dialog(game) is None)


def behind_about_on_welcome(game):
    """Help > About..., then Begin, File > Exit twice and the File menu: nothing moves, no question comes."""
    game.wait_for_page("Welcome")
    dialog = open_about(game)
    knocks = Knocks(game, "About")
    knocks.knock("Begin", lambda: game.press("Begin"))
    knocks.knock("File > Exit", lambda: game.menu_command("File", "Exit"))
    knocks.knock("File > Exit again", lambda: game.menu_command("File", "Exit"))
    knocks.knock("opening the File menu",
                 lambda: do_action(find(game.frame, pyatspi.ROLE_MENU_ITEM, "File"), "ShowMenu"))
    close_about(game, dialog)


def behind_a_warning_box(game):
    """A refused name's box, then Continue again, Help > About..., File > Exit and the name field."""
    game.press("Begin")
    game.wait_for_page("Step 1")
    field = game.control(pyatspi.ROLE_COMBO_BOX)
    game.type_name("Guy's name", "--")
    game.press("Continue")
    wait_until("the warning box shows", lambda: game.window(pyatspi.ROLE_ALERT))
    knocks = Knocks(game, "a warning box")
    knocks.knock("Continue with the refused name", lambda: game.press("Continue"))
    knocks.knock("Help > About...", lambda: game.menu_command("Help", "About"))
    knocks.knock("File > Exit", lambda: game.menu_command("File", "Exit"))
    write_field(field, "Romeo")
    settle()
    check_equal(field_text(field), "--", "the name field's text after writing it behind a warning box")
    game.answer_box(INVALID_NAME, "OK")
    wait_until("the warning box closes", lambda: not windows(game, pyatspi.ROLE_ALERT))


def hidden_page_field(game):
    """Step 2's field while Step 1 shows: hidden and disabled, it takes no text."""
    lady = find(game.frame, pyatspi.ROLE_COMBO_BOX, "Lady's name", only_showing=False)
    if not check(lady is not None, "Step 2's name field is on the bus while Step 1 shows"):
        return
    write_field(lady, "Juliet")
    settle()
    check_equal(field_text(lady), "", "the hidden page's name field after writing it")


def good_name_behind_about(game):
    """A good name, then Continue behind About: Step 1 stays."""
    game.wait_for_page("Step 1")
    game.type_name("Guy's name", "Romeo")
    dialog = open_about(game)
    Knocks(game, "About").knock("Continue with a good name", lambda: game.press("Continue"))
    close_about(game, dialog)


def knock_on_every_door(game):
    behind_about_on_welcome(game)
    behind_a_warning_box(game)
    hidden_page_field(game)
    good_name_behind_about(game)
    exit_answered_yes(game)


if __name__ == "__main__":
    sys.exit(run(knock_on_every_door, "every door stayed shut behind the modal windows"))
