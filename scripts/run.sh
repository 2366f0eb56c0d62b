#!/usr/bin/env bash
# Installs what is missing, builds, and starts molekuele.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
# Until the windowed program is built, run the headless runner on the default cloud.
exec build/release/tools/molekuele-sim --ticks 100 "$@"
