#!/usr/bin/env bash
# The arm64 check: cross-builds the simulation, its tests and the headless runner (without
# --png) for 64-bit Arm into build/arm64, runs the tests under qemu-aarch64, and compares
# the runner's dumps of a few scenarios byte for byte with the x86-64 Release runner's
# (build/release, configured here if missing), with every kernel target the emulated
# processor offers at several SVE vector lengths. Any failure or difference fails it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh arm64

if [[ $(uname -m) != x86_64 ]]; then
  echo "arm64.sh: a cross check from x86-64; skipped on $(uname -m)" >&2
  exit 0
fi

# The x86-64 runner the dumps are held against.
# Quiet while they succeed; a failing step shows what it printed.
quiet() {
  local log
  log=$(mktemp)
  "$@" >"$log" 2>&1 || { cat "$log" >&2; rm -f "$log"; echo "arm64.sh: failed: $*" >&2; return 1; }
  rm -f "$log"
}
[[ -f build/release/build.ninja ]] ||
  quiet cmake --preset release
quiet cmake --build build/release -j "$(nproc)" --target molekuele-sim
host=build/release/tools/molekuele-sim

quiet cmake --preset arm64
quiet cmake --build build/arm64 -j "$(nproc)"

# GCC fuses multiply and add on Arm unless told not to: every compile must say so.
unfused=$(python3 - build/arm64/compile_commands.json <<'PY'
import json, shlex, sys
for c in json.load(open(sys.argv[1])):
    if "-ffp-contract=off" not in shlex.split(c["command"]):
        print(c["file"])
PY
)
if [[ -n $unfused ]]; then
  printf 'arm64.sh: compiled without -ffp-contract=off:\n%s\n' "$unfused" >&2
  exit 1
fi

# The tests of the simulation and the runner under emulation (the toolchain file makes
# ctest start them through qemu). Left out: RunnerSimdTargets, whose script starts the
# runner itself (it runs below, through a wrapper that starts the runner in qemu); and,
# unless ARM64_TESTS=all, the four fast-step scenarios with 5 000 to 20 000
# points, which take about nine tenths of the tests' ten minutes under emulation. The
# dumps below run the same sizes and parameters on every target; the kept scenarios run
# every target with and without groups at 1, 2, 3 and 8 threads.
skip='^RunnerSimdTargets$'
[[ ${ARM64_TESTS:-} == all ]] ||
  skip+='|FastStepTest.*/(many|dense|narrow__pulling__no_friction_left|surface_smaller_than_the_client)( |$)'
(cd build/arm64 && ctest --output-on-failure --no-tests=error -j "$(nproc)" --timeout 600 -E "$skip")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
target=build/arm64/tools/molekuele-sim

# The runner's --simd option: the list, every target against the plain step, and the
# refused names, as on x86-64.
printf '#!/bin/sh\nexec qemu-aarch64 -cpu max "%s" "$@"\n' "$PWD/$target" >"$work/molekuele-sim"
chmod +x "$work/molekuele-sim"
sh tests/sim/runner-simd.sh "$work/molekuele-sim" >"$work/simd.log" 2>&1 ||
  { cat "$work/simd.log" >&2; echo "arm64.sh: the runner's --simd option failed under qemu" >&2; exit 1; }
echo "arm64 runner --simd: each of $(head -n -1 "$work/simd.log" | tr '\n' ' ')equals the plain step"

# The runner's arguments for each scenario (the dump file is added).
scenarios=(
  "--points 2000 --ticks 30"
  "--points 20000 --ticks 5 --threads 2"
  "--points 5000 --ticks 12 --client 400x300 --rfaktor -500 --threads 3"
  "--points 4000 --ticks 10 --client 301x997 --window-height 1000 --kfaktor -3 --reibung 1000 --dump-all"
  "--points 6000 --ticks 8 --window-height 800 --surface 600x400 --rfaktor 50 --kfaktor 25 --reibung 10 --threads 2"
  "--points 3000 --ticks 5 --client 640x480 --rfaktor 1e300 --kfaktor -1e308 --reibung -1e308"
)
for k in "${!scenarios[@]}"; do
  read -ra a <<<"${scenarios[$k]}"
  "$host" "${a[@]}" --dump "$work/x86-$k"
done

failed=0
compare() {  # compare K LABEL: the arm64 dump of scenario K against x86-64's
  if cmp -s "$work/x86-$1" "$work/arm64"; then
    echo "arm64 equals x86-64: $2 ${scenarios[$1]}"
  else
    echo "arm64 DIFFERS from x86-64: $2 ${scenarios[$1]}" >&2
    diff "$work/x86-$1" "$work/arm64" | head -4 >&2 || true
    failed=1
  fi
}

# The plain step, then the fast step with each target; SVE at 128 bits (where SVE2_128
# appears), 256 (SVE_256), 512 (qemu's default) and 2048, wider than the kernels use.
for k in "${!scenarios[@]}"; do
  read -ra a <<<"${scenarios[$k]}"
  qemu-aarch64 -cpu max "$target" "${a[@]}" --reference --dump "$work/arm64"
  compare "$k" "plain step"
done
for bytes in 16 32 64 256; do
  cpu=max,sve-default-vector-length=$bytes
  mapfile -t targets < <(qemu-aarch64 -cpu "$cpu" "$target" --simd list)
  [[ ${#targets[@]} -gt 0 ]] || { echo "arm64.sh: --simd list printed nothing" >&2; exit 1; }
  for t in "${targets[@]}"; do
    # NEON and the scalar code do not depend on the SVE length.
    [[ $t != SVE* && $bytes -ne 64 ]] && continue
    # Every target runs the small scenarios; the 20 000 points only at the default length.
    for k in "${!scenarios[@]}"; do
      [[ $k -eq 1 && $bytes -ne 64 ]] && continue
      read -ra a <<<"${scenarios[$k]}"
      qemu-aarch64 -cpu "$cpu" "$target" "${a[@]}" --simd "$t" --dump "$work/arm64"
      compare "$k" "$t (SVE $((bytes * 8)) bits)"
    done
  done
done
exit $failed
