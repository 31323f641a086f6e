#!/usr/bin/env bash
# Cross-builds Qt (Core, Gui, Widgets, the Windows platform and style plugins) and libjpeg-turbo for
# x86_64-w64-mingw32 from Debian's source packages, once per machine, into a cache outside the repository:
#   ${VARNEL_WINDOWS_CACHE:-/var/cache/varnel}/<package>-<Debian version>-<hash of the configuration>/
# Later runs find the finished folder and build nothing. A folder only appears under its final name once
# its build and install have succeeded, so an interrupted build is never taken for a finished one.
# Prints "qt=<prefix>" and "jpeg=<prefix>" on standard output; build output goes to <cache>/logs/.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
toolchain=$root/cmake/toolchains/x86_64-w64-mingw32.cmake

default_cache=/var/cache/varnel
if ! mkdir -p "$default_cache" 2>/dev/null || [ ! -w "$default_cache" ]; then
    default_cache=${XDG_CACHE_HOME:-$HOME/.cache}/varnel
fi
cache=${VARNEL_WINDOWS_CACHE:-$default_cache}
mkdir -p "$cache/src" "$cache/logs"

jobs=$(nproc)

# The smallest Qt that the program needs: QtCore, QtGui and QtWidgets with accessibility, the Windows
# platform plugin and the Windows Vista style plugin, which draws the controls in the system's theme as the
# manifest's common controls 6.0 ask for. Direct2D stays on because the DirectWrite font engine is built
# only with it; its 1.1 feature is off, which leaves out the separate direct2d platform plugin.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_pkg_config=OFF
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_testlib=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_opengl=OFF
    -DINPUT_opengl=no
    -DFEATURE_vulkan=OFF
    -DFEATURE_zstd=OFF
    # Debian's repacked source has no src/3rdparty/wintab, which tablet support needs.
    -DFEATURE_tabletevent=OFF
    -DFEATURE_freetype=OFF
    -DFEATURE_direct2d1_1=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_style_windowsvista=ON
    -DFEATURE_accessibility=ON
)

# The libjpeg 6.2 interface, as Debian's libjpeg62-turbo has it, linked statically; nasm gives it SIMD.
jpeg_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DENABLE_SHARED=OFF
    -DENABLE_STATIC=ON
    -DWITH_TURBOJPEG=OFF
    -DREQUIRE_SIMD=ON
)

log_note() { echo "windows: $*" >&2; }

# Copies the build's output and reports its progress on file descriptor 3 (see progress.awk).
report_progress() {
    awk -f "$root/scripts/windows/progress.awk"
}

# Debian version of the source package that built the installed binary package, so that the cross-built
# Qt matches the host's moc, rcc and uic.
source_version() {
    dpkg-query -W -f='${source:Version}' "$1"
}

configuration_hash() {
    {
        printf '%s\n' "$@"
        cat "$toolchain"
        x86_64-w64-mingw32-g++-posix --version | head -n 1
    } | sha256sum | cut -c1-12
}

# unpack <source package> <version> <work dir>: prints the unpacked source directory.
unpack() {
    local package=$1 version=$2 work=$3
    local dsc=$cache/src/${package}_${version#*:}.dsc
    if [ ! -f "$dsc" ]; then
        (cd "$cache/src" && apt-get source --download-only -qq "$package=$version") >&2
    fi
    dpkg-source --no-check -x "$dsc" "$work/source" >&2
    echo "$work/source"
}

# build <package> <version> <prefix> <cmake options...>: configure, build and install into <prefix>, which
# appears only when everything has succeeded.
build() {
    local package=$1 version=$2 prefix=$3
    shift 3
    local work=$prefix.work
    local log=$cache/logs/$(basename "$prefix").log
    rm -rf "$work"
    mkdir -p "$work"
    log_note "building $package $version for MinGW (log: $log)"
    local start=$SECONDS
    if ! (
        set -e
        source=$(unpack "$package" "$version" "$work")
        cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
            -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
        nice -n 19 cmake --build "$work/build" --parallel "$jobs" | report_progress
        DESTDIR=$work/stage cmake --install "$work/build"
    ) 3>&2 >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        log_note "building $package failed; the whole log is $log"
        exit 1
    fi
    mv "$work/stage$prefix" "$prefix"
    rm -rf "$work"
    log_note "built $package in $((SECONDS - start)) s"
}

# ensure <source package> <binary package of the host> <options...>: prints the prefix, building if needed.
ensure() {
    local package=$1 host_package=$2
    shift 2
    local version prefix
    version=$(source_version "$host_package")
    prefix=$cache/$package-${version#*:}-$(configuration_hash "$@")
    [ -d "$prefix" ] || build "$package" "$version" "$prefix" "$@"
    echo "$prefix"
}

# One build at a time per cache, however many test runs start together.
exec 9>"$cache/.lock"
flock 9

jpeg=$(ensure libjpeg-turbo libjpeg62-turbo-dev "${jpeg_options[@]}")
qt=$(ensure qt6-base qt6-base-dev "${qt_options[@]}")
echo "qt=$qt"
echo "jpeg=$jpeg"
