#!/usr/bin/env bash
# Remakes the README's animations in docs/ from the headless runner's frames:
#   docs/cloud-default.webp  the default cloud (40 points) on the whole 1024x768 surface,
#                            every 5th tick of 500 (the program's 25 s in 5 s)
#   docs/cloud-20000.webp    20 000 points with the grid: the middle 400x300 of the
#                            1024x768 surface, every 3rd tick of 108 (5.4 s in 4.3 s); the
#                            whole surface, 20 000 dots that all move, would take some
#                            150 kB a frame, too much for a README's 2 MB
# Lossless animated WebP, looping. Needs the Release runner and cwebp and img2webp from
# Debian's `webp` package (scripts/deps.sh pictures, called here, installs it; the tests
# do not need it).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh pictures
bash scripts/build.sh >/dev/null
sim=build/release/tools/molekuele-sim

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# animate NAME MS_PER_FRAME CWEBP_OPTIONS -- RUNNER_OPTIONS...
animate() {
  local name=$1 ms=$2 crop=()
  shift 2
  while [[ $1 != -- ]]; do crop+=("$1"); shift; done
  shift
  rm -rf "$work/frames"
  "$sim" --frames "$work/frames" "$@" >/dev/null
  local frames=()
  for png in "$work/frames"/frame-*.png; do
    # img2webp encodes the frames again, so the fastest lossless step is enough here.
    cwebp -quiet -lossless -z 0 "${crop[@]}" "$png" -o "${png%.png}.webp"
    frames+=("${png%.png}.webp")
  done
  img2webp -loop 0 -lossless -d "$ms" "${frames[@]}" -o "docs/$name" >"$work/log" 2>&1 ||
    { cat "$work/log" >&2; exit 1; }
  local size
  size=$(stat -c %s "docs/$name")
  echo "docs/$name: ${#frames[@]} frames, $size bytes"
  if (( size >= 2 * 1024 * 1024 )); then
    echo "docs/$name is 2 MB or more, too large for the README" >&2
    exit 1
  fi
}

animate cloud-default.webp 50 -- --ticks 500 --every 5
animate cloud-20000.webp 120 -crop 312 234 400 300 -- --points 20000 --grid --ticks 108 --every 3
