#!/usr/bin/env bash
# Remakes the README's screenshot, docs/molekuele.png: the program on a private
# 1024x768 Xvfb with 6000 points and the grid, after three seconds of running. Needs the
# Release program (built here if missing), Xvfb and xdotool (scripts/deps.sh installs
# them) and ImageMagick's `import` (installed here if missing; the tests do not need it).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

if ! command -v import >/dev/null; then
  echo "Installing imagemagick" >&2
  sudo=()
  [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends imagemagick >/dev/null
fi
if [[ ! -f build/release/build.ninja ]]; then
  bash scripts/deps.sh
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build build/release --target molekuele >/dev/null

work=$(mktemp -d)
fail() {
  echo "screenshot: $*" >&2
  exit 1
}
source tests/e2e/display.sh
trap 'stop_processes; rm -rf "$work"' EXIT
start_display

# A copy of the program with its own punkte.ini beside it, so the user's stays untouched.
cp build/release/app/molekuele "$work/"
printf '[Form2]\r\nPoints=6000\r\nGitter=1\r\n' >"$work/punkte.ini"
(cd "$work" && exec ./molekuele) >"$work/app.log" 2>&1 &
app_pid=$!
for _ in $(seq 150); do
  xdotool search --onlyvisible --name '^Parameter$' >/dev/null 2>&1 && break
  kill -0 "$app_pid" 2>/dev/null || { cat "$work/app.log" >&2; fail "the program ended"; }
  sleep 0.1
done
sleep 3
# 1024x768 from the top left: the main window covers the screen it is shown on.
import -window root -crop 1024x768+0+0 +repage "$root/docs/molekuele.png"
echo "wrote docs/molekuele.png"
