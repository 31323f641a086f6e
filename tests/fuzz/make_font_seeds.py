#!/usr/bin/python3
"""Writes the font rewrite fuzzer's seeds into corpus/fuzz_fonts/: two small TrueType faces holding what the
rewrite reads in Wine's Tahoma (head, hhea, maxp, hmtx, loca, glyf, OS/2 and EBLC), one with short and one with
long glyph offsets. Their four glyphs: an outline of one contour with instructions, an empty glyph, an outline
of two contours with short and repeated coordinates and an off-curve point, and a composite of two components
with a scale and instructions. Run again after changing it; the faces are committed."""

import os
import struct


def simple_glyph(box, ends, instructions, flags, xs, ys):
    return (struct.pack(">h4h", len(ends), *box) + struct.pack(f">{len(ends)}H", *ends)
            + struct.pack(">H", len(instructions)) + bytes(instructions) + bytes(flags) + xs + ys)


def glyphs():
    rectangle = simple_glyph((100, 0, 900, 1400), [3], [0xB0, 0x00], [0x21, 0x11, 0x21, 0x11],
                             struct.pack(">hh", 100, 800), struct.pack(">hh", 1400, -1400))
    rings = simple_glyph((10, 10, 200, 240), [3, 7], [], [0x37, 0x35, 0x33, 0x15, 0x27, 0x32, 0x3D, 0x01],
                         bytes([10, 190, 140, 90]), bytes([10, 190, 190, 50, 90, 90]))
    composite = (struct.pack(">h4h", -1, 10, 0, 950, 1400)
                 + struct.pack(">HHhh", 0x0001 | 0x0002 | 0x0020, 0, 0, 0)
                 + struct.pack(">HHbbH", 0x0002 | 0x0008 | 0x0100, 2, 50, 0, 0x4000)
                 + struct.pack(">HB", 1, 0xB0))
    return [rectangle, b"", rings, composite]


def face(long_offsets):
    shapes = [g + b"\0" * (-len(g) % 4) for g in glyphs()]
    starts = [0]
    for g in shapes:
        starts.append(starts[-1] + len(g))
    loca = struct.pack(f">{len(starts)}I", *starts) if long_offsets else \
        struct.pack(f">{len(starts)}H", *(s // 2 for s in starts))
    head = struct.pack(">IIIIHH8s8s4hHhhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0x000B, 2048, bytes(8), bytes(8),
                       10, 0, 950, 1400, 0, 8, 2, 1 if long_offsets else 0, 0)
    hhea = struct.pack(">I3hH3h3h8xhH", 0x00010000, 1566, -423, 0, 1000, 10, 50, 950, 1, 0, 0, 0, 3)
    maxp = struct.pack(">IH26x", 0x00010000, len(shapes))
    hmtx = struct.pack(">6h", 1000, 100, 500, 0, 600, 10) + struct.pack(">h", 10)
    os2 = bytearray(86)
    struct.pack_into(">hhhHH", os2, 68, 1566, -423, 0, 2049, 423)
    sizes = [11, 13]
    eblc = struct.pack(">II", 0x00020000, len(sizes))
    for ppem in sizes:
        record = bytearray(48)
        record[16], record[17] = 10, 0xFD
        record[44] = record[45] = ppem
        eblc += bytes(record)
    tables = {b"EBLC": eblc, b"OS/2": bytes(os2), b"glyf": b"".join(shapes), b"head": head, b"hhea": hhea,
              b"hmtx": hmtx, b"loca": loca, b"maxp": maxp}
    directory = struct.pack(">IHHHH", 0x00010000, len(tables), 128, 3, len(tables) * 16 - 128)
    offset = len(directory) + 16 * len(tables)
    body = b""
    for tag, data in sorted(tables.items()):
        directory += struct.pack(">4sIII", tag, 0, offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    return directory + body


folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "fuzz_fonts")
for name, long_offsets in (("short-offsets.ttf", False), ("long-offsets.ttf", True)):
    with open(os.path.join(folder, name), "wb") as out:
        out.write(face(long_offsets))
