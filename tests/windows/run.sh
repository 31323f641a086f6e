#!/usr/bin/env bash
# run.sh: the Windows build's tests, after scripts/windows.sh and the ci preset's build.
# The progress lines of the Qt build, the executables' resources, varnel-match.exe against the Linux
# varnel-match, the whole game played in varnel.exe, in English, in German and in Chinese, its Arabic menu bar,
# the notices against the DLLs, and the installer with its uninstaller, silent and page by page in German and
# started in each of the game's languages, all under Wine; then a second build of the folder, zip and installer,
# which must give the same bytes. Each step runs as the suite's tests do: within a time limit, and failed when it
# leaves a process running.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build/windows
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
folder=$build/varnel-$version
icon=resources/icon/varnel.ico
product=$build/generated/varnel/product.h

# step COMMAND...: one step, run as CTest runs a test.
step() {
    tests/support/contained.sh 1200 "$@"
}

step tests/windows/progress.sh
step tests/windows/notices.sh "$folder"
step tests/windows/check_pe.py "$folder/varnel.exe" "$icon" "$product"
step tests/windows/check_pe.py "$folder/varnel-match.exe" "$icon" "$product"
step tests/windows/match_command.sh "$folder/varnel-match.exe" build/ci/cli/varnel-match
step tests/windows/play_game.sh "$folder/varnel.exe" "$icon" "$build/screenshots" "$product"
step tests/windows/label_text_tops.py tests/windows/label_text_tops.txt "$build/screenshots" ui/forms/main.ui ui/forms/about.ui
step tests/windows/play_game_german.sh "$folder/varnel.exe" "$build/screenshots/de"
step tests/windows/play_game_chinese.sh "$folder/varnel.exe" "$build/screenshots/zh_CN"
step tests/windows/arabic_menu_bar.sh "$folder/varnel.exe" "$build/screenshots/ar"
step tests/windows/start_up.sh "$folder/varnel.exe"
step tests/windows/installer.sh "$build/varnel-$version-setup.exe" "$folder"
step tests/windows/setup_pages.sh "$build/varnel-$version-setup.exe" "$build/screenshots/setup" \
    "$build/resources/windows/languages.nsh"
step tests/windows/reproducible.sh "$build" build/windows-again
