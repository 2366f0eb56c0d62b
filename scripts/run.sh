#!/usr/bin/env bash
# Installs what is missing, builds, and starts molekuele.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh

headless_hint="run the headless runner instead: build/release/tools/molekuele-sim --ticks 100 --png cloud.png"
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  echo "molekuele needs a desktop, but neither DISPLAY nor WAYLAND_DISPLAY is set; $headless_hint" >&2
  exit 1
fi
# An X display that does not answer would make the window system abort the program.
if [[ -z ${WAYLAND_DISPLAY:-} ]] && command -v xdpyinfo >/dev/null &&
   ! timeout 10 xdpyinfo >/dev/null 2>&1; then
  echo "molekuele cannot reach the display $DISPLAY; $headless_hint" >&2
  exit 1
fi
exec build/release/app/molekuele "$@"
