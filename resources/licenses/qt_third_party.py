#!/usr/bin/env python3
"""qt_third_party.py [DEBIAN_COPYRIGHT] > qt-third-party.txt
Writes the notices of the software of others that Qt's source compiles into the Windows build's Qt DLLs,
with their licence texts, taken from the copyright file of Debian's qt6-base, the source package the DLLs are
built from (/usr/share/doc/libqt6core6/copyright by default). The parts are those that this build's
configuration compiles (see scripts/windows/deps.sh: Qt's own zlib, PCRE2, libpng and HarfBuzz, no FreeType,
JPEG or GIF); the versions are those that `strings` finds in the DLLs."""
import sys
import textwrap

# (name, where, Debian's "Files:" pattern whose copyright is quoted, licence names), in the order shown. Where
# the DLL names newer holders than Debian's file, or the file none, a list of holders stands for the pattern.
PARTS = [
    ("zlib 1.2.13", "Qt6Core.dll", ["1995-2022 Jean-loup Gailly and Mark Adler"], ["Zlib"]),
    ("PCRE2 10.40", "Qt6Core.dll", "src/3rdparty/pcre2/src/*", ["BSD-3-clause"]),
    ("PCRE2's JIT compiler (sljit)", "Qt6Core.dll", "src/3rdparty/pcre2/src/sljit/*", ["BSD-2-clause"]),
    ("double-conversion", "Qt6Core.dll", "src/3rdparty/double-conversion/*", ["BSD-3-clause"]),
    ("Robert Penner's easing equations", "Qt6Core.dll", "src/3rdparty/easing/*", ["BSD-3-clause"]),
    ("TinyCBOR", "Qt6Core.dll", "src/3rdparty/tinycbor/*", ["Expat"]),
    ("SHA-2 of RFC 6234", "Qt6Core.dll", "src/3rdparty/rfc6234/*", ["BSD-3-clause"]),
    ("SHA-3 (Keccak)", "Qt6Core.dll", "src/3rdparty/sha3/*", ["CC0-1.0"]),
    ("SHA-3's brg_endian.h", "Qt6Core.dll", "src/3rdparty/sha3/brg_endian.h", ["brg-endian"]),
    ("MD4 and MD5", "Qt6Core.dll", "src/3rdparty/md4/*", []),
    ("BLAKE2", "Qt6Core.dll", ["2012 Samuel Neves"], ["CC0-1.0"]),
    ("Unicode Character Database and CLDR data", "Qt6Core.dll", "src/corelib/text/qlocale_data_p.h", ["Unicode"]),
    ("libpng 1.6.39", "Qt6Gui.dll", ["1995-1996 Guy Eric Schalnat, Group 42, Inc.", "1996-1997 Andreas Dilger",
                                     "1998-2002,2004,2006-2018 Glenn Randers-Pehrson", "2018-2022 Cosmin Truta"],
     ["libpng"]),
    ("HarfBuzz 4.2.1", "Qt6Gui.dll", "src/3rdparty/harfbuzz-ng/*", ["Harfbuzz"]),
    ("HarfBuzz's hb-ucd.cc", "Qt6Gui.dll", "src/3rdparty/harfbuzz-ng/src/hb-ucd.cc", ["ISC"]),
    ("md4c", "Qt6Gui.dll", "src/3rdparty/md4c/*", ["Expat"]),
    ("sRGB colour profile", "Qt6Gui.dll", "src/3rdparty/icc/sRGB2014.icc", ["ICC"]),
]
WIDTH = 66


def paragraphs(path):
    """Debian's copyright file as a list of field dictionaries, one for each paragraph."""
    result, fields, name = [], {}, None
    for line in open(path, encoding="utf-8").read().splitlines() + [""]:
        if not line.strip():
            if fields:
                result.append(fields)
            fields, name = {}, None
        elif line[0] in " \t" and name:
            fields[name].append(line[1:])
        elif ":" in line and not line.startswith("#"):
            name, value = line.split(":", 1)
            fields[name] = [value.strip()]
    return result


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/doc/libqt6core6/copyright"
    fields = paragraphs(source)
    copyrights = {}
    for paragraph in fields:
        if "Files" in paragraph:
            for pattern in " ".join(paragraph["Files"]).split():
                copyrights[pattern] = paragraph.get("Copyright", [""])
    licences = {p["License"][0]: p["License"][1:] for p in fields if "License" in p and "Files" not in p}

    out = []
    title = "The software of others compiled into Qt's DLLs"
    out += [title, "=" * len(title), ""]
    out += textwrap.wrap(
        "Qt's source includes the software below, which Qt's build compiles into its DLLs. Each part is "
        "named with the DLL that holds it, its holders and its licence, whose text follows the list.", WIDTH)
    out.append("")
    used = []
    for name, dll, pattern, names in PARTS:
        given = pattern if isinstance(pattern, list) else copyrights[pattern]
        holders = [line.strip() for line in given if line.strip() not in ("", "-")]
        out.append(f"{name}, in {dll}")
        out += ["    Copyright (C) " + holder for holder in holders]
        out.append("    Licence: " + (", ".join(names) if names else "none: placed in the public domain"))
        out.append("")
        used += [licence for licence in names if licence not in used]
    for licence in used:
        out += ["", "-" * WIDTH, f"The licence {licence}", "-" * WIDTH, ""]
        out += ["" if line.strip() == "." else line.rstrip() for line in licences[licence]]
    print("\n".join(out).rstrip() + "\n", end="")


main()
