#!/usr/bin/env bash
# Sets up, builds and runs every test headless: first a release build with warnings as errors, then the
# same suite built by clang under AddressSanitizer and UndefinedBehaviorSanitizer, with the fuzzers
# running for a bounded time, then the Windows build, played and checked under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

for preset in ci asan; do
    echo "== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done

echo "== windows"
scripts/windows.sh
tests/windows/run.sh
