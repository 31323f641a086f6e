#!/usr/bin/env python3
"""Renders varnel.svg into the application icon varnel.ico and the true-colour PNGs varnel-<size>.png.

    make_icon.py SIZE...

The build's render_icon target runs it with the icon's sizes after a change to the drawing; it needs
rsvg-convert (Debian: librsvg2-bin) and writes its results beside itself. The icon holds the sizes in three
colour depths, in this order: 16 colours, 256 colours, then true colour with alpha, each in the sizes' order
(largest first). The 256-pixel images are PNG streams, the others bitmaps with a transparency mask.
"""

import argparse
import pathlib
import struct
import subprocess
import zlib

HERE = pathlib.Path(__file__).resolve().parent
SOURCE = HERE / "varnel.svg"
FIRE = (255, 53, 10)

# The standard 16-colour palette, in the order Windows uses for 4-bit images.
BLACK, GREY, SILVER, RED, YELLOW = 0, 8, 7, 9, 11
PALETTE_16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

# The 256-colour images blend their edge pixels towards the classic silver face colour, through a ramp of
# shades that follows the standard 16 colours in the palette.
EDGE_SHADES = 32
PALETTE_256 = PALETTE_16 + [
    tuple(round(s + (f - s) * level / EDGE_SHADES) for s, f in zip(PALETTE_16[SILVER], FIRE))
    for level in range(1, EDGE_SHADES + 1)
]
PALETTE_256 += [(0, 0, 0)] * (256 - len(PALETTE_256))

BAYER_8 = [
    [0, 32, 8, 40, 2, 34, 10, 42], [48, 16, 56, 24, 50, 18, 58, 26],
    [12, 44, 4, 36, 14, 46, 6, 38], [60, 28, 52, 20, 62, 30, 54, 22],
    [3, 35, 11, 43, 1, 33, 9, 41], [51, 19, 59, 27, 49, 17, 57, 25],
    [15, 47, 7, 39, 13, 45, 5, 37], [63, 31, 55, 23, 61, 29, 53, 21],
]


def render(size):
    """The drawing as rows of (red, green, blue, alpha) pixels, size x size."""
    png = subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), str(SOURCE)],
                         check=True, capture_output=True).stdout
    width, height, rgba = decode_png(png)
    assert (width, height) == (size, size)
    return [[tuple(rgba[(y * size + x) * 4:(y * size + x) * 4 + 4]) for x in range(size)] for y in range(size)]


def decode_png(data):
    """Width, height and RGBA bytes of an 8-bit RGBA, non-interlaced PNG (what rsvg-convert writes)."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert (depth, colour, interlace) == (8, 6, 0)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4
    rows, previous = bytearray(), bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = previous[i]
            up_left = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                line[i] = (line[i] + paeth(left, up, up_left)) & 0xFF
        rows += line
        previous = line
    return width, height, bytes(rows)


def paeth(left, up, up_left):
    estimate = left + up - up_left
    distances = (abs(estimate - left), abs(estimate - up), abs(estimate - up_left))
    return (left, up, up_left)[distances.index(min(distances))]


def encode_png(pixels):
    """An 8-bit RGBA, non-interlaced PNG stream of rows of (red, green, blue, alpha) pixels."""
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + bytes(channel for pixel in row for channel in pixel) for row in pixels)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def sixteen_colour(pixels):
    """Palette indices, None where transparent: the fire dithered in red and yellow, grey at the edge."""
    yellow_share = FIRE[1] / 255  # red plus this much yellow gives the fire's green

    def index(x, y, alpha):
        if alpha < 64:
            return None
        if alpha < 128:
            return SILVER
        if alpha < 192:
            return GREY
        return YELLOW if (BAYER_8[y % 8][x % 8] + 0.5) / 64 < yellow_share else RED

    return [[index(x, y, pixel[3]) for x, pixel in enumerate(row)] for y, row in enumerate(pixels)]


def two_hundred_fifty_six_colour(pixels):
    """Palette indices, None where transparent: the fire with edges smoothed by the silver ramp."""

    def index(alpha):
        if alpha < 64:
            return None
        return 16 + max(0, round(alpha / 255 * EDGE_SHADES) - 1)

    return [[index(pixel[3]) for pixel in row] for row in pixels]


def indexed_png(indices, palette):
    """An RGBA PNG of opaque palette colours and fully transparent pixels."""
    return encode_png([[(0, 0, 0, 0) if i is None else palette[i] + (255,) for i in row] for row in indices])


def flat_fire_png(pixels):
    """An RGBA PNG of the fire colour alone, keeping the drawing's smooth alpha."""
    return encode_png([[FIRE + (pixel[3],) if pixel[3] else (0, 0, 0, 0) for pixel in row] for row in pixels])


