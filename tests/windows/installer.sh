#!/usr/bin/env bash
# installer.sh SETUP_EXE FOLDER
# Runs the installer silently under Wine, then the installed program, then the uninstaller: the installer
# must put every file of FOLDER, the Start-menu entry and the entry in the installed programs in place, and
# the uninstaller must remove them all.
# Catches: files left out of the installer or left behind by the uninstaller, and a missing shortcut or entry.
set -euo pipefail
setup=$1
folder=$2
source "$(dirname "$0")/wine.sh"
trap stop_wine EXIT

start_wine
drive_c=$WINEPREFIX/drive_c
installed="$drive_c/Program Files/Quintavel Varnel"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quintavel Varnel.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quintavel.Varnel'

# uninstall_entry NAME: the value of the installed programs' entry, or nothing.
uninstall_entry() {
    "$wine" reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_SZ *//p"
}

"$wine" "$setup" /S
diff -r "$folder" "$installed" --exclude=uninstall.exe ||
    { echo "the installed folder differs from $folder" >&2; exit 1; }
[ -f "$installed/uninstall.exe" ] || { echo "no uninstaller was installed" >&2; exit 1; }
[ -f "$shortcut" ] || { echo "no Start-menu entry was made" >&2; exit 1; }
[ "$(uninstall_entry DisplayVersion)" = "2.0.0.0" ] || { echo "no entry in the installed programs" >&2; exit 1; }
version=$("$wine" "$installed/varnel-match.exe" --version)
[ "$version" = "Quintavel Varnel 2.0.0.0" ] || { echo "the installed varnel-match says: $version" >&2; exit 1; }

# The uninstaller starts a copy of itself from the temporary folder and returns at once; the Wine server
# ends when that copy has finished too.
"$wine" "$installed/uninstall.exe" /S
"$wineserver" --wait
if [ -e "$installed" ] || [ -e "$shortcut" ] || [ -n "$(uninstall_entry DisplayName)" ]; then
    echo "the uninstaller left something behind:" >&2
    find "$installed" "$shortcut" >&2 2>/dev/null || true
    exit 1
fi
echo "the installer put the folder, its Start-menu entry and its uninstall entry in place; the uninstaller removed them"
