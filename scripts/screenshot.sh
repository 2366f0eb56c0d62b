#!/usr/bin/env bash
# Remakes the README's screenshots: docs/molekuele.png, the program on a private
# 1024x768 Xvfb with 6000 points and the grid, after three seconds of running; and
# docs/gallery.png, the gallery window after a few values were typed and spun.
#   scripts/screenshot.sh [gallery]   (gallery: only the gallery's, building only it)
# Needs the Release programs, Xvfb, xdotool and ImageMagick's `import` (scripts/deps.sh
# pictures, called here, installs them; the tests do not need ImageMagick).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
only_gallery=false
[[ ${1:-} == gallery ]] && only_gallery=true

bash scripts/deps.sh pictures
if $only_gallery; then
  bash scripts/deps.sh
  cmake --preset release >/dev/null
  cmake --build build/release --target molekuele-gallery -j "$(nproc)" >/dev/null
else
  bash scripts/build.sh >/dev/null
fi

work=$(mktemp -d)
fail() {
  echo "screenshot: $*" >&2
  exit 1
}
source tests/e2e/display.sh
trap 'stop_processes; rm -rf "$work"' EXIT
start_display

# waits_for TITLE: waits (15 s at most) for a visible window of that name, prints its id.
wait_for() {
  local id=
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [[ -n $id ]] && { echo "$id"; return 0; }
    kill -0 "$app_pid" 2>/dev/null || { cat "$work/app.log" >&2; fail "the program ended"; }
    sleep 0.1
  done
  fail "no window $1"
}

# The gallery from a copy of its folder with the sample table, on its designed values;
# values typed into the real edit, the time edit and two list items, a spin click, each
# left by a click into the next (client coordinates from gallery/Gallery.dfm).
cp build/release/gallery/molekuele-gallery gallery/pt100.dat "$work/"
(cd "$work" && exec ./molekuele-gallery) >"$work/app.log" 2>&1 &
app_pid=$!
gallery=$(wait_for 'Galerie der Steuerelemente')
xdotool windowfocus --sync "$gallery" 2>/dev/null || true
for step in "278 53 type 2.25" "278 189 type 7:45" "46 335 type Probe" "190 365 type 1.5" "429 214 click" \
            "278 87 click" "204 469 type 130"; do
  read -r x y action text <<<"$step"
  xdotool mousemove --window "$gallery" "$x" "$y" click 1
  sleep 0.2
  if [[ $action == type ]]; then
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 30 "$text"
  fi
done
xdotool mousemove --window "$gallery" 278 87 click 1
sleep 0.5
import -window "$gallery" "$root/docs/gallery.png"
echo "wrote docs/gallery.png"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
$only_gallery && exit 0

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
