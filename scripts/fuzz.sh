#!/usr/bin/env bash
# The libFuzzer targets in fuzz/, built with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build/fuzz.
#
#   scripts/fuzz.sh regress             build, then run every target once over its
#                                       corpus (the fuzz step of scripts/test.sh)
#   scripts/fuzz.sh [SECONDS] [TARGET…] build, then fuzz each target (ini, form, calib,
#                                       numbers; all when none is named) for SECONDS
#                                       (default 60) each
#
# Fuzzing starts from a copy of fuzz/corpus/TARGET in build/fuzz/work/TARGET, where
# the inputs it finds stay; it goes on after a crash, and every crashing, leaking,
# hanging or memory-hungry input lands in build/fuzz/findings/TARGET. Move an input
# worth keeping into fuzz/corpus/TARGET (when it passes) or fuzz/findings/TARGET
# (when it fails and the code it belongs to is being changed; fuzz/README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
targets_all=(ini form calib numbers)

bash scripts/deps.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j "$(nproc)" --target "${targets_all[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp}

if [[ ${1:-} == regress ]]; then
  cd build/fuzz
  # A tree that registered no runs fails rather than passing with nothing run.
  exec ctest --output-on-failure --no-tests=error -j "$(nproc)" -R '^fuzz_'
fi

seconds=60
if [[ ${1:-} =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=("${targets_all[@]}")

for t in "${targets[@]}"; do
  [[ -x build/fuzz/fuzz/fuzz_$t ]] || { echo "no fuzz target $t (one of: ${targets_all[*]})" >&2; exit 2; }
  work=build/fuzz/work/$t
  found=build/fuzz/findings/$t
  mkdir -p "$work" "$found" build/fuzz/logs
  cp -n fuzz/corpus/"$t"/* "$work"/ 2>/dev/null || true
  echo "fuzzing $t for ${seconds}s"
  # One worker process that is restarted after every finding, so that one run can
  # report several; fork mode prints a line per finding in the log.
  dict=()
  [[ -f fuzz/$t.dict ]] && dict=(-dict="fuzz/$t.dict")
  build/fuzz/fuzz/fuzz_"$t" "$work" "${dict[@]}" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$found/" \
      >"build/fuzz/logs/$t.log" 2>&1 || true
  runs=$(grep -o '#[0-9]*: cov' "build/fuzz/logs/$t.log" | tail -1 | tr -dc 0-9 || true)
  echo "  $t: ${runs:-0} executions (log: build/fuzz/logs/$t.log), corpus $(ls "$work" | wc -l) inputs," \
       "findings $(ls "$found" | wc -l) in $found"
done
