#!/usr/bin/env bash
# End to end: the real program under a private Xvfb, driven with xdotool.
#   run.sh PROGRAM
# Runs PROGRAM from a temporary copy of its folder, ends it with a typed key and checks
# the punkte.ini it leaves; then edits the file by hand, runs it again and checks what
# the next end writes; ends it by SIGTERM, SIGINT and SIGHUP, which store the values
# too. As an ordinary user (the super-user ignores file modes): a write-protected
# punkte.ini stays as it was and the program ends with the write error; a writable one in
# a read-only folder is still written; a program in a read-only folder keeps the file in
# $XDG_CONFIG_HOME/molekuele/; a save killed at several moments leaves the old or the new
# file whole and no temporary after the next save. Every wait has a time limit.
set -euo pipefail

program=${1:?usage: run.sh PROGRAM}
source "$(dirname "${BASH_SOURCE[0]}")/display.sh"
require_tools e2e Xvfb xdotool xprop timeout setpriv

work=$(mktemp -d)
# The ordinary user's runs must reach the program copies below.
chmod 755 "$work"
cleanup() {
  stop_processes
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "e2e: $*" >&2
  [[ -f $work/app.log ]] && sed 's/^/  program: /' "$work/app.log" >&2
  exit 1
}

start_display

mkdir "$work/app"
cp "$program" "$work/app/"
name=$(basename "$program")
exe="$work/app/$name"
ini="$work/app/punkte.ini"

# The ordinary user (nobody) with a home of its own; without the super-user's rights
# the runs go as the current user.
user_home="$work/home"
mkdir -m 700 "$user_home"
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  chown 65534:65534 "$user_home"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
as_user+=(env "HOME=$user_home" "XDG_CONFIG_HOME=$user_home/cfg" "XDG_RUNTIME_DIR=$user_home")

# run_once END STATUS [COMMAND PREFIX...]: starts the program (as COMMAND PREFIX says),
# waits for both windows, ends it by END (a typed key, or the signal TERM, INT or HUP
# sent to it) and checks that it ended by itself with STATUS. An end with status 1
# shows the error in a message box first, which is confirmed.
run_once() {
  local end=$1 want_status=$2
  shift 2
  "$@" timeout 60 "$exe" >"$work/app.log" 2>&1 &
  app_pid=$!
  local main param
  main=$(find_window 'Moleküle von Dr. Kelmor') || fail "no main window within 15 s"
  param=$(find_window 'Parameter') || fail "no parameter window"
  # The program sets its window icon itself: a run from a folder has no desktop entry.
  # (Qt may set it a moment after the window shows.)
  for window in "$main" "$param"; do
    local has_icon=
    for _ in $(seq 50); do
      xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -q '^_NET_WM_ICON(CARDINAL) = ' && { has_icon=1; break; }
      sleep 0.1
    done
    [[ -n $has_icon ]] || fail "window $window has no icon (_NET_WM_ICON) within 5 s"
  done
  # Let a few frames run, then end it.
  sleep 0.5
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended on its own"
  local ended=
  if [[ $end == key ]]; then
    xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
    for _ in $(seq 10); do
      xdotool key --clearmodifiers q
      for _ in $(seq 20); do
        kill -0 "$app_pid" 2>/dev/null || { ended=1; break; }
        [[ $want_status -ne 0 ]] && xdotool search --onlyvisible --name "^$name\$" >/dev/null 2>&1 && { ended=1; break; }
        sleep 0.1
      done
      [[ -n $ended ]] && break
      xdotool windowfocus "$main" 2>/dev/null || true
    done
  else
    # timeout passes the signal on to the program.
    kill -s "$end" "$app_pid"
    ended=1
  fi
  [[ -n $ended ]] || fail "a typed key did not end the program"
  if [[ $want_status -ne 0 ]]; then
    local box
    box=$(find_window "$name") || fail "no message box with the error"
    for _ in $(seq 10); do
      xdotool windowfocus "$box" 2>/dev/null || true
      xdotool key --window "$box" Return 2>/dev/null || true
      for _ in $(seq 20); do
        kill -0 "$app_pid" 2>/dev/null || break 2
        sleep 0.1
      done
    done
  fi
  local status=0
  wait "$app_pid" || status=$?
  app_pid=
  # A key typed at a window that closed meanwhile can stay held (xdotool ends on the
  # error before the release), and the display, which does not reset, would repeat it
  # into the next run's window.
  xdotool keyup q Return 2>/dev/null || true
  [[ $status -eq $want_status ]] || fail "the program ended with status $status, not $want_status"
}

