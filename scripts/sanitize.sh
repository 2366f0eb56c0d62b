#!/usr/bin/env bash
# Builds the test programs with AddressSanitizer and UndefinedBehaviorSanitizer in
# build/asan (Debug) and runs them, leak checking included; then the fast step's tests
# with ThreadSanitizer in build/tsan. Not part of scripts/test.sh: the sanitized builds
# are slower and kept apart from build/release.
# Under ASan the end-to-end test and the fast step's large scenarios are left out (its
# small ones run); under TSan the small scenarios and one of the large ones run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset asan "$@" >/dev/null
# Everything the tree builds, so that every test program ctest knows of exists.
cmake --build build/asan -j "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
(cd build/asan && ctest --output-on-failure --no-tests=error -j "$(nproc)" --timeout 600 -E "Scenarios/FastStepTest|e2e|install")

# The threads of the fast step hand particles over through progress counters and spin
# loops; ThreadSanitizer checks that every hand-over orders the memory it passes on.
# No suppressions: a report fails the run.
cmake --preset tsan "$@" >/dev/null
cmake --build build/tsan -j "$(nproc)" --target test_sim test_app
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1 second_deadlock_stack=1}
# The window's frame thread too: the tick is handed over and back under one mutex.
(cd build/tsan && ctest --output-on-failure --no-tests=error -j "$(nproc)" --timeout 900 \
   -R "^Small/FastStepTest|^Scenarios/FastStepTest\\.EveryParticleEqualsThePlainStep/count_changes_between_ticks|^TwoClouds|^WindowTicks")
