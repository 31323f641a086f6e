#!/usr/bin/env bash
# deploy.sh QT_PREFIX FOLDER PROGRAM.exe...
# Makes FOLDER a self-contained copy of the programs, stripped: beside them every DLL that they or the Qt plugins
# they load import from Qt or the MinGW run-time (found by reading the PE import tables), and the plugins
# in the sub-folders where Qt looks for them. DLLs of Windows itself are left out.
set -euo pipefail
qt=$1
folder=$2
shift 2

# The Windows platform plugin, without which no window opens, and the style that draws the controls in
# the system's theme.
plugins=(platforms/qwindows.dll styles/qwindowsvistastyle.dll)
library_dirs=("$qt/bin" /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)

imported_dlls() {
    x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\tDLL Name: //p'
}

# find_library NAME: the path of a DLL we ship, or nothing for one of Windows' own.
find_library() {
    local dir
    for dir in "${library_dirs[@]}"; do
        if [ -f "$dir/$1" ]; then
            echo "$dir/$1"
            return
        fi
    done
}

# copy_with_imports FILE DESTINATION: copies the file without its symbols, then every DLL it needs that is
# not there yet.
copy_with_imports() {
    x86_64-w64-mingw32-strip --strip-unneeded -o "$2" "$1"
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