expect_file() {
  local want=$1 file=$2
  [[ -f $file ]] || fail "no $file after the end"
  if ! cmp -s <(printf '%b' "$want") "$file"; then
    echo "e2e: $file differs; expected:" >&2
    printf '%b' "$want" | od -c >&2
    echo "got:" >&2
    od -c "$file" >&2
    exit 1
  fi
}
expect_ini() { expect_file "$1" "$ini"; }

designed='[Form2]\r\nKFaktor=10.0000\r\nrfaktor=10.0000\r\nReibung=0.000\r\nPoints=40\r\nGitter=0\r\nUnterdruk=0\r\n\r\n'

# First run: no file yet; the end writes the designed values.
run_once key 0
expect_ini "$designed"

# Second run on a file edited by hand: values come back in the edits' own form, a zero
# point count as 1, names in other letter case are found, other keys and sections stay.
printf '%b' '[Other]\r\nkeep=me\r\n\r\n[form2]\r\nkfaktor=12.5\r\nrfaktor=abc\r\nReibung=0.25\r\nPoints=0\r\nGitter=2\r\nUnterdruk=yes\r\nOld=stale\r\n' >"$ini"
run_once key 0
expect_ini '[Other]\r\nkeep=me\r\n\r\n[form2]\r\nKFaktor=12.5000\r\nrfaktor=0.0000\r\nReibung=0.250\r\nPoints=1\r\nGitter=1\r\nUnterdruk=0\r\nOld=stale\r\n\r\n'
echo "e2e: both runs ended by a key and wrote the expected punkte.ini"

# Ended by a signal: the values are stored as at a typed key, and the status is 0.
# (env resets SIGINT, which a shell's background job starts with ignored.)
for signal in TERM INT HUP; do
  printf '%b' '[Form2]\r\nPoints=7\r\n' >"$ini"
  run_once "$signal" 0 env --default-signal=INT
  expect_ini '[Form2]\r\nPoints=7\r\nKFaktor=10.0000\r\nrfaktor=10.0000\r\nReibung=0.000\r\nGitter=0\r\nUnterdruk=0\r\n\r\n'
done
echo "e2e: SIGTERM, SIGINT and SIGHUP each ended the program with status 0 and wrote punkte.ini"

# As an ordinary user, from a folder of that user's own: a write-protected punkte.ini
# keeps every byte and the end reports the write error.
own="$work/own"
mkdir "$own"
cp "$program" "$own/"
exe="$own/$name"
ini="$own/punkte.ini"
protected='[Form2]\r\nPoints=9\r\n'
printf '%b' "$protected" >"$ini"
chmod 444 "$ini"
[[ $(id -u) -eq 0 ]] && chown -R 65534:65534 "$own"
run_once key 1 "${as_user[@]}"
expect_ini "$protected"
[[ $(stat -c %a "$ini") == 444 ]] || fail "punkte.ini lost its write protection"
grep -q "molekuele: Datei $ini kann nicht geschrieben werden: " "$work/app.log" ||
  fail "no write error naming punkte.ini"
echo "e2e: a write-protected punkte.ini stayed as it was and the end reported the write error"

