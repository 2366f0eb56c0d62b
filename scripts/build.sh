#!/usr/bin/env bash
# Configures and builds the Release tree in build/release (incremental after the first run).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build build/release -j "$(nproc)"
