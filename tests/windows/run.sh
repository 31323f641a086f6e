#!/usr/bin/env bash
# run.sh: the Windows build's tests, after scripts/windows.sh and the ci preset's build.
# The progress lines of the Qt build, the executables' resources, varnel-match.exe against the Linux
# varnel-match, the whole game played in varnel.exe, in English and in German, its Arabic menu bar, the notices
# against the DLLs, and the installer with its uninstaller, silent and page by page in German and started in
# each of the game's languages, all under Wine; then a second build of the folder, zip and installer, which
# must give the same bytes.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build/windows
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
folder=$build/varnel-$version
icon=resources/icon/varnel.ico

tests/windows/progress.sh
tests/windows/notices.sh "$folder"
tests/windows/check_pe.py "$folder/varnel.exe" "$icon"
tests/windows/check_pe.py "$folder/varnel-match.exe" "$icon"
tests/windows/match_command.sh "$folder/varnel-match.exe" build/ci/cli/varnel-match
tests/windows/play_game.sh "$folder/varnel.exe" "$icon" "$build/screenshots"
tests/windows/label_text_tops.py tests/windows/label_text_tops.txt "$build/screenshots" ui/forms/main.ui ui/forms/about.ui
tests/windows/play_game_german.sh "$folder/varnel.exe" "$build/screenshots/de"
tests/windows/arabic_menu_bar.sh "$folder/varnel.exe" "$build/screenshots/ar"
tests/windows/start_up.sh "$folder/varnel.exe"
tests/windows/installer.sh "$build/varnel-$version-setup.exe" "$folder"
tests/windows/setup_pages.sh "$build/varnel-$version-setup.exe" "$build/screenshots/setup"
tests/windows/reproducible.sh "$build" build/windows-again
