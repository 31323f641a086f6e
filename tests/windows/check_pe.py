#!/usr/bin/python3
"""Reads a built program, varnel.exe or varnel-match.exe, as Windows does: its subsystem (the game a windowed
program, which gets no console window; varnel-match a console program), and the resources that the shell and
the file's properties show: the version record, which names the program, the manifest and the icon group
"MAINICON".

check_pe.py EXE ICON_FILE PRODUCT_HEADER [--window-title TITLE]
The product's name, maker and version come from PRODUCT_HEADER, the varnel/product.h that the build wrote, and the
icon's images from ICON_FILE, the icon the build compiled in. With --window-title, also checks that the version in the main window's title agrees with the record.
Prints each fault and exits 1 if there is any.
Catches: the wrong subsystem, a COFF symbol table left in, the resource script not linked in, or linked with a second manifest, a resource in another language,
version fields that disagree with each other or with the window's title, a record that names the other program,
and icon images dropped or reordered."""

import argparse
import os
import re
import struct
import sys
import xml.etree.ElementTree as ElementTree

import pefile

US_ENGLISH = 0x0409
STRING_KEYS = ["CompanyName", "FileDescription", "FileVersion", "InternalName", "LegalCopyright",
               "LegalTrademarks", "OriginalFilename", "ProductName", "ProductVersion", "Comments"]
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"

faults = []


def product_facts(header):
    """{name: text} of the string constants in the build's varnel/product.h ("ProductName": "Quintavel Varnel")."""
    with open(header, encoding="utf-8") as file:
        return dict(re.findall(r'constexpr std::string_view (\w+) = "([^"]*)";', file.read()))


def programs(product_name):
    """File name: (subsystem, FileDescription, OriginalFilename)."""
    return {"varnel.exe": ("IMAGE_SUBSYSTEM_WINDOWS_GUI", product_name, "varnel"),
            "varnel-match.exe": ("IMAGE_SUBSYSTEM_WINDOWS_CUI", product_name + " match command", "varnel-match")}


def expect(condition, fault):
    if not condition:
        faults.append(fault)
    return condition


def resources(pe):
    """{(type, name): (language, bytes)} for every resource; names are numbers or strings."""
    found = {}
    for type_entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        kind = type_entry.id if type_entry.name is None else str(type_entry.name)
        for name_entry in type_entry.directory.entries:
            name = name_entry.id if name_entry.name is None else str(name_entry.name)
            for language_entry in name_entry.directory.entries:
                data = language_entry.data
                found[(kind, name)] = (data.lang | data.sublang << 10,
                                       pe.get_data(data.struct.OffsetToData, data.struct.Size))
    return found


def version_numbers(high, low):
    return f"{high >> 16}.{high & 0xFFFF}.{low >> 16}.{low & 0xFFFF}"


def check_version_record(pe, product, description, original_filename):
    version, name = product["ProductVersion"], product["ProductName"]
    fixed = pe.VS_FIXEDFILEINFO[0]
    expect(version_numbers(fixed.FileVersionMS, fixed.FileVersionLS) == version, "file version is not " + version)
    expect(version_numbers(fixed.ProductVersionMS, fixed.ProductVersionLS) == version,
           "product version is not " + version)
    for field, value in [("FileFlagsMask", 0x3F), ("FileFlags", 0), ("FileOS", 4), ("FileType", 1),
                         ("FileSubtype", 0), ("FileDateMS", 0), ("FileDateLS", 0)]:
        expect(getattr(fixed, field) == value, f"{field} is {getattr(fixed, field):#x}, not {value:#x}")

    tables = [table for info in pe.FileInfo[0] if info.Key == b"StringFileInfo" for table in info.StringTable]
    if not expect([table.LangID.upper() for table in tables] == [b"040904E4"],
                  "the string tables are not exactly one, 040904E4"):
        return
    strings = {key.decode(): value.decode() for key, value in tables[0].entries.items()}
    expect(list(strings) == STRING_KEYS, f"the version strings are {list(strings)}")
    for key, value in [("FileDescription", description), ("FileVersion", version), ("LegalTrademarks", name),
                       ("OriginalFilename", original_filename), ("ProductName", name), ("ProductVersion", version)]:
        expect(strings.get(key) == value, f"{key} is {strings.get(key)!r}, not {value!r}")
    expect(strings.get("CompanyName", "").startswith(product["MakerName"] + ". "),
           "CompanyName does not start with the maker")
    for key in ["InternalName", "LegalCopyright", "Comments"]:
        expect(strings.get(key), f"{key} is empty")

    translations = [var.entry for info in pe.FileInfo[0] if info.Key == b"VarFileInfo" for var in info.Var]
    expect(translations == [{b"Translation": "0x0409 0x04e4"}], f"the translation entry is {translations}")


