"""Reading a screenshot's pixels, for the scripts that find things in them."""

import subprocess


def read_pixels(png):
    """The picture's width, height and RGB bytes, through ImageMagick's binary PPM: "P6", the size and the
    largest value on a line each, then the bytes."""
    ppm = subprocess.run(["convert", png, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    _, size, _, data = ppm.split(b"\n", 3)
    width, height = (int(value) for value in size.split())
    return width, height, data
