#!/usr/bin/env bash
# Long run for memory: the real program under a private Xvfb at POINTS particles, a text
# typed into one of the parameter window's edits a second after the one before (slower on
# a loaded machine) and "Gitter" clicked at every fifth text, while the program's resident
# memory (VmRSS) is read from /proc every 30 s. Ends the program by SIGTERM at the end.
#   memory-run.sh PROGRAM [SECONDS (3600)] [POINTS (20000)] [LOG (memory.log)]
# The log has one line per sample: seconds since start, VmRSS in kB, the typing steps
# so far; LOG.out keeps what the program wrote (a sanitizer's report at its end).
# Run it at low priority beside other work: nice -n 19 bench/memory-run.sh ...
set -euo pipefail

program=${1:?usage: memory-run.sh PROGRAM [SECONDS] [POINTS] [LOG]}
seconds=${2:-3600}
points=${3:-20000}
log=${4:-memory.log}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "memory-run: $tool is missing (scripts/deps.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/display.sh"
trap 'stop_processes; rm -rf "$work"' EXIT
fail() {
  echo "memory-run: $*" >&2
  exit 1
}

start_display
mkdir "$work/app"
cp "$program" "$work/app/"
exe="$work/app/$(basename "$program")"
printf '[Form2]\r\nPoints=%s\r\nGitter=1\r\n' "$points" >"$work/app/punkte.ini"
"$exe" >"$log.out" 2>&1 &
app_pid=$!

param=$(find_window Parameter) || fail "no parameter window within 15 s, or the program ended at start"

# The edits' centres in the parameter window, as app/Unit2.dfm places them in its 235
# pixels of width, scaled as the window came out on this display's resolution.
width=$(xdotool getwindowgeometry "$param" | awk '/Geometry:/ { split($2, g, "x"); print g[1] }')
at() { echo $(($1 * width / 235)) $(($2 * width / 235)); }
read -ra kfaktor <<<"$(at 183 24)"
read -ra rfaktor <<<"$(at 183 60)"
read -ra reibung <<<"$(at 183 96)"
read -ra pointsedit <<<"$(at 183 132)"
read -ra gitter <<<"$(at 20 224)"
texts_k=(10 12.5 8.25 15 9.75 11)
texts_r=(10 7.5 13 9.125 10.5)
texts_f=(0 0.01 0.005 0.02 0.001)

type_into() {
  local x=$1 y=$2 text=$3
  xdotool windowraise "$param" 2>/dev/null || true
  xdotool windowfocus "$param" 2>/dev/null || true
  xdotool mousemove --window "$param" "$x" "$y" click 1
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 "$text"
}

rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status"; }

start=$(date +%s)
step=0
next_sample=0
: >"$log"
while :; do
  now=$(($(date +%s) - start))
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended after $now s"
  if ((now >= next_sample)); then
    echo "$now $(rss) $step" >>"$log"
    next_sample=$((next_sample + 30))
  fi
  ((now >= seconds)) && break
  case $((step % 4)) in
    0) type_into "${kfaktor[@]}" "${texts_k[step / 4 % ${#texts_k[@]}]}" ;;
    1) type_into "${rfaktor[@]}" "${texts_r[step / 4 % ${#texts_r[@]}]}" ;;
    2) type_into "${reibung[@]}" "${texts_f[step / 4 % ${#texts_f[@]}]}" ;;
    3) type_into "${pointsedit[@]}" "$((points - step / 4 % 2))" ;;
  esac
  ((step % 5 == 4)) && xdotool windowraise "$param" mousemove --window "$param" "${gitter[@]}" click 1
  step=$((step + 1))
  sleep 1
done
kill -TERM "$app_pid"
wait "$app_pid" || fail "the program ended with status $? after SIGTERM"
app_pid=
# The values last typed, as the end stored them: proof that the typing reached the edits.
tr -d '\r' <"$work/app/punkte.ini" | sed 's/^/  /' >>"$log"
echo "memory-run: $seconds s at $points points; samples in $log"