def check_manifest(manifest):
    root = ElementTree.fromstring(manifest)
    expect(root.tag == ASM_V1 + "assembly" and root.get("manifestVersion") == "1.0", "not an assembly manifest 1.0")
    controls = root.find(f"{ASM_V1}dependency/{ASM_V1}dependentAssembly/{ASM_V1}assemblyIdentity")
    expect(controls is not None and controls.get("name") == "Microsoft.Windows.Common-Controls"
           and controls.get("version") == "6.0.0.0" and controls.get("publicKeyToken") == "6595b64144ccf1df",
           "the manifest does not ask for the common controls 6.0.0.0")
    level = root.find(f"{ASM_V3}trustInfo/{ASM_V3}security/{ASM_V3}requestedPrivileges/"
                      f"{ASM_V3}requestedExecutionLevel")
    expect(level is not None and level.get("level") == "asInvoker" and level.get("uiAccess") == "false",
           "the manifest does not ask to run as invoker without UI access")
    expect(b"dpiAware" not in manifest and b"compatibility" not in manifest,
           "the manifest declares display scaling or compatibility")


def icon_file_images(path):
    """[(directory entry without its offset, image bytes)] of an .ico file, in stored order."""
    with open(path, "rb") as file:
        data = file.read()
    count = struct.unpack_from("<H", data, 4)[0]
    images = []
    for i in range(count):
        entry = data[6 + 16 * i: 6 + 16 * i + 16]
        size, offset = struct.unpack_from("<II", entry, 8)
        images.append((entry[:12], data[offset:offset + size]))
    return images


def shape(entry):
    """(size, bits per pixel) of an icon directory entry, which gives 0 for 256 pixels."""
    return entry[0] or 256, struct.unpack_from("<H", entry, 6)[0]


def check_icon_group(found, expected_images, icon_file):
    group = found.get((14, "MAINICON"))
    if not expect(group is not None, 'there is no icon group "MAINICON"'):
        return
    data = group[1]
    count = struct.unpack_from("<H", data, 4)[0]
    expect(count == len(expected_images), f"the icon group has {count} images, not {len(expected_images)}")
    entries = [data[6 + 14 * i: 6 + 14 * i + 14] for i in range(count)]
    shapes = [shape(entry) for entry in entries]
    expect(shapes == [shape(entry) for entry, _ in expected_images], f"the icon images are (size, bits) {shapes}")
    for number, (entry, (file_entry, file_image)) in enumerate(zip(entries, expected_images), 1):
        image = found.get((3, struct.unpack_from("<H", entry, 12)[0]))
        expect(entry[:12] == file_entry and image is not None and image[1] == file_image,
               f"icon image {number} differs from image {number} of {icon_file}")
    for number, (entry, (_, file_image)) in enumerate(zip(entries, expected_images), 1):
        expect((entry[0] == 0) == file_image.startswith(b"\x89PNG"),
               f"icon image {number}: only the 256-pixel images are PNG streams")


def check_resources(pe, icon_file):
    found = resources(pe)
    expected_images = icon_file_images(icon_file)
    icons = {(3, number) for number in range(1, len(expected_images) + 1)}
    expected = {(14, "MAINICON"), (16, 1), (24, 1)} | icons
    expect(set(found) == expected, f"the resources are {sorted(found, key=str)}, not {sorted(expected, key=str)}")
    for key, (language, _) in found.items():
        expect(language == US_ENGLISH, f"resource {key} has language {language:#06x}")
    if (24, 1) in found:
        check_manifest(found[(24, 1)][1])
    check_icon_group(found, expected_images, icon_file)


def check_title(pe, product_name, title):
    fixed = pe.VS_FIXEDFILEINFO[0]
    shown = f"{fixed.FileVersionMS >> 16}.{fixed.FileVersionMS & 0xFFFF}"
    expect(title == f"{product_name} {shown}", f"the window title {title!r} does not show version {shown}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("exe")
    parser.add_argument("icon_file")
    parser.add_argument("product_header")
    parser.add_argument("--window-title")
    arguments = parser.parse_args()
    product = product_facts(arguments.product_header)
    subsystem, description, original_filename = programs(product["ProductName"])[os.path.basename(arguments.exe)]
    pe = pefile.PE(arguments.exe)
    expect(pe.OPTIONAL_HEADER.Subsystem == pefile.SUBSYSTEM_TYPE[subsystem], f"the subsystem is not {subsystem}")
    # Windows reads no COFF symbol table; shipped, it only makes the file bigger.
    expect(pe.FILE_HEADER.NumberOfSymbols == 0, f"the file keeps {pe.FILE_HEADER.NumberOfSymbols} COFF symbols")
    if expect(hasattr(pe, "DIRECTORY_ENTRY_RESOURCE") and hasattr(pe, "VS_FIXEDFILEINFO"),
              "the file has no resources or no version record"):
        check_version_record(pe, product, description, original_filename)
        check_resources(pe, arguments.icon_file)
        if arguments.window_title is not None:
            check_title(pe, product["ProductName"], arguments.window_title)
    for fault in faults:
        print(f"{arguments.exe}: {fault}", file=sys.stderr)
    if not faults:
        print(f"{arguments.exe}: {subsystem}; version record, manifest and icon group as expected")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
