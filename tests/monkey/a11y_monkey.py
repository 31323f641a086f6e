#!/usr/bin/python3
"""The accessibility monkey: random calls through the accessibility bus on every object of the real game's tree,
shown or hidden, for SECONDS, from a seeded random generator: each object's actions performed, texts set, inserted
and deleted, the focus grabbed, children selected, values set, carets moved, and everything a screen reader reads
read. Then File > Exit answered Yes through the keys, which must end the game with exit code 0 (see monkeylib.py).
An action that ends the game (Exit, then Yes) is checked for exit code 0 and the game is started again.

Each action names its object by its path from the application (child indexes), with the role and name it had;
every action is written to FOLDER/actions.log before it is performed, and a run is replayed from that log.

    a11y_monkey.py VARNEL SECONDS SEED FOLDER [REPLAY_LOG]    (inside monkey.sh's display session)
"""

import random
import sys
import time

import pyatspi

from monkeylib import Monkey, prepare, run

TEXTS = ["Romeo", "Juliet", "", "   ", "Ωμέγα", "a\u0301", "O'Neil", "\t", "x" * 250, "ÉLODIE", "李娜"]
REFRESH_EVERY = 10  # actions between two readings of the whole tree


def interface(accessible, name):
    try:
        return getattr(accessible, "query" + name)()
    except NotImplementedError:
        return None


class AccessibilityMonkey(Monkey):
    def __init__(self, game):
        self.game = game
        self.objects = []  # (path, accessible)
        self.errors = 0
        self.calls = 0
        self.count = 0

    def application(self):
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app and app.get_process_id() == self.game.pid:
                    return app
            except Exception:  # an ended program's entry, which the registry drops a moment later
                pass
        return None

    def read_tree(self):
        app = self.application()
        self.objects = []

        def visit(accessible, path):
            self.objects.append((path, accessible))
            try:
                for index in range(accessible.childCount):
                    child = accessible.getChildAtIndex(index)
                    self.calls += 2
                    if child:
                        visit(child, path + [index])
            except Exception:  # a window closed while it was read: read again at the next refresh
                self.errors += 1

        if app:
            visit(app, [])

    def resolve(self, path):
        accessible = self.application()
        for index in path:
            if accessible is None or index >= accessible.childCount:
                return None
            accessible = accessible.getChildAtIndex(index)
        return accessible

    def random_action(self):
        if not self.application():  # a game started a moment ago
            time.sleep(0.1)
            self.game.check_ended()
            return None
        self.count += 1
        if self.count % REFRESH_EVERY == 0 or not self.objects:
            self.read_tree()
        if not self.objects:
            return "pause", [0.2]
        path, accessible = random.choice(self.objects)
        try:
            if accessible.name == "Yes" and random.random() < 0.9:
                return None  # an exit question answered Yes less often, for longer games
            return self.random_call(path, accessible)
        except Exception:  # the object is gone: the tree is read again before the next action
            self.errors += 1
            self.objects = []
            return None

    def random_call(self, path, accessible):
        kind = random.choices(["action", "text", "focus", "select", "value", "caret", "read"],
                              [40, 12, 8, 8, 3, 6, 23])[0]
        detail = []
        if kind == "action":
            action = interface(accessible, "Action")
            if action and action.nActions:
                detail = [random.randrange(action.nActions)]
            else:
                kind = "read"
        elif kind == "text":
            detail = [random.choice(["set", "insert", "delete"]), random.choice(TEXTS), random.randrange(-1, 12),
                      random.randrange(0, 300)]
        elif kind == "select":
            detail = [random.choice(["child", "clear", "all", "deselect"]), random.randrange(6)]
        elif kind == "value":
            detail = [random.uniform(-10, 300)]
        elif kind == "caret":
            detail = [random.randrange(-1, 30), random.randrange(-1, 30)]
        return kind, [path, accessible.getRoleName(), accessible.name] + detail

    def perform(self, kind, arguments):
        """arguments: the object's path, its role and name when the action was chosen, and the action's own."""
        if kind == "pause":
            time.sleep(arguments[0])
            return
        try:
            accessible = self.resolve(arguments[0])
            if accessible:
                getattr(self, "do_" + kind)(accessible, *arguments[3:])
        except Exception:  # an object gone meanwhile, an interface it lacks, a value refused: the bus says so
            self.errors += 1
        self.calls += 1

    def figures(self):
        return {"calls": self.calls, "refused": self.errors}

    def do_action(self, accessible, index):
        action = accessible.queryAction()
        if index < action.nActions:
            action.doAction(index)

    def do_text(self, accessible, how, text, position, length):
        editable = accessible.queryEditableText()
        if how == "set":
            editable.setTextContents(text)
        elif how == "insert":
            editable.insertText(position, text, len(text))
        else:
            editable.deleteText(position, position + length)

    def do_focus(self, accessible):
        accessible.queryComponent().grabFocus()

    def do_select(self, accessible, how, index):
        selection = accessible.querySelection()
        if how == "child":
            selection.selectChild(index)
        elif how == "clear":
            selection.clearSelection()
        elif how == "all":
            selection.selectAll()
        else:
            selection.deselectChild(index)

    def do_value(self, accessible, value):
        accessible.queryValue().currentValue = value

    def do_caret(self, accessible, start, end):
        text = accessible.queryText()
        text.setCaretOffset(start)
        text.setSelection(0, start, end)

    def do_read(self, accessible):
        """What a screen reader reads of an object as it reaches it."""
        accessible.name, accessible.description, accessible.getRoleName()
        accessible.getState().getStates()
        accessible.getRelationSet()
        accessible.getAttributes()
        accessible.getIndexInParent()
        for name in ("Text", "Component", "Value", "Image"):
            part = interface(accessible, name)
            if name == "Text" and part:
                part.getText(0, -1), part.caretOffset, part.getNSelections()
            elif name == "Component" and part:
                part.getExtents(pyatspi.DESKTOP_COORDS)
            elif name == "Value" and part:
                part.currentValue, part.maximumValue
            elif name == "Image" and part:
                part.imageDescription
        self.calls += 12


def main():
    return run(*prepare("a11y", {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}), AccessibilityMonkey)


if __name__ == "__main__":
    sys.exit(main())
