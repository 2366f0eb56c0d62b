#!/usr/bin/env bash
# The arm64 check: cross-builds the simulation, its tests and the headless runner (without
# --png) for 64-bit Arm into build/arm64, runs the tests under qemu-aarch64, and compares
# the runner's dumps of a few scenarios byte for byte with the x86-64 Release runner's
# (build/release, built here if missing). Any difference or failure fails the script.
#
# ARM64_TESTS: ctest -R filter for the tests under emulation (default: all of them).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

if [[ $(uname -m) != x86_64 ]]; then
  echo "arm64.sh: cross-checks from x86-64 only; skipped on $(uname -m)" >&2
  exit 0
fi

# The x86-64 runner the dumps are held against.
[[ -f build/release/build.ninja ]] ||
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)" --target molekuele-sim >/dev/null
host=build/release/tools/molekuele-sim

cmake -S . -B build/arm64 -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.cmake" \
      -DMOLEKUELE_SIM_ONLY=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build build/arm64 -j "$(nproc)" >/dev/null

# GCC fuses multiply and add on Arm unless told not to: every compile must say so.
unfused=$(python3 - build/arm64/compile_commands.json <<'PY'
import json, sys
for c in json.load(open(sys.argv[1])):
    if "-ffp-contract=off" not in c["command"].split():
        print(c["file"])
PY
)
if [[ -n $unfused ]]; then
  echo "arm64.sh: compiled without -ffp-contract=off:" >&2
  echo "$unfused" >&2
  exit 1
fi

(cd build/arm64 && ctest --output-on-failure -j "$(nproc)" --timeout 600 -R "${ARM64_TESTS:-.}")

qemu=(qemu-aarch64 -cpu max -L /usr/aarch64-linux-gnu)
target=build/arm64/tools/molekuele-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each scenario: the runner's arguments (without --dump). x86-64 runs the fast step at its
# best; arm64 runs it as given, and the plain step (--reference) for the smaller ones.
scenarios=(
  "--points 2000 --ticks 30"
  "--points 20000 --ticks 5 --threads 2"
  "--points 5000 --ticks 12 --client 400x300 --rfaktor -500 --threads 3"
  "--points 4000 --ticks 10 --client 301x997 --window-height 1000 --kfaktor -3 --reibung 1000 --dump-all"
  "--points 6000 --ticks 8 --client 1024x768 --window-height 800 --surface 600x400 --rfaktor 50 --kfaktor 25 --reibung 10"
)
failed=0
n=0
for args in "${scenarios[@]}"; do
  n=$((n + 1))
  read -ra a <<<"$args"
  "$host" "${a[@]}" --dump "$work/x86-$n"
  runs=("fast:")
  [[ $args == *"--points 20000"* ]] || runs+=("plain:--reference")
  for run in "${runs[@]}"; do
    name=${run%%:*}
    extra=${run#*:}
    "${qemu[@]}" "$target" "${a[@]}" $extra --dump "$work/arm-$n-$name"
    if cmp -s "$work/x86-$n" "$work/arm-$n-$name"; then
      echo "arm64 $name step equals x86-64: $args"
    else
      echo "arm64 $name step DIFFERS from x86-64: $args" >&2
      diff "$work/x86-$n" "$work/arm-$n-$name" | head -5 >&2 || true
      failed=1
    fi
  done
done
exit $failed
