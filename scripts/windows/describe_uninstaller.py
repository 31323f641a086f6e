#!/usr/bin/python3
"""describe_uninstaller.py FILE OLD NEW
Writes NEW over the version record's one string OLD in FILE, as UTF-16 of the same length, so that no size
in the record changes, and renews the CRC-32 by which the NSIS program checks its own file at start: that of
every byte after the first 512, stored in the last four. makensis calls it on the uninstaller that it makes
from the installer (!uninstfinalize)."""

import struct
import sys
import zlib

path, old, new = sys.argv[1:]
if len(old) != len(new):
    sys.exit(f"{sys.argv[0]}: \"{new}\" is not as long as \"{old}\"")
with open(path, "rb") as file:
    data = file.read()
old_bytes = (old + "\0").encode("utf-16-le")
if data.count(old_bytes) != 1:
    sys.exit(f"{sys.argv[0]}: {path} holds \"{old}\" {data.count(old_bytes)} times, not once")
if struct.unpack("<I", data[-4:])[0] != zlib.crc32(data[512:-4]):
    sys.exit(f"{sys.argv[0]}: {path} does not end in the CRC-32 of an NSIS program")
data = data.replace(old_bytes, (new + "\0").encode("utf-16-le"))
with open(path, "wb") as file:
    file.write(data[:-4] + struct.pack("<I", zlib.crc32(data[512:-4])))
