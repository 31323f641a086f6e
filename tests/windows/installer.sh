#!/usr/bin/env bash
# installer.sh SETUP_EXE FOLDER
# Runs the installer silently under Wine, as an update would, then the installed program, then the uninstaller,
# on a virtual display where the installed game can run: the installer must put every file of FOLDER, the
# Start-menu entry and the entry in the installed programs in place, for all users and, beside that copy, only
# for the user; an update must go where the game is installed and leave one copy; setup and the uninstaller must
# refuse to touch the files of a running game, its window open or not, changing nothing; setup must repair an
# installation while the game shows its box about the damage; and the uninstaller must remove everything.
# Catches: files left out of the installer or left behind by the uninstaller, a missing shortcut or entry
# field, a reinstallation that leaves a second copy or an orphaned one, files replaced under a running game,
# a refusal of the old copy's uninstaller ignored, setup refusing to repair what the game asks it to repair, setup
# drawn blurred at a display scale above 100 %, a per-user installation that needs an administrator, writes outside the user's own folders or removes the
# copy for all users, and an uninstaller that calls itself setup.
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
machine_shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quintavel Varnel.lnk"
# Wine names the user's folders after the account.
user=$(id -un)
user_shortcut="$drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Quintavel Varnel.lnk"
user_folder="$drive_c/users/$user/AppData/Local/Programs/Quintavel Varnel"
user_windows_folder="C:\\users\\$user\\AppData\\Local\\Programs\\Quintavel Varnel"
entry_path='Software\Microsoft\Windows\CurrentVersion\Uninstall\Quintavel.Varnel'
# The installation for all users, until the one for the user is checked.
uninstall_key="HKLM\\$entry_path"
shortcut=$machine_shortcut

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

# manifest EXE: the program's manifest, which tells Windows how to run it.
manifest() {
    /usr/bin/python3 -c 'import sys, pefile
pe = pefile.PE(sys.argv[1])
sys.stdout.write(next(pe.get_data(resource.data.struct.OffsetToData, resource.data.struct.Size)
                      for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries if kind.id == 24
                      for entry in kind.directory.entries for resource in entry.directory.entries).decode())' "$1"
}

# hold_program EXE: starts varnel-match.exe --batch from EXE's folder, waiting for input, so that it runs
# without a window; release_program ends it.
hold_program() {
    hold=$(mktemp -u)
    mkfifo "$hold"
    "$wine" "$1" --batch <"$hold" >/dev/null 2>&1 &
    held_pid=$!
    exec {hold_fd}>"$hold"
    # Until it runs, Wine has the file open as an image to load.
    sleep 2
}
release_program() {
    exec {hold_fd}>&-
    wait "$held_pid" 2>/dev/null || true
    rm -f "$hold"
}

# expect_refusal WHAT COMMAND...: the command ends with an exit code other than 0.
expect_refusal() {
    local what=$1 status=0
    shift
    "$@" || status=$?
    [ "$status" -ne 0 ] || fail "$what ended with exit code 0 while the game was running"
}

[ "$(description "$setup")" = "Quintavel Varnel Installer" ] || fail "setup describes itself as $(description "$setup")"
# "highestAvailable": a user who is no administrator installs only for himself, without being asked for a password.
setup_manifest=$(manifest "$setup")
level=$(sed -n 's/.*requestedExecutionLevel level="\([a-zA-Z]*\)".*/\1/p' <<<"$setup_manifest")
[ "$level" = highestAvailable ] || fail "setup asks Windows for the execution level $level"
# Drawn by itself at the display's scale, not enlarged as a blurred bitmap.
dpi_aware='<dpiAware[^>]*>true</dpiAware>'
[[ $setup_manifest =~ $dpi_aware ]] || fail "setup does not declare itself DPI-aware"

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
expect_refusal setup "$wine" "$setup" /S '/D=C:\Elsewhere'
[ ! -e "$drive_c/Elsewhere" ] || fail "setup installed while the game was running"
expect_refusal "the uninstaller" "$wine" "$games/uninstall.exe" /S '_?=C:\Games\Varnel'
expect_installed_in "$games" 'C:\Games\Varnel'
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
# Its end is no failure of the waits that follow.
unset game_pid

# The same for a program of the game that runs without a window: setup, about to move the game to another
# folder, must not leave the old folder half removed and orphaned.
hold_program "$games/varnel-match.exe"
expect_refusal setup "$wine" "$setup" /S '/D=C:\Elsewhere'
[ ! -e "$drive_c/Elsewhere" ] || fail "setup installed while varnel-match.exe was running"
expect_refusal "the uninstaller" "$wine" "$games/uninstall.exe" /S '_?=C:\Games\Varnel'
expect_installed_in "$games" 'C:\Games\Varnel'
release_program

# The game's box about a damaged installation tells the user to run setup: setup closes it and repairs.
rm "$games/platforms/qwindows.dll"
"$wine" "$games/varnel.exe" >/dev/null 2>&1 &
damaged_pid=$!
wait_until "the damaged game's box shows" game_window_shows
"$wine" "$setup" /S || fail "setup refused to repair the installation while the game showed its damage"
wait "$damaged_pid" 2>/dev/null || true
expect_installed_in "$games" 'C:\Games\Varnel'

# Installed in another folder, the game leaves the first one: no orphaned copy.
"$wine" "$setup" /S '/D=C:\Elsewhere'
[ ! -e "$games" ] || { find "$games" >&2; fail "installing elsewhere left the first copy in C:\\Games\\Varnel"; }
expect_installed_in "$drive_c/Elsewhere" 'C:\Elsewhere'

# Only for the user, beside the copy for all users: the user's own folder, Start menu and entry.
"$wine" "$setup" /S /CurrentUser
uninstall_key="HKCU\\$entry_path"
shortcut=$user_shortcut
expect_installed_in "$user_folder" "$user_windows_folder"
uninstall_key="HKLM\\$entry_path"
shortcut=$machine_shortcut
expect_installed_in "$drive_c/Elsewhere" 'C:\Elsewhere'

# expect_uninstalled FOLDER: the uninstaller took the folder, the shortcut and the entry away.
expect_uninstalled() {
    if [ -e "$1" ] || [ -e "$shortcut" ] || [ -n "$(uninstall_entry DisplayName)" ]; then
        echo "the uninstaller left something behind:" >&2
        find "$1" "$shortcut" >&2 2>/dev/null || true
        exit 1
    fi
}

# The uninstaller starts a copy of itself from the temporary folder and returns at once; the Wine server
# ends when that copy has finished too. The user's copy goes first; the one for all users stays.
"$wine" "$user_folder/uninstall.exe" /S
"$wineserver" --wait
uninstall_key="HKCU\\$entry_path"
shortcut=$user_shortcut
expect_uninstalled "$user_folder"
uninstall_key="HKLM\\$entry_path"
shortcut=$machine_shortcut
expect_installed_in "$drive_c/Elsewhere" 'C:\Elsewhere'
"$wine" "$drive_c/Elsewhere/uninstall.exe" /S
"$wineserver" --wait
expect_uninstalled "$drive_c/Elsewhere"
echo "the installer put the folder, its Start-menu entry and its uninstall entry in place, for all users and" \
    "only for the user, updated it where it was, moved it leaving one copy, refused to run beside the game," \
    "repaired it under the game's box; the uninstallers removed each copy"
