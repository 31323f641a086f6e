#!/usr/bin/python3
"""Plays one whole game of the real program by keys, with Orca running, and checks what Orca says at each step.

Every text Orca sends to the speech synthesizer lands in a file (see orca_session.sh); after each key the words
said until speech goes quiet are the step's transcript, printed whole so that a failure shows what a blind user
heard. The game's texts are taken from the program's translations, Orca's own words (such as how it reads a
sign) from Orca's; the step's checks say which texts must be heard, how often, and which must not.

A check that fails is reported and the game goes on, so that one run shows every fault; the exit code is 1 when
any check failed, and the program is ended in any case.

    play ORCA_SPOKEN=FILE GAME_LANGUAGE=LANGUAGE orca_game.py VARNEL    (inside orca_session.sh)
"""

import gettext
import os
import re
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
TRANSLATIONS = os.path.join(HERE, "..", "..", "resources", "translations")
LANGUAGE = os.environ.get("GAME_LANGUAGE", "en")
SPOKEN = os.environ["ORCA_SPOKEN"]
QUIET_SECONDS = 1.0  # speech that has been quiet this long is over
STEP_SECONDS = 15.0  # the longest a step may take to be said

failures = []


def translations(language):
    """The program's texts in the language: {(context, source): translation}; the source where none."""
    path = os.path.join(TRANSLATIONS, f"varnel_{language}.ts")
    texts = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            texts[(name, message.findtext("source"))] = translation.text
    return texts


TEXTS = translations(LANGUAGE)


def tr(source, context="TForm1"):
    return TEXTS.get((context, source)) or source


def without_access_mark(caption):
    return re.sub(r"&(.)", r"\1", caption)


def access_letter(caption):
    return re.search(r"&(.)", caption).group(1).lower()


ORCA_TEXTS = gettext.translation("orca", languages=[LANGUAGE], fallback=True)


def orca_word(source):
    """How Orca says a sign in the language ("dot", "copyright")."""
    return ORCA_TEXTS.gettext(source)


def words(text):
    """The words of a text, as speech has them: what Orca adds or leaves out of the punctuation does not count, the
    words it says for a sign do."""
    return re.findall(r"\w+", text.casefold())


def occurrences(needle, haystack, start=0):
    """Where the words of needle stand, one after another, in the words of haystack, from start on."""
    return [i for i in range(start, len(haystack) - len(needle) + 1) if haystack[i:i + len(needle)] == needle]


class Speech:
    """What Orca has said, read as it is written."""

    def __init__(self, path):
        self.path = path
        self.read = 0

    def new_lines(self):
        with open(self.path, encoding="utf-8", errors="replace") as spoken:
            lines = spoken.read().splitlines()
        fresh, self.read = lines[self.read:], len(lines)
        return fresh

    def until_quiet(self, something_said=True):
        """The lines said from now until speech has been quiet for a while; with something_said, the quiet
        counts only once something was said."""
        lines, deadline, last = [], time.monotonic() + STEP_SECONDS, time.monotonic()
        while time.monotonic() < deadline:
            fresh = self.new_lines()
            if fresh:
                lines += fresh
                last = time.monotonic()
            elif (lines or not something_said) and time.monotonic() - last >= QUIET_SECONDS:
                break
            time.sleep(0.1)
        return lines


speech = Speech(SPOKEN)


def keys(*names):
    """Keys pressed on the window that has the focus, as a user presses them."""
    for name in names:
        subprocess.run(["xdotool", "key", "--delay", "120", name], check=True)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "120", "--", text], check=True)


def game_steps():
    """The steps of a game in English as tests/e2e/game_keys.txt has them: {step: (verb, what it sends)}."""
    steps = {}
    with open(os.path.join(HERE, "..", "e2e", "game_keys.txt"), encoding="utf-8") as listed:
        for line in listed:
            if line.strip() and not line.startswith("#"):
                step, verb, what = line.split(maxsplit=2)
                steps[step] = (verb, what.strip())
    return steps


