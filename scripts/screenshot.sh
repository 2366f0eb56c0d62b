#!/usr/bin/env bash
# Remakes the README's screenshot, docs/molekuele.png: the program on a private
# 1024x768 Xvfb with 6000 points and the grid, after three seconds of running. Needs the
# Release program, Xvfb, xdotool and ImageMagick's `import` (scripts/deps.sh pictures,
# called here, installs them; the tests do not need ImageMagick).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/deps.sh pictures
bash scripts/build.sh >/dev/null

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
