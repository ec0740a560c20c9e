#!/usr/bin/env bash
# Sets up, builds the program (not the tests or benchmarks) and starts it. Without a
# display it runs offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh plexar
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
fi
exec ./build/plexar "$@"
