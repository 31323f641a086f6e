#!/usr/bin/python3
"""label_text_tops.py FIGURES SCREENSHOT_DIR MAIN_UI ABOUT_UI

Measures where varnel.exe draws each label's text under Wine, in the screenshots that play_game.sh takes
(welcome.png, step1.png, step2.png, result.png, about.png, each with the window's frame): the first row of the
label's ink below the label's top edge, ink being a pixel within 127 of the label's text colour in each of red,
green and blue. Each label's place and colour come from the .ui files; each page is found in its screenshot by
one of its pictures, which the game draws with its own code, pixel for pixel as on Linux. Prints the figures and
fails unless they are the ones in FIGURES, which tst_fonts holds the Linux build to.
Catches: Windows placing text in its labels otherwise than the figures that Linux is held to say (a change of
Qt, Wine or the fonts), and a figure recorded wrongly.
"""

import os
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from screenshot import read_pixels  # noqa: E402  (found beside the X session's scripts)

# Each page's picture: the bounding box of its pixels other than white, in the page's (or the dialog's)
# coordinates, as the game draws it at its designed size.
ANCHORS = {
    "Welcome": ("193x261", 245, 18),  # the fire
    "Step 1": ("96x152", 487, 189),
    "Step 2": ("98x153", 490, 160),
    "Result": ("104x93", 311, 346),  # the rings of Romeo and Juliet's verdict
    "About": ("173x159", 8, 216),  # the portrait
}

COLOURS = {"black": (0, 0, 0), "red": (255, 0, 0), "blue": (0, 0, 255)}


def page_origin(png, page):
    """Where the page's top left corner is in the screenshot, found by the page's picture."""
    size, x, y = ANCHORS[page]
    components = subprocess.run(
        ["convert", png, "-fill", "black", "+opaque", "white", "-define", "connected-components:verbose=true",
         "-define", "connected-components:area-threshold=2000", "-connected-components", "8", "null:"],
        check=True, capture_output=True, text=True).stdout
    for line in components.splitlines()[1:]:
        box, colour = line.split()[1], line.split()[-1]
        if colour == "srgb(0,0,0)" and box.startswith(size + "+"):
            left, top = (int(value) for value in box[len(size) + 1:].split("+"))
            return left - x, top - y
    sys.exit(f"{png}: no picture of {size} pixels, by which the {page} page is found")


def controls(ui_file):
    """Each label's rectangle and text colour in a .ui file, a colour given on the form holding for its labels."""
    form = ElementTree.parse(ui_file).getroot().find("widget")
    default = form.find("property[@name='fontColor']/string").text
    found = {}
    for widget in form.iter("widget"):
        rect = widget.find("property[@name='geometry']/rect")
        if rect is None:
            continue
        colour = widget.find("property[@name='fontColor']/string")
        found[widget.get("name")] = (
            tuple(int(rect.find(edge).text) for edge in ("x", "y", "width", "height")),
            COLOURS[colour.text if colour is not None else default])
    return found


def first_row_of_ink(pixels, origin, rect, colour):
    width, _, data = pixels
    x, y, w, h = rect
    for row in range(h):
        start = ((origin[1] + y + row) * width + origin[0] + x) * 3
        line = data[start:start + w * 3]
        for at in range(0, len(line), 3):
            if all(abs(line[at + i] - colour[i]) < 128 for i in range(3)):
                return row
    return -1


def main():
    figures, screenshots, main_ui, about_ui = sys.argv[1:5]
    forms = {"TForm1": controls(main_ui), "TForm2": controls(about_ui)}
    measured_pages = {}
    wrong = []
    with open(figures, encoding="utf-8") as lines:
        for line in lines:
            if not line.strip() or line.startswith("#"):
                continue
            form, page, label, expected = line.split()
            page = page.replace("_", " ")
            if page not in measured_pages:
                png = f"{screenshots}/{page.lower().replace(' ', '')}.png"
                measured_pages[page] = (read_pixels(png), page_origin(png, page))
            pixels, origin = measured_pages[page]
            rect, colour = forms[form][label]
            top = first_row_of_ink(pixels, origin, rect, colour)
            print(f"{page} {label}: text begins {top} px below the label's top (recorded: {expected})")
            if top != int(expected):
                wrong.append(f"{page} {label}")
    if wrong:
        sys.exit(f"Windows places text otherwise than {figures} says: {', '.join(wrong)}")


if __name__ == "__main__":
    main()
