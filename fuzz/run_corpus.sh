#!/usr/bin/env bash
# run_corpus.sh FUZZER DIR: runs a libFuzzer target once over every file in DIR (no
# fuzzing) and fails on the first input that crashes, leaks or trips a sanitizer.
set -euo pipefail
fuzzer=$1
dir=$2
shopt -s nullglob
inputs=("$dir"/*)
if [[ ${#inputs[@]} -eq 0 ]]; then
  echo "no inputs in $dir" >&2
  exit 1
fi
# Crash artefacts go to a scratch folder, not into the source tree.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(dirname "$0")/lsan.supp}
"$fuzzer" -artifact_prefix="$scratch/" -rss_limit_mb=4096 -timeout=120 "${inputs[@]}"
