#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
(cd build/release && ctest --output-on-failure -j "$(nproc)" --timeout 600)
# The fuzz targets over their corpora (clang tree in build/fuzz).
bash scripts/fuzz.sh regress
