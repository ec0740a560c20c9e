#!/usr/bin/env bash
# Configures and builds the project into ./build (after installing what it needs).
# With target names as arguments only those targets and what they need are built
# (scripts/run.sh builds the program alone); without, everything: tests and benchmarks too.
set -euo pipefail
cd "$(dirname "$0")/.."
# As many compile jobs as PLEXAR_JOBS says (scripts/test.sh runs as many suites at once),
# every core without it.
jobs="${PLEXAR_JOBS:-$(nproc)}"
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "PLEXAR_JOBS is the number of jobs to run at once, a whole number from 1: not '$jobs'" >&2
  exit 2
fi
bash scripts/setup.sh
# CI's clean build keeps line tables only: about a quarter less compile time, backtraces
# with files and lines all the same. It compiles the test programs' own code without
# optimisation (half their compile time); the program's libraries they test stay optimised.
ci_build=OFF
if [ "${CI:-}" = true ]; then
  ci_build=ON
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${PLEXAR_BUILD_TYPE:-RelWithDebInfo}" \
  -DPLEXAR_LINE_TABLES_ONLY="$ci_build" -DPLEXAR_UNOPTIMIZED_TESTS="$ci_build"
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --build build --parallel "$jobs" "${targets[@]}"
