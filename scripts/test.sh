#!/usr/bin/env bash
# Sets up, builds and runs every test, as many suites at once as PLEXAR_JOBS says (every
# core without it).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "${PLEXAR_JOBS:-$(nproc)}" --timeout 300
