#!/usr/bin/env bash
# End to end: every ending of the real program under Xvfb keeps what the user set.
#   endings.sh PROGRAM
# A value typed into the parameter window and left with Tab reaches punkte.ini at once;
# then, each time from a fresh display:
# - the X server killed (TERM, then KILL): the program ends with status 1 and the file
#   holds the value, as the end writes it;
# - a value typed and not left, then the X server killed: the text as typed is kept;
# - SIGTERM to the program and the X server at once, as a logout does, three times;
# - SIGTERM with a write-protected punkte.ini: the program ends within 5 s with status 1
#   and the write error on standard error, no box waits, and the file keeps every byte;
# - two copies on one display, each changing another value, ended in either order: both
#   values in the file.
set -euo pipefail

program=${1:?usage: endings.sh PROGRAM}
source "$(dirname "${BASH_SOURCE[0]}")/display.sh"
require_tools endings Xvfb xdotool timeout

work=$(mktemp -d)
copies=()
cleanup() {
  for pid in "${copies[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  stop_processes
  rm -rf "$work"
}
trap cleanup EXIT

phase=setup
fail() {
  echo "endings [$phase]: $*" >&2
  for log in "$work"/copy-*.log; do
    [[ -f $log ]] && sed "s/^/  $(basename "$log" .log): /" "$log" >&2
  done
  exit 1
}

mkdir "$work/app"
cp "$program" "$work/app/molekuele"
exe=$work/app/molekuele
ini=$work/app/punkte.ini
line() { printf '[Form2]\r\nKFaktor=%s\r\nrfaktor=10.0000\r\nReibung=%s\r\nPoints=40\r\nGitter=0\r\nUnterdruk=0\r\n\r\n' "$1" "$2"; }

source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"
running() { kill -0 "$1" 2>/dev/null; }

# start_copy NAME: starts a copy of the program, its output in NAME.log; sets $pid,
# $main and $param (its windows).
start_copy() {
  "$exe" >"$work/copy-$1.log" 2>&1 &
  pid=$!
  copies+=("$pid")
  main= param=
  for _ in $(seq 150); do
    main=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Moleküle von Dr. Kelmor$' 2>/dev/null | head -n1 || true)
    param=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Parameter$' 2>/dev/null | head -n1 || true)
    [[ -n $main && -n $param ]] && break
    running "$pid" || fail "copy $1 ended at start"
    sleep 0.1
  done
  [[ -n $main && -n $param ]] || fail "copy $1 showed not both windows within 15 s"
  sleep 0.3
}

# type_into PARAM FIELD TEXT [leave]: clicks into the field (KFaktor, Reibung) of that
# parameter window, replaces its text with TEXT and, with "leave", leaves it with Tab.
# The places are the form's (235 pixels wide at 120 dpi), scaled to the window's width.
type_into() {
  local window=$1 field=$2 text=$3 leave=${4:-} width y
  case $field in
    KFaktor) y=24 ;;
    Reibung) y=96 ;;
    *) fail "no place known for $field" ;;
  esac
  width=$(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { split($2, g, "x"); print g[1] }')
  xdotool windowraise "$window"
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  xdotool mousemove --window "$window" "$(awk -v w="$width" 'BEGIN { printf "%d", 183 * w / 235 }')" \
    "$(awk -v w="$width" -v y="$y" 'BEGIN { printf "%d", y * w / 235 }')" click 1
  sleep 0.2
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 "$text"
  [[ $leave == leave ]] && xdotool key Tab
  sleep 0.2
}

has() { [[ -f $ini ]] && grep -q "$1" "$ini"; }

# ended PID SECONDS: waits for the copy to end; sets $status.
ended() {
  wait_for "$2" eval "! running $1" || fail "the program did not end within $2 s"
  status=0
  wait "$1" 2>/dev/null || status=$?
}

# expect_ini COMMAND...: punkte.ini holds what COMMAND prints.
expect_ini() {
  cmp -s <("$@") "$ini" && return 0
  echo "expected:" >&2; "$@" | od -c >&2
  echo "got:" >&2; od -c "$ini" >&2 || true
  fail "punkte.ini is not as expected"
}

for how in TERM KILL; do
  phase="the X server killed by $how"
  line 10.0000 0.000 >"$ini"
  start_display
  start_copy a
  type_into "$param" Reibung 5 leave
  wait_for 5 has 'Reibung=5.000' || fail "the value left with Tab did not reach punkte.ini"
  kill -s "$how" "$xvfb_pid"
  ended "$pid" 15
  [[ $status -eq 1 ]] || fail "status $status, not 1"
  grep -q "The X11 connection broke" "$work/copy-a.log" || fail "no word of the lost display"
  expect_ini line 10.0000 5.000
  wait "$xvfb_pid" 2>/dev/null || true
  echo "endings: $phase: status 1, the value kept"
done

phase="the X server killed while a value is being typed"
line 10.0000 0.000 >"$ini"
start_display
start_copy a
type_into "$param" KFaktor 12.5
kill -KILL "$xvfb_pid"
ended "$pid" 15
[[ $status -eq 1 ]] || fail "status $status, not 1"
grep -q "the values are saved in $ini" "$work/copy-a.log" || fail "no word where the values went"
expect_ini line 12.5 0.000
wait "$xvfb_pid" 2>/dev/null || true
echo "endings: $phase: the text as typed kept"

phase="TERM to the program and the X server at once"
for run in 1 2 3; do
  line 10.0000 0.000 >"$ini"
  start_display
  start_copy a
  type_into "$param" Reibung "$run" leave
  wait_for 5 has "Reibung=$run.000" || fail "the value left with Tab did not reach punkte.ini"
  kill -TERM "$pid" "$xvfb_pid"
  ended "$pid" 15
  [[ $status -eq 0 || $status -eq 1 ]] || fail "status $status"
  expect_ini line 10.0000 "$run.000"
  wait "$xvfb_pid" 2>/dev/null || true
done
echo "endings: $phase: the value kept in 3 runs"

phase="SIGTERM with a write-protected punkte.ini"
start_display
protected=$'[Form2]\r\nPoints=9\r\n'
printf '%s' "$protected" >"$ini"
chmod 444 "$ini"
start_copy a
kill -TERM "$pid"
ended "$pid" 5
[[ $status -eq 1 ]] || fail "status $status, not 1"
grep -q "^molekuele: Datei $ini kann nicht geschrieben werden: " "$work/copy-a.log" || fail "no write error on standard error"
expect_ini printf '%s' "$protected"
chmod 644 "$ini"
echo "endings: $phase: ended at once with status 1 and the error, the file untouched"

phase="two copies"
for first in a b; do
  line 10.0000 0.000 >"$ini"
  start_copy a
  pid_a=$pid param_a=$param
  start_copy b
  pid_b=$pid param_b=$param
  type_into "$param_a" Reibung 5 leave
  type_into "$param_b" KFaktor 20 leave
  wait_for 5 has 'KFaktor=20.0000' || fail "copy b's value did not reach punkte.ini"
  if [[ $first == a ]]; then order=("$pid_a" "$pid_b"); else order=("$pid_b" "$pid_a"); fi
  for p in "${order[@]}"; do
    kill -TERM "$p"
    ended "$p" 15
    [[ $status -eq 0 ]] || fail "status $status, not 0"
  done
  expect_ini line 20.0000 5.000
  echo "endings: $phase: ended $first first, both values kept"
done
