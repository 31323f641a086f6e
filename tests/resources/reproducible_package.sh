#!/usr/bin/env bash
# reproducible_package.sh BUILD_DIR SECOND_BUILD_DIR
# Builds the programs and documents of the Debian package a second time in another folder, from the same
# sources and with the same settings as BUILD_DIR (the ci preset's), packs both, and compares the two
# packages byte for byte. The second folder is kept, so that later runs rebuild only what changed.
# Catches: build times, file times and build folders that make two builds of one version differ.
set -euo pipefail
first=$(realpath "$1")
second=$2
cd "$(dirname "$0")/../.."
cmake --preset ci -B "$second" -DBUILD_TESTING=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
nice cmake --build "$second" --target varnel varnel-match linux_documents >/dev/null
second=$(realpath "$second")

packages=()
for tree in "$first" "$second"; do
    rm -rf "$tree/reproducible-package"
    (cd "$tree" && cpack -B "$tree/reproducible-package" >/dev/null)
    packages+=("$(ls "$tree"/reproducible-package/*.deb)")
done
if ! cmp "${packages[@]}"; then
    echo "the Debian packages of two builds differ; their files:" >&2
    diff <(dpkg-deb --contents "${packages[0]}") <(dpkg-deb --contents "${packages[1]}") >&2 || true
    for package in "${packages[@]}"; do
        mkdir -p "$package.files"
        dpkg-deb --raw-extract "$package" "$package.files"
    done
    diff -rq "${packages[0]}.files" "${packages[1]}.files" >&2 || true
    exit 1
fi
echo "two builds gave the same Debian package, byte for byte"
