#!/usr/bin/env bash
# installer.sh SETUP_EXE FOLDER
# Runs the installer silently under Wine, as an update would, then the installed program, then the uninstaller,
# on a virtual display where the installed game can run: the installer must put every file of FOLDER, the
# Start-menu entry and the entry in the installed programs in place, an update must go where the game is
# installed and leave one copy, setup and the uninstaller must refuse to touch the files of a running game, and
# the uninstaller must remove everything.
# Catches: files left out of the installer or left behind by the uninstaller, a missing shortcut or entry
# field, a reinstallation that leaves a second copy or an orphaned one, files replaced under a running game,
# and an uninstaller that calls itself setup.
set -euo pipefail
setup=$1
folder=$2
here=$(dirname "$0")
source "$here/../e2e/xsession.sh"
source "$here/wine.sh"
finish() {
    stop_wine
    stop_display
}
trap finish EXIT

start_display
start_wine
drive_c=$WINEPREFIX/drive_c
default="$drive_c/Program Files/Quintavel Varnel"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quintavel Varnel.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quintavel.Varnel'

fail() {
    echo "$*" >&2
    exit 1
}

# uninstall_entry NAME: the value of the installed programs' entry, or nothing.
uninstall_entry() {
    "$wine" reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z]* *//p"
}

# description EXE: the FileDescription of the file's version record.
description() {
    /usr/bin/python3 -c 'import sys, pefile
pe = pefile.PE(sys.argv[1])
print(next(value.decode() for info in pe.FileInfo[0] if info.Key == b"StringFileInfo"
           for table in info.StringTable for key, value in table.entries.items() if key == b"FileDescription"))' "$1"
}

# expect_installed_in FOLDER WINDOWS_PATH: the game, its shortcut and its entry are there and point there.
expect_installed_in() {
    diff -r "$folder" "$1" --exclude=uninstall.exe || fail "the installed folder differs from $folder"
    [ -f "$1/uninstall.exe" ] || fail "no uninstaller was installed"
    [ -f "$shortcut" ] || fail "no Start-menu entry was made"
    [ "$(uninstall_entry DisplayVersion)" = "2.0.0.0" ] || fail "no entry in the installed programs"
    [ "$(uninstall_entry InstallLocation)" = "$2" ] ||
        fail "the entry says the game is in $(uninstall_entry InstallLocation), not $2"
    local size kib
    size=$(uninstall_entry EstimatedSize)
    kib=$(find "$1" -type f -printf '%s\n' | awk '{ bytes += $1 } END { print int(bytes / 1024) }')
    [ -n "$size" ] && [ $((size)) -eq "$kib" ] || fail "the entry's size is \"$size\", not the folder's $kib KiB"
}

[ "$(description "$setup")" = "Quintavel Varnel Installer" ] || fail "setup describes itself as $(description "$setup")"

"$wine" "$setup" /S '/D=C:\Games\Varnel'
games="$drive_c/Games/Varnel"
expect_installed_in "$games" 'C:\Games\Varnel'
[ "$(description "$games/uninstall.exe")" = "Quintavel Varnel Uninstall" ] ||
    fail "the uninstaller describes itself as $(description "$games/uninstall.exe")"
version=$("$wine" "$games/varnel-match.exe" --version)
[ "$version" = "Quintavel Varnel 2.0.0.0" ] || fail "the installed varnel-match says: $version"

# An update without a folder given goes where the game is.
"$wine" "$setup" /S
[ ! -e "$default" ] || fail "an update installed a second copy in Program Files"
expect_installed_in "$games" 'C:\Games\Varnel'

# While the game runs, neither setup nor the uninstaller touches its files: silent, they stop with an error.
start_wine_game "$games/varnel.exe"
status=0
"$wine" "$setup" /S '/D=C:\Elsewhere' || status=$?
[ "$status" -ne 0 ] || fail "setup ended with exit code 0 while the game was running"
[ ! -e "$drive_c/Elsewhere" ] || fail "setup installed while the game was running"
status=0
"$wine" "$games/uninstall.exe" /S '_?=C:\Games\Varnel' || status=$?
[ "$status" -ne 0 ] || fail "the uninstaller ended with exit code 0 while the game was running"
expect_installed_in "$games" 'C:\Games\Varnel'
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true

# Installed in another folder, the game leaves the first one: no orphaned copy.
"$wine" "$setup" /S '/D=C:\Elsewhere'
[ ! -e "$games" ] || { find "$games" >&2; fail "installing elsewhere left the first copy in C:\\Games\\Varnel"; }
expect_installed_in "$drive_c/Elsewhere" 'C:\Elsewhere'

# The uninstaller starts a copy of itself from the temporary folder and returns at once; the Wine server
# ends when that copy has finished too.
"$wine" "$drive_c/Elsewhere/uninstall.exe" /S
"$wineserver" --wait
if [ -e "$drive_c/Elsewhere" ] || [ -e "$shortcut" ] || [ -n "$(uninstall_entry DisplayName)" ]; then
    echo "the uninstaller left something behind:" >&2
    find "$drive_c/Elsewhere" "$shortcut" >&2 2>/dev/null || true
    exit 1
fi
echo "the installer put the folder, its Start-menu entry and its uninstall entry in place, updated it where" \
    "it was, moved it leaving one copy, and refused to run beside the game; the uninstaller removed it all"
