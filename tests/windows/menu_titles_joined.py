#!/usr/bin/python3
"""menu_titles_joined.py SCREENSHOT TRANSLATION

Reads the Arabic menu bar that varnel.exe draws under Wine's Windows style, in a screenshot of its window's client
area, and counts the pieces of each title: runs of columns with ink (a pixel darker than mid grey) above the
underline of its access letter. A word whose letters are joined as Arabic joins them has one piece for each
letter that does not join the letter after it (alef, dal, ra, waw and their kin), plus one; a letter shaped
apart from its neighbours adds a piece. The titles are those of File and Help in TRANSLATION, the Arabic .ts
file, in their order from the right.
Catches: the Windows style drawing a menu bar title past the program's style, which keeps an underlined access
letter joined to its neighbours, so that the first letter of a title stands apart from its word.
"""

import os
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from screenshot import read_pixels  # noqa: E402  (found beside the X session's scripts)

# Arabic letters that join only the letter before them.
RIGHT_JOINING = set("اآأإٱدذرزوؤةى")
MENU_BAR_ROWS = 19  # the menu bar's height under Wine at 96 dpi, with its titles' underlines
TITLE_GAP = 8  # columns without ink between two titles, where a word has one or two


def expected_pieces(word):
    return 1 + sum(1 for letter in word[:-1] if letter in RIGHT_JOINING)


def runs(columns, gap):
    """The (first, last) of each run of the sorted columns, runs being apart by more than `gap` columns."""
    found = []
    for column in columns:
        if found and column - found[-1][1] <= gap:
            found[-1][1] = column
        else:
            found.append([column, column])
    return found


def main():
    screenshot, translation = sys.argv[1:3]
    width, height, data = read_pixels(screenshot)

    def ink(x, y):
        return sum(data[3 * (y * width + x):3 * (y * width + x) + 3]) < 3 * 128

    rows = range(min(MENU_BAR_ROWS, height))
    messages = {m.findtext("source"): m.findtext("translation") for m in ElementTree.parse(translation).iter("message")}
    words = [messages[source].replace("&", "") for source in ("&File", "&Help")]
    titles = runs([x for x in range(width) if any(ink(x, y) for y in rows)], TITLE_GAP)[::-1]  # right to left
    if len(titles) != len(words):
        print(f"{screenshot}: {len(titles)} titles in the menu bar, not {len(words)}", file=sys.stderr)
        return 1
    faults = []
    for word, (first, last) in zip(words, titles):
        ink_rows = [y for y in rows if any(ink(x, y) for x in range(first, last + 1))]
        above_underline = [y for y in ink_rows if y < ink_rows[-1] - 1]
        columns = [x for x in range(first, last + 1) if any(ink(x, y) for y in above_underline)]
        pieces = len(runs(columns, 1))
        if pieces != expected_pieces(word):
            faults.append(f"{word} in {pieces} pieces, joined it has {expected_pieces(word)}")
    for fault in faults:
        print(f"{screenshot}: {fault}", file=sys.stderr)
    if not faults:
        print(f"{screenshot}: the menu titles {' and '.join(words)} are drawn joined")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
