#!/usr/bin/env bash
# Installs what a Debian 12 machine needs for Varnel, by profile, each holding the one before:
#   scripts/setup.sh play   building and playing the game (scripts/play.sh)
#   scripts/setup.sh test   and what every test needs but the Windows build's (scripts/test.sh --no-windows)
#   scripts/setup.sh [all]  and the Windows build with its tests under Wine (scripts/test.sh)
#   scripts/setup.sh --list PROFILE   prints the profile's packages, one a line, and installs nothing
# Idempotent and quiet: prints nothing when every package of the profile is present.
set -euo pipefail

play_packages=(
    # build
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    # the translations: lupdate and lrelease, and Qt's own translations of the texts Qt draws (embedded)
    qt6-l10n-tools qt6-translations-l10n
    libjpeg62-turbo-dev
    # the About dialog asks an X11 window manager for its frame before it is shown
    libxcb1-dev
    # fonts the windows are laid out for
    fonts-wine fonts-dejavu-core
    # the letters Tahoma lacks, for the translations and for names in any script: Chinese, Japanese and Korean
    # (fonts-noto-cjk), Devanagari, Thai and Arabic-script letters (fonts-noto-core)
    fonts-noto-cjk fonts-noto-core
    # the game on a Wayland desktop
    qt6-wayland
    # the Debian package, built by cpack as the README's install steps say: dpkg-shlibdeps finds its
    # dependencies, and reads the programs' type with file
    dpkg-dev file
    # the web links: Qt hands the addresses to xdg-open
    xdg-utils
)
test_packages=(
    # the sanitizer build and the fuzzers
    clang libclang-rt-14-dev
    # the sources' formatting, checked by the suite
    clang-format-14
    # desktops without Tahoma, for the tests: other sans-serif families
    fonts-liberation2
    # end-to-end tests and screenshots under a virtual display; xmodmap maps the letters of names that no keyboard
    # layout has (Chinese characters) to spare keys for the screenshots
    xvfb xauth xdotool openbox x11-utils x11-xserver-utils imagemagick
    # Wayland desktops for the end-to-end games: Weston, and the Wayland compositors of GNOME (mutter, above)
    # and KDE Plasma, with the Xwayland they start for X11 programs
    weston kwin-wayland xwayland
    # the window managers of GNOME, KDE Plasma (with the Breeze frames Plasma draws) and Xfce, for the
    # end-to-end games: 216 packages, 83 MB to fetch, 590 MB on disk, about 4 minutes to install here
    mutter kwin-x11 kwin-style-breeze xfwm4
    # start-up benchmark: window events and pixels read from Python; callgrind (valgrind) for what each step costs
    python3-xlib valgrind
    # the game played through the accessibility bus, as a screen reader plays it: a private D-Bus session
    # (dbus-run-session), the AT-SPI bus and registry, and Python's AT-SPI client
    dbus-bin dbus-daemon at-spi2-core python3-pyatspi
    # the game played by keys with the screen reader Orca listening, as a blind user plays it; the speech
    # dispatcher's generic output module writes what Orca says to a file instead of a synthesizer
    orca speech-dispatcher
    # artwork scripts
    librsvg2-bin libjpeg-turbo-progs python3
    # screenshots on a dark desktop
    qt6ct
    # desktop metadata and packaging checks; gio launches the installed menu entry as a desktop does,
    # hardening-check (devscripts) reads the packaged programs' hardening
    appstream desktop-file-utils lintian libglib2.0-bin devscripts
    # manual pages rendered with their warnings, and the bash completion loaded as a shell loads it
    man-db bash-completion
)
windows_packages=(
    # the Windows resources, the cross-compilers, nasm for libjpeg-turbo's SIMD, the installer, and Wine with
    # pefile to run and read what it makes
    binutils-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix nasm nsis wine64 python3-pefile
)

list=false
if [ "${1:-}" = --list ]; then
    list=true
    shift
fi
profile=${1:-all}
case "$profile" in
play) packages=("${play_packages[@]}") ;;
test) packages=("${play_packages[@]}" "${test_packages[@]}") ;;
all) packages=("${play_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}") ;;
*)
    echo "usage: scripts/setup.sh [--list] [play|test|all]" >&2
    exit 2
    ;;
esac
if $list; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

# The Windows build fetches Debian's source packages of Qt and libjpeg-turbo with apt-get source, which
# needs a deb-src entry for every deb entry: written beside the system's own list, once, for that profile only.
source_list=/etc/apt/sources.list.d/varnel-deb-src.sources
source_entries() {
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources
    elif [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list
    fi
}
needs_source_entries() {
    [ "$profile" = all ] && ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/
}

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && ! needs_source_entries && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "setup: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
fi

if needs_source_entries; then
    echo "setup: adding source package entries in $source_list"
    source_entries | "${as_root[@]}" tee "$source_list" >/dev/null
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
