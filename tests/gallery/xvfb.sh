#!/usr/bin/env bash
# Runs a test program on a private Xvfb instead of the offscreen platform.
#   xvfb.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/display.sh"
require_tools xvfb Xvfb xdotool
work=$(mktemp -d)
fail() {
  echo "xvfb: $*" >&2
  exit 1
}
trap 'stop_processes; rm -rf "$work"' EXIT
start_display
# The test programs fall back to the offscreen platform unless told otherwise.
export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit "$status"
