#!/usr/bin/env bash
# deploy.sh COMPILER QT_PREFIX FOLDER PROGRAM.exe...
# Makes FOLDER a self-contained copy of the programs, stripped: beside them every DLL that they or the Qt plugins
# they load import from Qt or the MinGW run-time (found by reading the PE import tables; the run-time where
# COMPILER, the compiler that built the programs, finds it), and the plugins in the sub-folders where Qt looks
# for them. DLLs of Windows itself are left out; a DLL that is neither found nor one of them is an error.
# Strip writes the time of SOURCE_DATE_EPOCH, when set, into each file's header instead of the current time.
set -euo pipefail
compiler=$1
qt=$2
folder=$3
shift 3

# The Windows platform plugin, without which no window opens, and the style that draws the controls in
# the system's theme.
plugins=(platforms/qwindows.dll styles/qwindowsvistastyle.dll)

# What Windows 10 has in its system folder, in lower case: the DLLs that the programs, Qt and its plugins
# import from Windows.
system_dlls=(advapi32.dll api-ms-win-core-synch-l1-2-0.dll api-ms-win-core-winrt-l1-1-0.dll
    api-ms-win-core-winrt-string-l1-1-0.dll authz.dll comdlg32.dll d3d11.dll d3d9.dll dwmapi.dll dwrite.dll
    dxgi.dll gdi32.dll imm32.dll kernel32.dll mpr.dll msvcrt.dll netapi32.dll ole32.dll oleaut32.dll shcore.dll
    shell32.dll shlwapi.dll user32.dll userenv.dll uxtheme.dll version.dll winmm.dll ws2_32.dll wtsapi32.dll)

is_system_dll() {
    local dll
    for dll in "${system_dlls[@]}"; do
        [ "$dll" = "${1,,}" ] && return 0
    done
    return 1
}

imported_dlls() {
    x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\tDLL Name: //p'
}

# find_library NAME: the path of a DLL we ship (Qt's, or the compiler's run-time), nothing for one of Windows'
# own; fails for any other.
find_library() {
    local path
    if [ -f "$qt/bin/$1" ]; then
        echo "$qt/bin/$1"
        return
    fi
    # The compiler answers with a path when one of its library folders holds the file, else with the bare name.
    path=$("$compiler" -print-file-name="$1")
    if [ -f "$path" ]; then
        realpath "$path"
    elif ! is_system_dll "$1"; then
        echo "deploy.sh: $1 is neither Qt's, nor the run-time of $compiler, nor a DLL of Windows" >&2
        return 1
    fi
}

# copy_with_imports FILE DESTINATION: copies the file without its symbol table (a DLL's exports are a table of
# their own), then every DLL it needs that is
# not there yet.
copy_with_imports() {
    x86_64-w64-mingw32-strip --strip-all -o "$2" "$1"
    local name library
    for name in $(imported_dlls "$1"); do
        [ -f "$folder/$name" ] && continue
        library=$(find_library "$name")
        if [ -n "$library" ]; then
            copy_with_imports "$library" "$folder/$name"
        fi
    done
}

rm -rf "$folder"
mkdir -p "$folder"
for program in "$@"; do
    copy_with_imports "$program" "$folder/$(basename "$program")"
done
for plugin in "${plugins[@]}"; do
    mkdir -p "$folder/$(dirname "$plugin")"
    copy_with_imports "$qt/plugins/$plugin" "$folder/$plugin"
done