GAME_STEPS = game_steps()


def send(*steps):
    """Sends the keys of the game's steps, as a user presses and types them."""
    for step in steps:
        verb, what = GAME_STEPS[step]
        if verb == "key":
            keys(*what.split())
        elif verb == "type":
            typed(what)
        else:
            raise ValueError(f"game_keys.txt: the step {step} sends by {verb!r}")


def typed_in(step):
    """The text that the step types."""
    return GAME_STEPS[step][1]


def step(what, action, heard=(), once=(), not_heard=(), in_order=()):
    """Does the action, prints what Orca said and checks it:
    heard: texts said at least once; once: texts said exactly once; not_heard: texts never said;
    in_order: texts said one after another in this order."""
    speech.until_quiet(something_said=False)  # what an earlier step still says is not this step's
    action()
    lines = speech.until_quiet()
    said = words(" ".join(lines))
    print(f"--- {what}:", flush=True)
    for line in lines:
        print(f"    {line}", flush=True)

    def count(text):
        return len(occurrences(words(text), said))

    def fail(message):
        failures.append(f"{what}: {message}")
        print(f"FAIL: {what}: {message}", flush=True)

    for text in heard:
        if not count(text):
            fail(f"{text!r} not said")
    for text in once:
        if count(text) != 1:
            fail(f"{text!r} said {count(text)} times, expected once")
    for text in not_heard:
        if count(text):
            fail(f"{text!r} said")
    position = 0
    for text in in_order:
        found = occurrences(words(text), said, position)
        if not found:
            fail(f"{text!r} not said after the texts before it in {in_order}")
            break
        position = found[0] + len(words(text))
    return said


WHERE_AM_I = "KP_Enter"
REVIEW_HOME = "Insert+KP_Home"  # Orca's key, then the flat review's top left
REVIEW_NEXT_LINE = "KP_Page_Up"


def flat_review(lines):
    def review():
        keys(REVIEW_HOME)
        for _ in range(lines):
            keys(REVIEW_NEXT_LINE)
    return review


