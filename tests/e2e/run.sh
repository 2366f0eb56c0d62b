#!/usr/bin/env bash
# End to end: the real program under a private Xvfb, driven with xdotool.
#   run.sh PROGRAM
# Runs PROGRAM from a temporary copy of its folder, ends it with a typed key and checks
# the punkte.ini it leaves; then edits the file by hand, runs it again and checks what
# the next end writes. Every wait has a time limit.
set -euo pipefail

program=${1:?usage: run.sh PROGRAM}
for tool in Xvfb xdotool timeout; do
  command -v "$tool" >/dev/null || { echo "e2e: $tool is missing (scripts/deps.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the file.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "e2e: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
[[ -s $work/display ]] || { echo "e2e: Xvfb gave no display" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

mkdir "$work/app"
cp "$program" "$work/app/"
exe="$work/app/$(basename "$program")"
ini="$work/app/punkte.ini"

fail() {
  echo "e2e: $*" >&2
  [[ -f $work/app.log ]] && sed 's/^/  program: /' "$work/app.log" >&2
  exit 1
}

# Starts the program, waits for both windows, types a key into the main window and
# waits for the program to end by itself.
run_once() {
  timeout 60 "$exe" >"$work/app.log" 2>&1 &
  app_pid=$!
  local main=
  for _ in $(seq 150); do
    main=$(xdotool search --onlyvisible --name '^Moleküle von Dr. Kelmor$' 2>/dev/null | head -n1 || true)
    [[ -n $main ]] && break
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended before its window showed"
    sleep 0.1
  done
  [[ -n $main ]] || fail "no main window within 15 s"
  local param=
  for _ in $(seq 50); do
    param=$(xdotool search --onlyvisible --name '^Parameter$' 2>/dev/null | head -n1 || true)
    [[ -n $param ]] && break
    sleep 0.1
  done
  [[ -n $param ]] || fail "no parameter window"
  # Let a few frames run, then type into the main window.
  sleep 0.5
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended on its own"
  xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
  local ended=
  for _ in $(seq 10); do
    xdotool key --clearmodifiers q
    for _ in $(seq 20); do
      kill -0 "$app_pid" 2>/dev/null || { ended=1; break; }
      sleep 0.1
    done
    [[ -n $ended ]] && break
    xdotool windowfocus "$main" 2>/dev/null || true
  done
  [[ -n $ended ]] || fail "a typed key did not end the program"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=
  [[ $status -eq 0 ]] || fail "the program ended with status $status"
}

expect_ini() {
  local want=$1
  [[ -f $ini ]] || fail "no punkte.ini after the end"
  if ! cmp -s <(printf '%b' "$want") "$ini"; then
    echo "e2e: punkte.ini differs; expected:" >&2
    printf '%b' "$want" | od -c >&2
    echo "got:" >&2
    od -c "$ini" >&2
    exit 1
  fi
}

# First run: no file yet; the end writes the designed values.
run_once
expect_ini '[Form2]\r\nKFaktor=10.0000\r\nrfaktor=10.0000\r\nReibung=0.000\r\nPoints=40\r\nGitter=0\r\nUnterdruk=0\r\n\r\n'

# Second run on a file edited by hand: values come back in the edits' own form, a zero
# point count as 1, names in other letter case are found, other keys and sections stay.
printf '%b' '[Other]\r\nkeep=me\r\n\r\n[form2]\r\nkfaktor=12.5\r\nrfaktor=abc\r\nReibung=0.25\r\nPoints=0\r\nGitter=2\r\nUnterdruk=yes\r\nOld=stale\r\n' >"$ini"
run_once
expect_ini '[Other]\r\nkeep=me\r\n\r\n[form2]\r\nKFaktor=12.5000\r\nrfaktor=0.0000\r\nReibung=0.250\r\nPoints=1\r\nGitter=1\r\nUnterdruk=0\r\nOld=stale\r\n\r\n'
echo "e2e: both runs ended by a key and wrote the expected punkte.ini"
