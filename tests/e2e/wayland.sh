#!/usr/bin/env bash
# End to end on Wayland: the real program under headless compositors, with Qt's wayland
# plugin, and the stacking of its windows as the compositor itself sees it.
#   wayland.sh PROGRAM
# KWin (--virtual): the parameter window is above the main window at start, after a click
# into the main window, and after it was closed and brought back by a double click; the
# main window's frame is the size of the screen; "Ende" shows its box "Wirklich beenden?"
# above the main window, and Escape answers it; a typed key ends the program, which
# leaves punkte.ini. KWin prints its own stacking order through a KWin script; pointer and
# keys go in through KWin's fake-input protocol (a small client built here).
# Weston (headless): the parameter window's view is above the main window's in Weston's
# own scene graph (weston-debug), the main window's frame is the size of the screen, the
# parameter window's title shows whole in the frame Qt draws there itself, and
# SIGTERM ends the program with punkte.ini written, also when Weston gets it at the same time.
# KWin killed after a value was typed and left: the value is in punkte.ini.
# KWin with Xwayland and Qt's xcb plugin: the same start, click and key.
# Installs what it needs (scripts/deps.sh wayland). A private XDG_RUNTIME_DIR and session
# bus; every wait has a time limit; every process started here is ended on the way out.
set -euo pipefail

program=${1:?usage: wayland.sh PROGRAM}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bash "$here/../../scripts/deps.sh" wayland

main_title='Moleküle von Dr. Kelmor'
param_title='Parameter'
confirm_title='Bestätigung'
screen_w=1280 screen_h=800
export LANG=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XAUTHORITY

work=$(mktemp -d)
chmod 755 "$work"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The compositors write settings and caches of their own: into the temporary folder.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"