def play(start_game, game_stderr):
    dot = orca_word("dot")
    ellipsis = " ".join([dot] * 3)
    welcome_text = tr("Welcome! Click begin to start your cybernetic enquiry. "
                      "Make sure you have the guy's name and also the lady's! ").strip()
    guy_prompt, lady_prompt = tr("Enter the guy's name!"), tr("Enter the lady's name!")
    begin, proceed = (without_access_mark(tr(caption)).rstrip(".") for caption in ("&Begin...", "&Continue..."))
    thank_you = tr("Thank you!")
    verdict = tr("Suitable Marriage Partners")
    rings = tr("Two interlocked gold wedding rings")

    def sentence(guy, lady):
        return [guy, tr("and"), lady, tr("are"), verdict]

    step("the game starts", start_game,
         heard=[tr("Welcome"), welcome_text, begin], not_heard=[ellipsis])
    step("Where Am I on Welcome", lambda: keys(WHERE_AM_I), heard=[welcome_text], not_heard=[ellipsis])
    # Reviewed first, so that the Result page is one shown after Orca has reviewed another.
    step("flat review of Welcome", flat_review(8), in_order=[welcome_text, begin], not_heard=[ellipsis])
    guy, lady = typed_in("guy"), typed_in("lady")
    step("Begin", lambda: send("begin"), heard=[tr("Step 1"), guy_prompt], not_heard=[ellipsis])
    step("a refused name", lambda: send("refused_name", "continue"),
         heard=[tr("Enter a valid name? The name may contain invalid characters.")])
    step("the warning box closed", lambda: send("warning_ok"), heard=[guy_prompt])
    step("the guy's name", lambda: send("select_name", "guy", "continue"), heard=[tr("Step 2"), lady_prompt])
    step("the lady's name: the Result page", lambda: send("lady", "continue"),
         once=[" ".join(sentence(guy, lady)), verdict], heard=[thank_you])
    step("Where Am I on Result", lambda: keys(WHERE_AM_I), once=[" ".join(sentence(guy, lady))])
    step("flat review of Result", flat_review(10),
         in_order=sentence(guy, lady) + [rings, thank_you], once=[verdict])
    step("Thank you!", lambda: send("thank_you"), heard=[tr("Welcome"), welcome_text])

    step("Begin, second pass", lambda: send("begin"), heard=[guy_prompt])
    step("the drop-down list of guys' names", lambda: keys("alt+Down"))
    step("a guy's name picked from the list", lambda: keys("Return"), heard=[guy])
    step("Continue, second pass", lambda: send("continue"), heard=[lady_prompt])
    step("the drop-down list of ladies' names", lambda: keys("alt+Down"))
    step("a lady's name picked from the list", lambda: keys("Return"), heard=[lady])
    step("Continue: the Result page again", lambda: send("continue"),
         once=[" ".join(sentence(guy, lady)), verdict])
    step("Thank you!, second pass", lambda: send("thank_you"), heard=[welcome_text])

    copyright_notice = tr("Copyright \u00a9 2026 %1. All rights reserved.", "TForm2").replace("%1", "Quintavel")
    notice_without_sign = copyright_notice.replace("\u00a9", "")
    copyright_word = orca_word("copyright")
    help_menu, about_item = (access_letter(tr(caption)) for caption in ("&Help", "&About..."))
    file_menu, exit_item = (access_letter(tr(caption)) for caption in ("&File", "E&xit"))
    about = step("Help > About", lambda: keys(f"alt+{help_menu}", about_item),
                 heard=[notice_without_sign, without_access_mark(tr("&Close", "TForm2"))], not_heard=[ellipsis])
    expected_words = len(occurrences(words(copyright_word), words(notice_without_sign)))
    if len(occurrences(words(copyright_word), about)) != expected_words:
        failures.append(f"the copyright sign read as {copyright_word!r}")
        print(f"FAIL: Help > About: the copyright sign read as {copyright_word!r}", flush=True)
    step("Escape in the About dialog", lambda: keys("Escape"), heard=[tr("Press Enter to close.", "TForm2")])
    step("the About dialog closed", lambda: send("about_close"), heard=[welcome_text])
    # Yes is the question's default button, No the one after it; their letters are Qt's translations.
    step("File > Exit", lambda: keys(f"alt+{file_menu}", exit_item), heard=[tr("Are you sure you want to exit?")])
    step("Escape on the exit question", lambda: keys("Escape"),
         heard=[tr("Answer Yes or No.", "varnel::MessageBoxes")])
    step("No", lambda: keys("Tab", "Return"), heard=[welcome_text])
    step("File > Exit again", lambda: keys(f"alt+{file_menu}", exit_item),
         heard=[tr("Are you sure you want to exit?")])
    send("answer_default")

    with open(game_stderr, encoding="utf-8", errors="replace") as printed:
        warnings = [line for line in printed if "Fix my children" in line]
    if warnings:
        failures.append(f"the game warned {len(warnings)} times: {warnings[0].strip()}")
        print(f"FAIL: the game warned {len(warnings)} times: {warnings[0].strip()}", flush=True)


def main():
    game_stderr = os.path.join(os.path.dirname(SPOKEN), "game.log")
    env = {**os.environ, "LANGUAGE": LANGUAGE}
    game = None

    def start_game():
        nonlocal game
        with open(game_stderr, "w") as log:
            game = subprocess.Popen([sys.argv[1]], env=env, stdout=log, stderr=log)

    try:
        play(start_game, game_stderr)
        try:
            code = game.wait(timeout=20)
            if code != 0:
                failures.append(f"the game ended with exit code {code}")
        except subprocess.TimeoutExpired:
            failures.append("the game did not end on File > Exit answered Yes")
    finally:
        if game and game.poll() is None:
            game.kill()
            game.wait()
    for failure in failures:
        print(f"FAILED: {failure}")
    print(f"{len(failures)} failed" if failures else "Orca said what each step needs")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
