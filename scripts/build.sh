#!/usr/bin/env bash
# Configures and builds the Release tree in build/release (CMakePresets.json's "release":
# the program, the tests and the benchmarks; incremental after the first run). Installs
# nothing: scripts/run.sh and scripts/test.sh call scripts/deps.sh first.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release "$@" >/dev/null
cmake --build --preset release -j "$(nproc)"
