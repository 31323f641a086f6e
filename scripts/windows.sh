#!/usr/bin/env bash
# windows.sh [BUILD_DIR]
# Cross-builds varnel.exe and varnel-match.exe for 64-bit Windows into BUILD_DIR (build/windows/ by default),
# then makes the deployable folder BUILD_DIR/varnel-<version>/ (the programs with the Qt and MinGW run-time
# DLLs, the Qt plugins they load and the licences of all three), its zip and the installer
# varnel-<version>-setup.exe.
# The three are byte for byte the same from every build of one commit: each time stamp in them is
# SOURCE_DATE_EPOCH, by default the time of the last commit, and their files are listed in a fixed order.
# The first run on a machine also builds Qt and libjpeg-turbo for MinGW (see scripts/windows/deps.sh);
# later runs reuse them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build=${1:-build/windows}
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH

# nsis_file_list FOLDER: NSIS lines that install the folder's files, each sub-folder after its parent.
nsis_file_list() {
    local dir
    find "$1" -type d | LC_ALL=C sort | while read -r dir; do
        local relative=${dir#"$1"}
        echo "    SetOutPath \"\$INSTDIR${relative//\//\\}\""
        find "$dir" -maxdepth 1 -type f | LC_ALL=C sort | sed 's|.*|    File "&"|'
    done
}

# uninstall_list FOLDER: NSIS lines that delete the folder's files, then its sub-folders, deepest first.
uninstall_list() {
    (
        cd "$1"
        find . -type f | LC_ALL=C sort | sed 's|^\./||; s|/|\\|g; s|.*|    Delete "$INSTDIR\\&"|'
        find . -mindepth 1 -type d | LC_ALL=C sort -r | sed 's|^\./||; s|/|\\|g; s|.*|    RMDir "$INSTDIR\\&"|'
    )
}

prefixes=$(nice -n 19 scripts/windows/deps.sh)
VARNEL_WINDOWS_QT=$(sed -n 's/^qt=//p' <<<"$prefixes")
VARNEL_WINDOWS_JPEG=$(sed -n 's/^jpeg=//p' <<<"$prefixes")
export VARNEL_WINDOWS_QT VARNEL_WINDOWS_JPEG

cmake --preset windows -B "$build" >/dev/null
nice cmake --build "$build" --target varnel varnel-match

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
compiler=$(sed -n 's/^VARNEL_CXX_COMPILER:INTERNAL=//p' "$build/CMakeCache.txt")
folder=varnel-$version
scripts/windows/deploy.sh "$compiler" "$VARNEL_WINDOWS_QT" "$build/$folder" \
    "$build/app/varnel.exe" "$build/cli/varnel-match.exe"
mkdir "$build/$folder/licenses"
cp resources/licenses/{GPL-3.0,LGPL-3.0,GCC-exception-3.1,winpthreads,libjpeg-turbo,qt-third-party}.txt \
    "$build/resources/licenses/notices.txt" "$build/$folder/licenses/"
# The zip and the installer keep each file's time; a zip keeps it as local time.
find "$build/$folder" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
export TZ=UTC

zip=$folder-windows-x86_64.zip
rm -f "$build/$zip"
(cd "$build" && find "$folder" -type f | LC_ALL=C sort >zip-files.txt &&
    cmake -E tar cf "$zip" --format=zip --files-from=zip-files.txt)

nsis_file_list "$PWD/$build/$folder" >"$build/varnel-install.nsh"
uninstall_list "$build/$folder" >"$build/varnel-uninstall.nsh"
makensis -V2 -WX -DDEPLOY_DIR="$PWD/$build/$folder" -DINSTALL_LIST="$PWD/$build/varnel-install.nsh" \
    -DUNINSTALL_LIST="$PWD/$build/varnel-uninstall.nsh" -DOUTFILE="$PWD/$build/$folder-setup.exe" \
    "$build/resources/windows/varnel.nsi" >/dev/null
echo "windows: $build/$folder/, $build/$zip and $build/$folder-setup.exe"
