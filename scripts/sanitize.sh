#!/usr/bin/env bash
# Builds the test programs with AddressSanitizer and UndefinedBehaviorSanitizer in
# build/asan (Debug) and runs them, leak checking included. Not part of scripts/test.sh:
# the sanitized build is slower and kept apart from build/release.
# The slow fast-step test and the end-to-end test are left out.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DMOLEKUELE_SANITIZE=ON -DMOLEKUELE_BENCH=OFF "$@" >/dev/null
# Every test program ctest knows of must exist, or ctest counts it as not built.
cmake --build build/asan -j "$(nproc)" --target \
      test_platform_core test_calib test_platform_ui test_controls test_store test_app test_sim \
      molekuele-sim

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
cd build/asan
ctest --output-on-failure -j "$(nproc)" --timeout 600 -E "FastStep|e2e"
