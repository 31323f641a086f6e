#!/usr/bin/env bash
# Builds the release preset and runs every benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
cmake --preset release >/dev/null
cmake --build --preset release
build/release/bench/picture/bench_picture
build/release/bench/engine/bench_verdict
build/release/bench/batch/bench_batch
bench/startup/bench_startup.py build/release/app/varnel build/release/bench/startup/bench_bare_window \
    --steps build/release/bench/startup/bench_startup_steps
