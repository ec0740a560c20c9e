#!/usr/bin/env bash
# Configures and builds the project into ./build (after installing what it needs).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${PLEXAR_BUILD_TYPE:-RelWithDebInfo}"
cmake --build build --parallel "$(nproc)"
