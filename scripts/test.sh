#!/usr/bin/env bash
# Builds everything and runs every test, the browser page's, then the arm64 cross check.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# The layout first: a change out of line fails in seconds.
bash scripts/format.sh --check
bash scripts/build.sh
ctest --preset release -j "$(nproc)"
# The browser page, built with emscripten and driven in headless Chromium, held to the runner.
bash tests/web/run.sh
# The fuzz targets over their corpora (clang tree in build/fuzz).
bash scripts/fuzz.sh regress
# The simulation cross-built for arm64 and run under qemu, held to x86-64's results.
bash scripts/arm64.sh
