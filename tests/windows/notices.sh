#!/usr/bin/env bash
# notices.sh FOLDER
# The notices shipped with the Windows build must name what the DLLs in FOLDER hold of others' software, as
# far as its own strings show it, with its version, and carry the licence texts; notices.txt, which setup
# shows in a box about 66 characters wide, must be wrapped for it and point to no folder that the box lacks.
# Catches: a part compiled into Qt's DLLs (zlib, PCRE2, libpng, HarfBuzz, the ICC profile) left out of the
# notices or named with another version than the one shipped, a licence text missing, and notices
# wrapped wider than setup's box.
set -euo pipefail
folder=$1
notices=$folder/licenses/notices.txt
third_party=$folder/licenses/qt-third-party.txt
failed=0
fail() {
    echo "$*" >&2
    failed=1
}

# The parts by their strings in the DLLs: a pattern whose first group, if any, is the version, and the name
# that the notices give the part (followed by the version).
while IFS='|' read -r dll pattern name licence; do
    found=$(strings -n 4 "$folder/$dll" | sed -En "s/.*$pattern.*/\\1/p" | head -n 1)
    [ -n "$(strings -n 4 "$folder/$dll" | grep -E "$pattern" | head -n 1)" ] ||
        { fail "$dll no longer holds \"$pattern\": the notices' list is out of date"; continue; }
    named="$name${found:+ $found}"
    grep -qF "$named" <(tr '\n' ' ' <"$notices" | tr -s ' ') || fail "notices.txt does not name $named, in $dll"
    grep -qF "$named, in $dll" "$third_party" || fail "qt-third-party.txt does not name $named, in $dll"
    grep -qxF "The licence $licence" "$third_party" || fail "qt-third-party.txt lacks the licence $licence"
done <<'PARTS'
Qt6Core.dll| deflate ([0-9.]+) Copyright|zlib|Zlib
Qt6Core.dll|^(10\.[0-9]+) 20[0-9-]+$|PCRE2|BSD-3-clause
Qt6Gui.dll|libpng version ([0-9.]+) -|libpng|libpng
Qt6Gui.dll|()HB_SHAPER_LIST|HarfBuzz 4.2.1|Harfbuzz
Qt6Gui.dll|Copyright International Color Consortium()|sRGB colour profile|ICC
PARTS

wide=$(awk 'length > 66 && !/https?:/ { print FILENAME ":" FNR ": " $0 }' "$notices")
[ -z "$wide" ] || fail "notices.txt is wider than setup's box:"$'\n'"$wide"
! grep -q "this folder" "$notices" || fail "notices.txt points to \"this folder\", which setup's box does not show"
[ "$failed" -eq 0 ] || exit 1
echo "the notices name what Qt's DLLs hold of others' software, with its versions and licences, wrapped for setup"
