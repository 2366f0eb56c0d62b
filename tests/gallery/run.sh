#!/usr/bin/env bash
# End to end: the real gallery under a private Xvfb, driven with xdotool.
#   run.sh PROGRAM SAMPLE_TABLE
# From a copy of its folder with the sample table beside it: values typed into two edits
# and the window closed with its button are in gallery.ini, and come back at the next
# start (the next end writes them again, not the designed ones); no punkte.ini appears.
# Installed in a read-only folder, as an ordinary user: gallery.ini and a copy of the
# installed sample table go to $XDG_CONFIG_HOME/molekuele/. Every wait has a time limit.
set -euo pipefail

program=${1:?usage: run.sh PROGRAM SAMPLE_TABLE}
sample=${2:?usage: run.sh PROGRAM SAMPLE_TABLE}
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/display.sh"
require_tools "gallery e2e" Xvfb xdotool timeout setpriv

work=$(mktemp -d)
chmod 755 "$work"
cleanup() {
  stop_processes
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "gallery e2e: $*" >&2
  [[ -f $work/app.log ]] && sed 's/^/  program: /' "$work/app.log" >&2
  exit 1
}

start_display

title='Galerie der Steuerelemente'
# Places in the window (client coordinates, from Gallery.dfm): the real edit, the
# integer edit and the button that closes the window.
real_edit=(278 53)
int_edit=(278 87)
close_button=(842 582)

click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.2
}
type_into() {
  click "$1" "$2"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 "$3"
}

# start EXE [COMMAND PREFIX...]: starts the gallery and waits for its window.
start() {
  local exe=$1
  shift
  "$@" timeout 60 "$exe" >"$work/app.log" 2>&1 &
  app_pid=$!
  window=$(find_window "$title") || fail "no gallery window within 15 s"
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  sleep 0.3
}
# Closes the window with its button and waits for the program's end with status 0.
close() {
  click "${close_button[@]}"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=
  [[ $status -eq 0 ]] || fail "the gallery ended with status $status"
}
expect_line() {
  local file=$1 line=$2
  [[ -f $file ]] || fail "no $file"
  grep -qxF "$line"$'\r' "$file" || { sed 's/^/  gallery.ini: /' "$file" >&2; fail "$file lacks $line"; }
}

# From a writable folder: gallery.ini beside the program.
mkdir "$work/app"
cp "$program" "$sample" "$work/app/"
exe="$work/app/$(basename "$program")"
ini="$work/app/gallery.ini"
table="$work/app/$(basename "$sample")"

start "$exe"
type_into "${real_edit[@]}" 2.5
type_into "${int_edit[@]}" 77
close
expect_line "$ini" '[Gallery]'
expect_line "$ini" 'RealEdit1=2.500 V'
expect_line "$ini" 'IntEdit1=77 Stk'
expect_line "$ini" 'LinEdit1=pt100.dat'
echo "gallery e2e: typed values were stored in gallery.ini"

# The next start brings them back: closing at once writes them again.
sed -i 's/^IntEdit1=.*/IntEdit1=-3 Stk\r/' "$ini"
start "$exe"
close
expect_line "$ini" 'RealEdit1=2.500 V'
expect_line "$ini" 'IntEdit1=-3 Stk'
cmp -s "$sample" "$table" || fail "the sample table beside the program changed"
[[ -z $(find "$work" -name punkte.ini) ]] || fail "the gallery wrote a punkte.ini"
echo "gallery e2e: the values came back at the next start"

# Installed in a read-only folder, run by an ordinary user: its files go to the user's
# configuration folder, the sample table copied from the data folder.
mkdir -p "$work/usr/bin" "$work/usr/share/molekuele" "$work/home"
cp "$program" "$work/usr/bin/"
cp "$sample" "$work/usr/share/molekuele/"
chmod 555 "$work/usr/bin"
chmod 700 "$work/home"
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  chown 65534:65534 "$work/home"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
as_user+=(env "HOME=$work/home" "XDG_CONFIG_HOME=$work/home/cfg" "XDG_RUNTIME_DIR=$work/home")
start "$work/usr/bin/$(basename "$program")" "${as_user[@]}"
type_into "${real_edit[@]}" 4
close
expect_line "$work/home/cfg/molekuele/gallery.ini" 'RealEdit1=4.000 V'
cmp -s "$sample" "$work/home/cfg/molekuele/$(basename "$sample")" || fail "no copy of the sample table beside gallery.ini"
[[ ! -e $work/usr/bin/gallery.ini ]] || fail "gallery.ini in the read-only program folder"
[[ -z $(find "$work" -name punkte.ini) ]] || fail "the gallery wrote a punkte.ini"
echo "gallery e2e: installed read-only, the gallery keeps gallery.ini and its table in \$XDG_CONFIG_HOME/molekuele"