# From a folder the user may not write: the user's own punkte.ini there is written in
# place; without one, the file goes to $XDG_CONFIG_HOME/molekuele/.
readonly_dir="$work/readonly"
mkdir "$readonly_dir"
cp "$program" "$readonly_dir/"
exe="$readonly_dir/$name"
ini="$readonly_dir/punkte.ini"
printf '%b' '[Form2]\r\nPoints=8\r\n' >"$ini"
[[ $(id -u) -eq 0 ]] && chown 65534:65534 "$ini"
chmod 555 "$readonly_dir"
run_once TERM 0 "${as_user[@]}"
expect_ini '[Form2]\r\nPoints=8\r\nKFaktor=10.0000\r\nrfaktor=10.0000\r\nReibung=0.000\r\nGitter=0\r\nUnterdruk=0\r\n\r\n'
chmod 755 "$readonly_dir"
rm "$ini"
chmod 555 "$readonly_dir"
run_once key 0 "${as_user[@]}"
[[ -e $ini ]] && fail "punkte.ini was written beside the program in a read-only folder"
expect_file "$designed" "$user_home/cfg/molekuele/punkte.ini"
echo "e2e: from a read-only folder, punkte.ini was written in place, or else in \$XDG_CONFIG_HOME/molekuele/"

# Killed while it saves a large punkte.ini (SIGTERM, then SIGKILL at moments taken from
# an unkilled run's end, whose save comes last), as an ordinary user: the file holds the
# old content or the new one, byte for byte, and the next save leaves no temporary file
# beside it. (tests/platform_core sweeps the moment of the kill finely, on the in-place
# save too; this is the program itself.)
# kill_while_saving DELAY [COMMAND PREFIX...]: starts the program, sends it SIGTERM and,
# DELAY seconds later (unless "never"), SIGKILL; prints how long it ran after the SIGTERM.
kill_while_saving() {
  local delay=$1
  shift
  # Without timeout(1) in between (which passes SIGTERM on, but not SIGKILL), the last
  # command of the prefix executes the program itself, so $! is its id.
  "$@" "$exe" >"$work/app.log" 2>&1 &
  app_pid=$!
  find_window 'Moleküle von Dr. Kelmor' >/dev/null || fail "no main window within 15 s"
  find_window 'Parameter' >/dev/null || fail "no parameter window"
  sleep 0.3
  local start
  start=$(date +%s.%N)
  kill -s TERM "$app_pid" || fail "the program ended on its own"
  if [[ $delay == never ]]; then
    for _ in $(seq 600); do
      kill -0 "$app_pid" 2>/dev/null || break
      sleep 0.1
    done
  else
    sleep "$delay"
  fi
  kill -s KILL "$app_pid" 2>/dev/null || true
  { wait "$app_pid"; } 2>/dev/null || true
  app_pid=
  awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.3f\n", b - a }'
}
dir="$work/killed"
mkdir "$dir"
cp "$program" "$dir/"
exe="$dir/$name"
ini="$dir/punkte.ini"
large=$(for s in $(seq 400); do printf '[Abschnitt%d]\r\n' "$s"; for k in $(seq 100); do printf 'Schluessel%d=Wert-%d-%d\r\n' "$k" "$s" "$k"; done; printf '\r\n'; done)
printf '%s' "$large" >"$ini"
[[ $(id -u) -eq 0 ]] && chown -R 65534:65534 "$dir"
whole=$(kill_while_saving never "${as_user[@]}")
saved=$(cat "$ini"; echo x)
for part in 0.5 0.8 0.95; do
  delay=$(awk -v w="$whole" -v p="$part" 'BEGIN { printf "%.3f\n", w * p }')
  printf '%s' "$large" >"$ini"
  kill_while_saving "$delay" "${as_user[@]}" >/dev/null
  got=$(cat "$ini"; echo x)
  [[ $got == "$saved" || $got == "${large}x" ]] || fail "a save killed after $delay s left neither content whole"
done
run_once TERM 0 "${as_user[@]}"
[[ $(ls -A "$dir") == "$(printf '%s\npunkte.ini' "$name")" ]] || fail "left beside the program: $(ls -A "$dir")"
echo "e2e: saves killed at several moments left the old or the new punkte.ini whole, the next save no temporary"