def bitmap(width, bits, palette, colour_rows, transparent_rows):
    """A device-independent bitmap as icons store it: header, palette, colour rows, AND mask rows.

    colour_rows hold bytes already packed at `bits` per pixel; both kinds of rows run top to bottom here
    and are stored bottom-up, each padded to 32 bits.
    """

    def padded(row):
        return row + b"\0" * (-len(row) % 4)

    mask_rows = []
    for row in transparent_rows:
        packed = bytearray((width + 7) // 8)
        for x, transparent in enumerate(row):
            if transparent:
                packed[x // 8] |= 0x80 >> (x % 8)
        mask_rows.append(bytes(packed))
    body = b"".join(padded(r) for r in reversed(colour_rows)) + b"".join(padded(r) for r in reversed(mask_rows))
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * width, 1, bits, 0, len(body), 0, 0, 0, 0)
    return header + b"".join(bytes((b, g, r, 0)) for r, g, b in palette) + body


def indexed_bitmap(indices, palette, bits):
    def pack(row):
        values = [0 if i is None else i for i in row]
        if bits == 8:
            return bytes(values)
        padded = values + [0] * (len(values) % 2)
        return bytes((padded[i] << 4) | padded[i + 1] for i in range(0, len(padded), 2))

    return bitmap(len(indices), bits, palette, [pack(row) for row in indices],
                  [[i is None for i in row] for row in indices])


def true_colour_bitmap(pixels):
    rows = [bytes(channel for r, g, b, a in row for channel in (b, g, r, a)) for row in pixels]
    return bitmap(len(pixels), 32, [], rows, [[pixel[3] == 0 for pixel in row] for row in pixels])


def icon_images(sizes, renders):
    """(size, bits, colour count, stream) of the images, three depths of each size, in their order in the icon."""
    images = []
    for size in sizes:
        indices = sixteen_colour(renders[size])
        stream = indexed_png(indices, PALETTE_16) if size == 256 else indexed_bitmap(indices, PALETTE_16, 4)
        images.append((size, 4, 16, stream))
    for size in sizes:
        stream = (flat_fire_png(renders[size]) if size == 256
                  else indexed_bitmap(two_hundred_fifty_six_colour(renders[size]), PALETTE_256, 8))
        images.append((size, 8, 0, stream))
    for size in sizes:
        stream = encode_png(renders[size]) if size == 256 else true_colour_bitmap(renders[size])
        images.append((size, 32, 0, stream))
    return images


def icon_file(images):
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    data = b""
    for size, bits, colours, stream in images:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bits, len(stream), offset)
        offset += len(stream)
        data += stream
    return directory + data


def icon_size(text):
    size = int(text)
    if not 1 <= size <= 256:
        raise argparse.ArgumentTypeError(f"{text}: an icon holds sizes from 1 to 256 pixels")
    return size


def main():
    parser = argparse.ArgumentParser(description="Renders varnel.svg into varnel.ico and varnel-<size>.png.")
    parser.add_argument("sizes", metavar="SIZE", type=icon_size, nargs="+", help="pixels, largest first")
    sizes = parser.parse_args().sizes
    renders = {size: render(size) for size in sizes}
    for size in sizes:
        (HERE / f"varnel-{size}.png").write_bytes(encode_png(renders[size]))
    (HERE / "varnel.ico").write_bytes(icon_file(icon_images(sizes, renders)))


if __name__ == "__main__":
    main()
