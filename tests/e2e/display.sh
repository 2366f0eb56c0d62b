# Sourced by the end-to-end scripts: a private Xvfb and the program's process, ended
# on the way out. The script sets $work and defines fail before start_display.

xvfb_pid=
app_pid=

# Ends the script with a clear word when one of the tools it names is not installed:
#   require_tools WHO TOOL...
require_tools() {
  local who=$1 tool
  shift
  for tool; do
    command -v "$tool" >/dev/null || { echo "$who: $tool is missing (scripts/deps.sh installs it)" >&2; exit 1; }
  done
}

# Ends the program and the display where they still run.
stop_processes() {
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}

# Starts Xvfb on a free display it picks itself (it writes the number to the file) and
# points DISPLAY at it. -noreset: by default the server resets when its last client
# leaves, and a program started during the reset cannot connect.
start_display() {
  # A display started before wrote the file; its number must not be taken for the new one's.
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
    sleep 0.1
  done
  [[ -s $work/display ]] || fail "Xvfb gave no display"
  export DISPLAY=":$(head -n1 "$work/display")"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

# Waits (15 s at most) for a visible window of that exact name and prints its id; fails
# at once when the program ($app_pid) has ended.
find_window() {
  local name=$1 id=
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -n1 || true)
    [[ -n $id ]] && { echo "$id"; return 0; }
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
