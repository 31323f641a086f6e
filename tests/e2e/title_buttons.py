#!/usr/bin/python3
"""Finds the active window's title-bar buttons in a screenshot of Weston, where Qt draws the title bars itself.

    title_buttons.py SCREENSHOT   prints "X Y" of the active window's minimise button, or nothing

On Wayland a program learns nothing of where its windows stand, so the test reads it from the pixels. Qt's
title bar draws the buttons of the active window in black (its palette's window text), the others' in grey;
the maximise button is a black box with a doubled top line, which nothing else on the screen draws. The
minimise button stands one button and one gap (18 + 5 pixels) to its left.
"""

import sys

from screenshot import read_pixels

BUTTON_STEP = 18 + 5
BLACK = (0, 0, 0)


def maximise_box_at(pixel, left, top, width, height):
    """Whether a box outline of that size, with a doubled top line and a hollow inside, is drawn there."""
    inside = pixel(left + 1, top + 2)
    if inside == BLACK:
        return False
    for x in range(left, left + width):
        if pixel(x, top) != BLACK or pixel(x, top + 1) != BLACK or pixel(x, top + height - 1) != BLACK:
            return False
    for y in range(top + 2, top + height - 1):
        if pixel(left, y) != BLACK or pixel(left + width - 1, y) != BLACK:
            return False
        if any(pixel(x, y) != inside for x in range(left + 1, left + width - 1)):
            return False
    return True


def main():
    width, height, pixels = read_pixels(sys.argv[1])

    def pixel(x, y):
        at = 3 * (y * width + x)
        return tuple(pixels[at : at + 3])

    box_width, box_height = 18 - 8 + 1, 18 - 10 + 1  # the button's square less its 4 and 5 pixel insets
    for top in range(height - box_height):
        row = pixels[3 * top * width : 3 * (top + 1) * width]
        left = row.find(b"\0\0\0" * box_width)
        while left >= 0:
            if left % 3 == 0 and maximise_box_at(pixel, left // 3, top, box_width, box_height):
                print(left // 3 + box_width // 2 - BUTTON_STEP, top + box_height // 2)
                return
            left = row.find(b"\0\0\0" * box_width, left + 1)


if __name__ == "__main__":
    main()
