#!/usr/bin/env bash
# Sets up, builds and runs every test headless: first a release build with warnings as errors, then the
# same suite built by clang under AddressSanitizer and UndefinedBehaviorSanitizer, with the fuzzers
# running for a bounded time, then the Debian package built a second time and compared, then the Windows
# build, played and checked under Wine.
#   --no-windows  leaves out what is labelled "windows": the Windows build with its tests under Wine, and the
#                 tests of the Windows resources; the setup then installs no MinGW, NSIS or Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

case "$*" in
"") windows=true ;;
--no-windows) windows=false ;;
*)
    echo "usage: scripts/test.sh [--no-windows]" >&2
    exit 2
    ;;
esac

if $windows; then
    scripts/setup.sh
    ctest_filter=()
else
    scripts/setup.sh test
    ctest_filter=(--label-exclude windows)
fi

for preset in ci asan; do
    echo "== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)" "${ctest_filter[@]}"
done

echo "== the Debian package built twice"
tests/resources/reproducible_package.sh build/ci build/ci-again

if $windows; then
    echo "== windows"
    scripts/windows.sh
    tests/windows/run.sh
fi
