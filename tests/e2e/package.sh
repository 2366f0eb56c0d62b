#!/usr/bin/env bash
# End to end: the Debian package, installed on this machine and run from /usr/bin.
#   package.sh BUILD_DIR
# Makes the package with cpack, checks its dependencies, installs it with apt, starts
# /usr/bin/molekuele under a private Xvfb as an unprivileged user with a home of its
# own, ends it with a typed key and looks for punkte.ini where an installed program
# keeps it: $XDG_CONFIG_HOME/molekuele/punkte.ini, since /usr/bin is not the user's to
# write. Before installing, Debian's package checker (lintian) must find no error and no
# warning in it; installed, the AppStream metadata and the desktop entry must validate.
# The package is removed again whatever happens. Needs root; exits 77 (skipped) without
# it. Every wait has a time limit.
set -euo pipefail

build=${1:?usage: package.sh BUILD_DIR}
if [[ $(id -u) -ne 0 ]]; then
  echo "package: needs root to install the package; skipped" >&2
  exit 77
fi
bash "$(dirname "${BASH_SOURCE[0]}")/../../scripts/deps.sh" package
source "$(dirname "${BASH_SOURCE[0]}")/display.sh"
require_tools package cpack apt-get dpkg dpkg-deb Xvfb xdotool setpriv timeout desktop-file-validate lintian appstreamcli
if dpkg-query -W -f='${Status}' molekuele 2>/dev/null | grep -q 'ok installed'; then
  echo "package: molekuele is already installed on this machine; remove it first (apt-get remove molekuele)" >&2
  exit 1
fi

nobody=65534
work=$(mktemp -d)
home=$(mktemp -d)
installed=
cleanup() {
  stop_processes
  if [[ -n $installed ]]; then
    apt-get -o DPkg::Lock::Timeout=600 remove -y -qq molekuele >"$work/remove.log" 2>&1 ||
      { echo "package: removing the package failed" >&2; cat "$work/remove.log" >&2; }
  fi
  rm -rf "$work" "$home"
}
trap cleanup EXIT

fail() {
  echo "package: $*" >&2
  [[ -f $work/app.log ]] && sed 's/^/  program: /' "$work/app.log" >&2
  exit 1
}

# The package, made into a folder of our own so that the build tree stays as it was.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pack" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(find "$work/pack" -maxdepth 1 -name 'molekuele_*.deb' | head -n1)
[[ -n $deb ]] || fail "cpack made no molekuele_*.deb"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  [[ ,$depends, == *", $lib "* || ,$depends, == *",$lib "* || ,$depends, == *", $lib,"* ]] ||
    fail "the package does not depend on $lib: Depends: $depends"
done

# Debian's checker, on the package as built: nothing at error or warning level (overrides,
# each with its reason, live in the package).
lintian --fail-on error,warning --display-level '>=warning' "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian reports errors or warnings on $(basename "$deb")"; }

installed=1
apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "$deb" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "apt-get could not install the package"; }
for file in /usr/bin/molekuele /usr/bin/molekuele-sim /usr/bin/molekuele-gallery; do
  [[ -x $file ]] || fail "$file is not installed"
done
desktop=/usr/share/applications/molekuele.desktop
[[ -f $desktop ]] || fail "$desktop is not installed"
desktop-file-validate "$desktop" || fail "$desktop is not valid"
[[ -f /usr/share/icons/hicolor/48x48/apps/molekuele.png ]] || fail "no 48x48 icon"
[[ -f /usr/share/molekuele/pt100.dat ]] || fail "no sample table for the gallery"
for page in molekuele molekuele-sim molekuele-gallery; do
  [[ -f /usr/share/man/man1/$page.1.gz ]] || fail "no manual page for $page"
done
for doc in copyright changelog.gz; do
  [[ -f /usr/share/doc/molekuele/$doc ]] || fail "no /usr/share/doc/molekuele/$doc"
done
metainfo=/usr/share/metainfo/io.github.molekuele.molekuele.metainfo.xml
[[ -f $metainfo ]] || fail "no AppStream metadata at $metainfo"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "$metainfo is not valid AppStream metadata"; }
[[ $(sed -n 's/^Exec=//p' "$desktop") == molekuele ]] || fail "the desktop entry does not start molekuele"
title=$(sed -n 's/^Name=//p' "$desktop")
/usr/bin/molekuele-sim --points 100 --ticks 2 >/dev/null || fail "the installed runner does not run"

# The user's own home; the configuration folder is not the default one, so that the
# program must honour XDG_CONFIG_HOME. A UTF-8 locale as on a desktop: in the C locale
# Qt labels the UTF-8 title as Latin-1 in WM_NAME, where xdotool looks for it.
chown "$nobody:$nobody" "$home"
chmod 700 "$home"
config=$home/config
ini=$config/molekuele/punkte.ini

start_display

setpriv --reuid=$nobody --regid=$nobody --clear-groups \
  env -i HOME="$home" XDG_CONFIG_HOME="$config" XDG_RUNTIME_DIR="$home" DISPLAY="$DISPLAY" PATH=/usr/bin:/bin LANG=C.UTF-8 \
  timeout 60 /usr/bin/molekuele >"$work/app.log" 2>&1 &
app_pid=$!

main=$(find_window "$title") ||
  fail "no window titled '$title' (the desktop entry's name) within 15 s, or the program ended before"
param=$(find_window Parameter) || fail "no parameter window"
sleep 0.5
kill -0 "$app_pid" 2>/dev/null || fail "the program ended on its own"

# A typed key closes the main window; the program then stores punkte.ini and ends.
xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
closed=
for _ in $(seq 10); do
  xdotool key --clearmodifiers q
  for _ in $(seq 20); do
    xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 || { closed=1; break; }
    kill -0 "$app_pid" 2>/dev/null || { closed=1; break; }
    sleep 0.1
  done
  [[ -n $closed ]] && break
  xdotool windowfocus "$main" 2>/dev/null || true
done
[[ -n $closed ]] || fail "a typed key did not close the main window"
for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then
  windows=$(xdotool search --onlyvisible --name '.' 2>/dev/null | while read -r w; do xdotool getwindowname "$w"; done | paste -sd, -)
  fail "the program did not end after its main window closed (windows still shown: $windows)"
fi
status=0
wait "$app_pid" || status=$?
app_pid=
[[ $status -eq 0 ]] || fail "the program ended with status $status"

[[ ! -e /usr/bin/punkte.ini ]] || fail "the program wrote /usr/bin/punkte.ini"
[[ -f $ini ]] || fail "no punkte.ini at \$XDG_CONFIG_HOME/molekuele/punkte.ini after the end; the home holds: $(cd "$home" && find . -mindepth 1 | paste -sd' ' -)"
want='[Form2]\r\nKFaktor=10.0000\r\nrfaktor=10.0000\r\nReibung=0.000\r\nPoints=40\r\nGitter=0\r\nUnterdruk=0\r\n\r\n'
cmp -s <(printf '%b' "$want") "$ini" || { od -c "$ini" >&2; fail "punkte.ini does not hold the designed values"; }
[[ $(stat -c %u "$ini") -eq $nobody ]] || fail "punkte.ini does not belong to the user who ran the program"
echo "package: installed, started from /usr/bin as an unprivileged user, ended by a key, punkte.ini in \$XDG_CONFIG_HOME/molekuele; removed again"
