#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh play
cmake --preset release >/dev/null
cmake --build --preset release --target varnel
exec build/release/app/varnel
