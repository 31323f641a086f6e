#!/usr/bin/env bash
# reproducible.sh BUILD_DIR SECOND_BUILD_DIR
# Builds the Windows folder, zip and installer a second time in another folder, from the same commit and with
# the same cross-built Qt, and compares them with those in BUILD_DIR byte for byte. The second folder is kept,
# so that later runs rebuild only what changed, as the first folder does.
# Catches: time stamps of the build (in PE headers, resources, zip entries, the installer's files) and file
# orders taken from the file system, which make two builds of one commit differ.
set -euo pipefail
first=$1
second=$2
cd "$(dirname "$0")/../.."
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$first/CMakeCache.txt")
scripts/windows.sh "$second" >/dev/null

failed=0
for file in "varnel-$version-windows-x86_64.zip" "varnel-$version-setup.exe" \
    $(cd "$first" && find "varnel-$version" -type f | LC_ALL=C sort); do
    if ! cmp -s "$first/$file" "$second/$file"; then
        echo "$file differs between two builds of one commit: $(cmp -l "$first/$file" "$second/$file" 2>&1 | wc -l) bytes" >&2
        failed=1
    fi
done
if ! diff -rq "$first/varnel-$version" "$second/varnel-$version" >&2; then
    failed=1
fi
[ "$failed" -eq 0 ] || exit 1
echo "two builds of one commit gave the same folder, zip and installer, byte for byte"
