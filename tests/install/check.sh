#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and checks what a desktop needs there:
#   check.sh BUILD_DIR
# the two programs, a valid desktop entry named as the main window is titled that starts
# an installed program and names an installed icon, valid AppStream metadata that launches
# that entry, the icon in the hicolor theme at 48x48, 256x256 and as SVG, the program's
# manual page, the runner's with every option its --help lists, and the copyright file.
set -euo pipefail

build=${1:?usage: check.sh BUILD_DIR}
for tool in desktop-file-validate appstreamcli; do
  command -v $tool >/dev/null || { echo "install: $tool is missing (scripts/deps.sh installs it)" >&2; exit 1; }
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
errors=0
fail() { echo "install: $*" >&2; errors=$((errors + 1)); }

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log" >&2; rm -f "$prefix.log"; exit 1; }
rm -f "$prefix.log"

for program in molekuele molekuele-sim molekuele-gallery; do
  [[ -x $prefix/bin/$program ]] || fail "bin/$program is missing or not executable"
done
[[ -f $prefix/share/molekuele/pt100.dat ]] || fail "share/molekuele/pt100.dat, the gallery's sample table, is missing"

desktop=$prefix/share/applications/molekuele.desktop
if [[ -f $desktop ]]; then
  desktop-file-validate "$desktop" || fail "molekuele.desktop is not valid"
  value() { sed -n "s/^$1=//p" "$desktop"; }
  [[ $(value Name) == 'Moleküle von Dr. Kelmor' ]] || fail "the entry's Name is '$(value Name)', not the window's title"
  exec_program=$(value Exec)
  [[ -x $prefix/bin/${exec_program%% *} ]] || fail "Exec=$exec_program names no installed program"
  [[ -f $prefix/share/icons/hicolor/48x48/apps/$(value Icon).png ]] || fail "Icon=$(value Icon) names no installed icon"
else
  fail "share/applications/molekuele.desktop is missing"
fi

metainfo=$prefix/share/metainfo/io.github.molekuele.molekuele.metainfo.xml
if [[ -f $metainfo ]]; then
  appstreamcli validate --no-net "$metainfo" >"$prefix/appstream.log" 2>&1 ||
    { cat "$prefix/appstream.log" >&2; fail "the AppStream metadata is not valid"; }
  grep -q '<launchable type="desktop-id">molekuele.desktop</launchable>' "$metainfo" ||
    fail "the AppStream metadata does not launch molekuele.desktop"
  grep -q "<name xml:lang=\"de\">Moleküle von Dr. Kelmor</name>" "$metainfo" ||
    fail "the AppStream metadata has not the window's title as its German name"
else
  fail "share/metainfo/io.github.molekuele.molekuele.metainfo.xml is missing"
fi
[[ -f $prefix/share/doc/molekuele/copyright ]] || fail "share/doc/molekuele/copyright is missing"
for page in molekuele molekuele-gallery; do
  [[ -f $prefix/share/man/man1/$page.1.gz ]] || fail "share/man/man1/$page.1.gz is missing"
done

# A PNG's width and height stand as 32-bit big-endian numbers at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }
for size in 48 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/molekuele.png
  if [[ -f $icon ]]; then
    [[ $(head -c8 "$icon" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "$icon is no PNG"
    [[ $(png_size "$icon") == "${size}x${size}" ]] || fail "$icon is $(png_size "$icon"), not ${size}x${size}"
  else
    fail "the ${size}x${size} icon is missing"
  fi
done
svg=$prefix/share/icons/hicolor/scalable/apps/molekuele.svg
if [[ -f $svg ]]; then
  grep -q '<svg .*viewBox=' "$svg" && grep -q '</svg>' "$svg" && grep -q '<rect ' "$svg" || fail "$svg draws nothing"
else
  fail "the scalable icon is missing"
fi

manual=$prefix/share/man/man1/molekuele-sim.1.gz
if [[ -f $manual ]]; then
  text=$(gzip -dc "$manual" | sed 's/\\-/-/g')
  [[ $text == *'.TH MOLEKUELE-SIM 1'* ]] || fail "the manual page has no title line"
  options=$("$prefix/bin/molekuele-sim" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
  [[ -n $options ]] || fail "molekuele-sim --help lists no options"
  for option in $options; do
    grep -q -- "$option\b" <<<"$text" || fail "the manual page does not describe $option"
  done
else
  fail "share/man/man1/molekuele-sim.1.gz is missing"
fi

"$prefix/bin/molekuele-sim" --points 100 --ticks 2 >/dev/null || fail "the installed runner does not run"

[[ $errors -eq 0 ]] || exit 1
echo "install: programs, desktop entry, icons and manual page in place under a temporary prefix"