app_pid= compositor_pid= bus_pid=
stop() {
  local pid=$1
  [[ -n $pid ]] || return 0
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
cleanup() {
  stop "$app_pid"
  stop "$compositor_pid"
  stop "$bus_pid"
  rm -rf "$work"
}
trap cleanup EXIT

phase=setup
errors=0
show_logs() {
  [[ -f $work/app.log ]] && sed 's/^/  program: /' "$work/app.log" | tail -n 20 >&2
  [[ -f $work/compositor.log ]] && grep -av '^js: STACK' "$work/compositor.log" | sed 's/^/  compositor: /' | tail -n 15 >&2
  return 0
}
# A fault the check goes on after; fail ends it.
fault() {
  echo "wayland [$phase]: $*" >&2
  errors=$((errors + 1))
}
fail() {
  echo "wayland [$phase]: $*" >&2
  show_logs
  exit 1
}

source "$here/wait.sh"

# The input client for KWin's fake-input protocol.
proto=/usr/share/plasma-wayland-protocols/fake-input.xml
wayland-scanner client-header "$proto" "$work/fake-input-client-protocol.h"
wayland-scanner private-code "$proto" "$work/fake-input-protocol.c"
gcc -O1 -Wall -Werror -I"$work" -o "$work/fake_input" "$here/fake_input.c" "$work/fake-input-protocol.c" \
  $(pkg-config --cflags --libs wayland-client) || fail "cannot build the fake-input client"

mkdir "$work/app"
cp "$program" "$work/app/molekuele"
ini=$work/app/punkte.ini

# start_program PLATFORM [VAR=VALUE...]: the program from its temporary folder.
start_program() {
  local platform=$1
  shift
  rm -f "$ini"
  (cd "$work/app" && exec env QT_QPA_PLATFORM="$platform" "$@" timeout 120 ./molekuele) >"$work/app.log" 2>&1 &
  app_pid=$!
}

# end_program HOW: waits (15 s) for the program to end by itself after HOW ended it, and
# checks its status and the punkte.ini it leaves.
end_program() {
  local how=$1 status=0
  wait_for 15 eval '! kill -0 "$app_pid" 2>/dev/null' || fail "the program did not end after $how"
  wait "$app_pid" || status=$?
  app_pid=
  [[ $status -eq 0 ]] || fault "the program ended with status $status after $how"
  local want='[Form2]\r\nKFaktor=10.0000\r\nrfaktor=10.0000\r\nReibung=0.000\r\nPoints=40\r\nGitter=0\r\nUnterdruk=0\r\n\r\n'
  cmp -s <(printf '%b' "$want") "$ini" || fault "no punkte.ini with the designed values after $how"
}

# ---------------------------------------------------------------- KWin
start_bus() {
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" >/dev/null 2>&1 &
  bus_pid=$!
  wait_for 10 test -s "$work/bus" || fail "the session bus did not start"
  export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
}

# start_kwin [--xwayland]: KWin on a virtual 1280x800 output. A copy of its program
# without the file capability the package gives it (which a container may refuse).
# With Xwayland, a first client writes the X display and its authority file down.
start_kwin() {
  cp /usr/bin/kwin_wayland "$work/kwin_wayland"
  local socket=wl-molekuele-$RANDOM extra=()
  if [[ ${1:-} == --xwayland ]]; then
    rm -f "$work/x11"
    printf '#!/bin/sh\nprintf "%%s\\n%%s\\n" "$DISPLAY" "$XAUTHORITY" >"%s.tmp" && mv "%s.tmp" "%s"\n' \
      "$work/x11" "$work/x11" "$work/x11" >"$work/x11.sh"
    chmod 755 "$work/x11.sh"
    extra=(--xwayland "$work/x11.sh")
  fi
  KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 QT_LOGGING_RULES='js=true;kwin_scripting=true' \
    timeout 300 "$work/kwin_wayland" --virtual --width "$screen_w" --height "$screen_h" --socket "$socket" \
    --no-lockscreen --no-global-shortcuts --no-kactivities "${extra[@]}" >"$work/compositor.log" 2>&1 &
  compositor_pid=$!
  wait_for 20 test -S "$XDG_RUNTIME_DIR/$socket" || fail "KWin did not start"
  export WAYLAND_DISPLAY=$socket
  if [[ ${1:-} == --xwayland ]]; then
    wait_for 20 test -s "$work/x11" || fail "KWin started no Xwayland"
  fi
  # KWin answers on the bus once it is up.
  wait_for 20 kwin_call org.freedesktop.DBus.Peer.Ping || fail "KWin does not answer on the session bus"
}

kwin_call() {
  dbus-send --session --print-reply=literal --dest=org.kde.KWin /Scripting "$@" >/dev/null 2>&1
}

# kwin_run NAME SCRIPT: runs a KWin script (JavaScript) once under a name of its own;
# what it prints lands in KWin's log.
kwin_run() {
  local name=$1 file=$work/$1.js
  printf '%s\n' "$2" >"$file"
  kwin_call org.kde.kwin.Scripting.loadScript "string:$file" "string:$name" || fail "KWin did not load a script"
  kwin_call org.kde.kwin.Scripting.start || fail "KWin did not run a script"
}

# kwin_stack: KWin's stacking order, bottom first, one window a line:
# CAPTION<TAB>X<TAB>Y<TAB>WIDTH<TAB>HEIGHT<TAB>ACTIVE (1 for the active window).
kwin_stack() {
  local name token
  token=$RANDOM$RANDOM
  name=stack$token
  kwin_run "$name" "
const list = workspace.clientList().slice();
list.sort(function (a, b) { return a.stackingOrder - b.stackingOrder; });
list.forEach(function (c) {
    const g = c.frameGeometry;
    print('STACK $token ' + [c.caption, g.x, g.y, g.width, g.height, c === workspace.activeClient ? 1 : 0].join('\t'));
});
print('STACK $token END');"
  wait_for 5 grep -aq "^js: STACK $token END" "$work/compositor.log" || fail "KWin's script printed no stacking order"
  kwin_call org.kde.kwin.Scripting.unloadScript "string:$name" || true
  grep -a "^js: STACK $token " "$work/compositor.log" | grep -av "^js: STACK $token END" | sed "s/^js: STACK $token //"
}

# kwin_window TITLE FIELD [ORDER]: a field of that window in KWin's stacking order (or in
# ORDER, one that kwin_stack gave): 2 x, 3 y, 4 width, 5 height, 6 active (1), 0 its place
# from the bottom; empty when it is not there.
kwin_window() {
  local order=${3-$(kwin_stack)}
  awk -F'\t' -v t="$1" -v f="$2" '$1 == t { print (f == 0 ? NR : $f); exit }' <<<"$order"
}
kwin_has() { [[ -n $(kwin_window "$1" 0) ]]; }
kwin_both_shown() { kwin_has "$main_title" && kwin_has "$param_title"; }
kwin_main_active() { [[ $(kwin_window "$main_title" 6) == 1 ]]; }

# kwin_expect_above WHEN [ORDER]: the parameter window is above the main window in KWin's
# stacking order.
kwin_expect_above() {
  local order main param
  order=${2-$(kwin_stack)}
  main=$(kwin_window "$main_title" 0 "$order")
  param=$(kwin_window "$param_title" 0 "$order")
  if [[ -z $main || -z $param ]]; then
    fault "$1: not both windows in KWin's stacking order: $(cut -f1 <<<"$order" | paste -sd, -)"
  elif ((param < main)); then
    fault "$1: the parameter window is below the main window in KWin's stacking order (bottom first: $(cut -f1 <<<"$order" | paste -sd, -))"
  fi
}

# click_point ORDER: a point of the main window away from the parameter window.
click_point() {
  local x
  x=$(kwin_window "$param_title" 2 "$1")
  if ((${x:-0} > screen_w / 2)); then echo "40 $((screen_h / 2))"; else echo "$((screen_w - 40)) $((screen_h / 2))"; fi
}

# kwin_session PLATFORM: the whole sequence against KWin.
kwin_session() {
  local platform=$1
  wait_for 20 kwin_both_shown || fail "the program showed not both windows within 20 s"
  local order w h point
  order=$(kwin_stack)
  kwin_expect_above "at start" "$order"
  w=$(kwin_window "$main_title" 4 "$order") h=$(kwin_window "$main_title" 5 "$order")
  [[ "$w x $h" == "$screen_w x $screen_h" ]] ||
    fault "the main window's frame is ${w}x${h}, not the screen's ${screen_w}x${screen_h}"
  point=$(click_point "$order")
  # shellcheck disable=SC2086
  "$work/fake_input" move $point click || fail "the fake-input client failed"
  wait_for 10 kwin_main_active || fault "a click did not make the main window active"
  kwin_expect_above "after a click into the main window"

  if [[ $platform == wayland ]]; then
    # Closed by the compositor, as by its close box; a double click brings it back.
    kwin_run close$RANDOM "
workspace.clientList().forEach(function (c) { if (c.caption === '$param_title') c.closeWindow(); });"
    wait_for 10 eval '! kwin_has "$param_title"' || fail "the parameter window did not close"
    # shellcheck disable=SC2086
    "$work/fake_input" move $point dclick || fail "the fake-input client failed"
    wait_for 10 kwin_has "$param_title" || fail "a double click did not bring the parameter window back"
    kwin_expect_above "after it was brought back by a double click"
    # shellcheck disable=SC2086
    "$work/fake_input" move $point click || fail "the fake-input client failed"
    wait_for 10 kwin_main_active || fault "a click did not make the main window active"
    kwin_expect_above "after one more click into the main window"

    # "Ende" asks "Wirklich beenden?" in a box above the main window; Escape answers No.
    # The button's place in the parameter window, as laid out (235 x 283 at 120 dpi,
    # "Ende" at 124, 164, 101 x 32), scaled to the window's width; a title bar on top.
    local x y w h ende
    order=$(kwin_stack)
    read -r x y w h < <(awk -F'\t' -v t="$param_title" '$1 == t { print $2, $3, $4, $5; exit }' <<<"$order")
    ende=$(awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" \
      'BEGIN { s = w / 235; printf "%d %d", x + 174.5 * s, y + (h - 283 * s) + 180 * s }')
    # shellcheck disable=SC2086
    "$work/fake_input" move $ende click || fail "the fake-input client failed"
    if wait_for 10 kwin_has "$confirm_title"; then
      order=$(kwin_stack)
      if (($(kwin_window "$confirm_title" 0 "$order") < $(kwin_window "$main_title" 0 "$order"))); then
        fault "the box \"Wirklich beenden?\" is below the main window in KWin's stacking order (bottom first: $(cut -f1 <<<"$order" | paste -sd, -))"
      fi
      "$work/fake_input" key 1 || fail "the fake-input client failed"
      wait_for 10 eval '! kwin_has "$confirm_title"' || fail "Escape did not close the box \"Wirklich beenden?\""
      kill -0 "$app_pid" 2>/dev/null || fail "the program ended although the box was answered No"
    else
      fault "a click on \"Ende\" at $ende showed no box \"Wirklich beenden?\""
    fi
    # The key below goes to the main window.
    "$work/fake_input" move $point click || fail "the fake-input client failed"
    wait_for 10 kwin_main_active || fault "a click did not make the main window active"
  fi

  # A typed key ends the program, which stores punkte.ini.
  "$work/fake_input" key 16 || fail "the fake-input client failed"
  end_program "a typed key"
}

start_bus

phase="KWin, wayland plugin"
start_kwin
start_program wayland WAYLAND_DISPLAY="$WAYLAND_DISPLAY"
kwin_session wayland
stop "$compositor_pid"
compositor_pid=

phase="KWin, Xwayland and the xcb plugin"
start_kwin --xwayland
{ read -r x_display; read -r x_authority; } <"$work/x11"
start_program xcb DISPLAY="$x_display" XAUTHORITY="$x_authority"
kwin_session xcb
stop "$compositor_pid"
compositor_pid=
unset WAYLAND_DISPLAY

# The compositor killed after a value was typed into "Reibung" and left with Tab (the
# field's place in the parameter window scaled as for "Ende" above): the program ends
# with status 1, and punkte.ini holds the value, written when the field was left.
phase="KWin killed, wayland plugin"
start_kwin
start_program wayland WAYLAND_DISPLAY="$WAYLAND_DISPLAY"
wait_for 20 kwin_both_shown || fail "the program showed not both windows within 20 s"
read -r x y w h < <(awk -F'\t' -v t="$param_title" '$1 == t { print $2, $3, $4, $5; exit }' <<<"$(kwin_stack)")
reibung=$(awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" \
  'BEGIN { s = w / 235; printf "%d %d", x + 183 * s, y + (h - 283 * s) + 96 * s }')
# End, ten times Backspace, 5, Tab (Linux input codes).
# shellcheck disable=SC2086
"$work/fake_input" move $reibung click key 107 $(printf 'key 14 %.0s' $(seq 10)) key 6 key 15 ||
  fail "the fake-input client failed"
wait_for 10 grep -q 'Reibung=5.000' "$ini" 2>/dev/null || fault "the value left with Tab did not reach punkte.ini"
# KWin itself, the child of timeout(1), which passes no SIGKILL on.
pkill -KILL -P "$compositor_pid" || fail "no KWin to kill"
wait "$compositor_pid" 2>/dev/null || true
compositor_pid=
wait_for 15 eval '! kill -0 "$app_pid" 2>/dev/null' || fail "the program did not end after its compositor was killed"
status=0
wait "$app_pid" || status=$?
app_pid=
[[ $status -eq 1 ]] || fault "the program ended with status $status, not 1, when its compositor was killed"
cmp -s <(printf '%b' '[Form2]\r\nKFaktor=10.0000\r\nrfaktor=10.0000\r\nReibung=5.000\r\nPoints=40\r\nGitter=0\r\nUnterdruk=0\r\n\r\n') "$ini" ||
  fault "punkte.ini does not hold the value typed before the compositor was killed"
unset WAYLAND_DISPLAY

# ---------------------------------------------------------------- Weston
phase="Weston, wayland plugin"
socket=wl-molekuele-weston-$RANDOM
timeout 300 weston --backend=headless-backend.so --use-pixman --debug --idle-time=0 \
  --width="$screen_w" --height="$screen_h" --socket="$socket" >"$work/compositor.log" 2>&1 &
compositor_pid=$!
wait_for 20 test -S "$XDG_RUNTIME_DIR/$socket" || fail "Weston did not start"
export WAYLAND_DISPLAY=$socket

# weston_views: the top-level windows in Weston's scene graph, top first, one a line:
# TITLE<TAB>X1<TAB>Y1<TAB>X2<TAB>Y2.
weston_views() {
  timeout 10 weston-debug scene-graph 2>/dev/null | awk '
    /top-level window / { match($0, /top-level window \047[^\047]*\047/); title = substr($0, RSTART + 18, RLENGTH - 19); next }
    title != "" && /position:/ { gsub(/[(),>-]/, " "); print title "\t" $2 "\t" $3 "\t" $4 "\t" $5; title = "" }'
}
weston_both_shown() {
  local views
  views=$(weston_views)
  grep -q "^$main_title	" <<<"$views" && grep -q "^$param_title	" <<<"$views"
}

start_program wayland WAYLAND_DISPLAY="$WAYLAND_DISPLAY"
wait_for 20 weston_both_shown || fail "the program showed not both windows within 20 s"
views=$(weston_views)
first=$(head -n1 <<<"$views" | cut -f1)
[[ $first == "$param_title" ]] ||
  fault "at start: the parameter window is not the top view in Weston's scene graph (top first: $(cut -f1 <<<"$views" | paste -sd, -))"
read -r x1 y1 x2 y2 < <(grep "^$main_title	" <<<"$views" | cut -f2-)
[[ "$((x2 - x1)) x $((y2 - y1))" == "$screen_w x $screen_h" ]] ||
  fault "the main window's frame is $((x2 - x1))x$((y2 - y1)), not the screen's ${screen_w}x${screen_h}"

# Weston draws no frames: Qt draws its own, and the parameter window's title must show
# whole in it, centred in the bar and clear of the frame's buttons (tests/e2e/title_bar.py
# reads it from Weston's own screenshot, which --debug allows). The window is widened for
# it once mapped, so a few screenshots are taken until one shows it whole.
title_whole() {
  local views x1 y1 x2 y2 shot
  views=$(weston_views)
  read -r x1 y1 x2 y2 < <(grep "^$param_title	" <<<"$views" | cut -f2-)
  [[ -n ${y2:-} ]] || return 1
  rm -rf "$work/shot" && mkdir "$work/shot"
  (cd "$work/shot" && timeout 10 weston-screenshooter) >/dev/null 2>&1 || return 1
  shot=$(find "$work/shot" -name '*.png' | head -n1)
  [[ -n $shot ]] || return 1
  title=$(python3 "$here/title_bar.py" "$shot" "$x1" "$y1" "$x2" "$y2") || return 1
  local left right width
  read -r left right width <<<"$title"
  [[ -n ${width:-} ]] || return 1
  # The frame writes the title up to 77 pixels left of the right edge: ink there is cut.
  ((right < width - 78)) && (((left + right + 1 - width) ** 2 <= 16))
}
title=
whole=false
for _ in 1 2 3 4 5 6; do
  title_whole && { whole=true; break; }
  sleep 0.5
done
$whole || fault "the parameter window's title is not whole in Qt's frame (its ink from column, to column, of the width: ${title:-none})"
kill -TERM "$app_pid" 2>/dev/null || true
end_program SIGTERM

# SIGTERM to the program and to Weston at once, as a logout does: the file is written
# whichever comes first (the end's store, or the store on the way out of a lost display).
phase="Weston, TERM to both at once"
start_program wayland WAYLAND_DISPLAY="$WAYLAND_DISPLAY"
wait_for 20 weston_both_shown || fail "the program showed not both windows within 20 s"
kill -TERM "$app_pid" "$compositor_pid" 2>/dev/null || true
wait_for 15 eval '! kill -0 "$app_pid" 2>/dev/null' || fail "the program did not end"
wait "$app_pid" 2>/dev/null || true
app_pid=
cmp -s <(printf '%b' '[Form2]\r\nKFaktor=10.0000\r\nrfaktor=10.0000\r\nReibung=0.000\r\nPoints=40\r\nGitter=0\r\nUnterdruk=0\r\n\r\n') "$ini" ||
  fault "no punkte.ini with the designed values after TERM to the program and Weston at once"

if ((errors > 0)); then
  show_logs
  exit 1
fi
echo "wayland: the parameter window stays above the main window on KWin (start, click, close and double click) and Weston (start), and under Xwayland; its title whole in Qt's own frame on Weston; the box of \"Ende\" above it too; the frame covers the screen; a key and SIGTERM end the program with punkte.ini; a value left with Tab survives KWin killed, and punkte.ini TERM to the program and Weston at once"
