#!/usr/bin/env bash
# Cross-builds varnel.exe and varnel-match.exe for 64-bit Windows into build/windows/, then makes the
# deployable folder build/windows/varnel-<version>/ (the programs with the Qt and MinGW run-time DLLs and the
# Qt plugins they load), its zip and the installer varnel-<version>-setup.exe.
# The first run on a machine also builds Qt and libjpeg-turbo for MinGW (see scripts/windows/deps.sh);
# later runs reuse them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build=build/windows

# uninstall_list FOLDER: NSIS lines that delete the folder's files, then its sub-folders, deepest first.
uninstall_list() {
    (
        cd "$1"
        find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|    Delete "$INSTDIR\\&"|'
        find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|    RMDir "$INSTDIR\\&"|'
    )
}

prefixes=$(nice -n 19 scripts/windows/deps.sh)
VARNEL_WINDOWS_QT=$(sed -n 's/^qt=//p' <<<"$prefixes")
VARNEL_WINDOWS_JPEG=$(sed -n 's/^jpeg=//p' <<<"$prefixes")
export VARNEL_WINDOWS_QT VARNEL_WINDOWS_JPEG

cmake --preset windows >/dev/null
nice cmake --build --preset windows --target varnel varnel-match

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
folder=varnel-$version
scripts/windows/deploy.sh "$VARNEL_WINDOWS_QT" "$build/$folder" "$build/app/varnel.exe" "$build/cli/varnel-match.exe"

zip=$folder-windows-x86_64.zip
rm -f "$build/$zip"
(cd "$build" && cmake -E tar cf "$zip" --format=zip "$folder")

uninstall_list "$build/$folder" >"$build/varnel-uninstall.nsh"
makensis -V2 -DDEPLOY_DIR="$PWD/$build/$folder" -DUNINSTALL_LIST="$PWD/$build/varnel-uninstall.nsh" \
    -DOUTFILE="$PWD/$build/$folder-setup.exe" "$build/resources/windows/varnel.nsi" >/dev/null
echo "windows: $build/$folder/, $build/$zip and $build/$folder-setup.exe"
