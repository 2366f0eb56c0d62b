#!/bin/sh
# Runs the runner once in a fresh folder and checks what it did: its exit status always,
# and whatever else the options ask for.
#
#   expect.sh WORKDIR PROGRAM [CHECKS...] -- ARGUMENTS...
#
#   --status N        the exit status (required)
#   --error RE        standard error is one line and matches the extended regex RE
#   --quiet           standard error is empty
#   --says RE         standard output matches RE (newlines match ".", as in CMake)
#   --stdout FILE     standard output goes to FILE instead (/dev/full: a full disk)
#   --fsize BLOCKS    no file grows beyond BLOCKS blocks (ulimit -f), so writes fail as
#                     on a full disk, with EFBIG
#   --keeps FILE      FILE exists before the run and still holds its old line after
#   --touch FILE      FILE exists, empty, before the run (may be given more than once)
#   --before "ARGS"   runs the runner with ARGS first (word-split), which must succeed
#   --lists DIR "NAMES"  afterwards DIR holds exactly NAMES (sorted, space-separated)
#   --empty DIR       afterwards DIR holds nothing
#   --same A B        afterwards files A and B are equal byte for byte
#   --tty             standard output and error are a terminal (script(1)); --says then
#                     sees both
# A runner argument spelled <empty> is passed as an empty one (CMake drops those).
set -u
work=$1 program=$2
shift 2
status= error= quiet= says= stdout= fsize= keeps= before= tty= touch=
lists= same=
while [ $# -gt 0 ]; do
  case $1 in
    --status) status=$2; shift 2 ;;
    --error) error=$2; shift 2 ;;
    --quiet) quiet=1; shift ;;
    --says) says=$2; shift 2 ;;
    --stdout) stdout=$2; shift 2 ;;
    --fsize) fsize=$2; shift 2 ;;
    --keeps) keeps=$2; shift 2 ;;
    --touch) touch="$touch$2
"; shift 2 ;;
    --before) before=$2; shift 2 ;;
    --lists) lists="$lists$2|$3
"; shift 3 ;;
    --empty) lists="$lists$2|
"; shift 2 ;;
    --same) same="$same$2|$3
"; shift 3 ;;
    --tty) tty=1; shift ;;
    --) shift; break ;;
    *) echo "expect.sh: unknown check $1" >&2; exit 2 ;;
  esac
done
[ -n "$status" ] || { echo "expect.sh: --status is required" >&2; exit 2; }
for a; do
  shift
  [ "$a" = "<empty>" ] && a=
  set -- "$@" "$a"
done
if [ -n "$tty" ] && ! command -v script >/dev/null; then
  echo "script(1) is missing" >&2
  exit 77
fi

fail() { echo "FAIL: $*" >&2; failed=1; }
failed=0

rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 2
# Qt's offscreen platform wants a private runtime folder, or it says so on stderr.
mkdir -m 700 runtime-dir && XDG_RUNTIME_DIR=$PWD/runtime-dir && export XDG_RUNTIME_DIR
QT_QPA_PLATFORM=offscreen && export QT_QPA_PLATFORM

if [ -n "$before" ]; then
  # shellcheck disable=SC2086 # the arguments are meant to be split
  "$program" $before >before.out 2>&1 || { cat before.out >&2; echo "FAIL: --before $before" >&2; exit 1; }
  rm -f before.out
fi
[ -z "$keeps" ] || echo "older content" >"$keeps"
printf %s "$touch" | while IFS= read -r name; do : >"$name"; done

# Standard error goes through a pipe, which a file-size limit does not touch.
{
  if [ -n "$tty" ]; then
    line=
    for a in "$program" "$@"; do
      line="$line '$(printf %s "$a" | sed "s/'/'\\\\''/g")'"
    done
    script -qec "$line" /dev/null | tr -d '\r' >out.txt
    echo $? >status.txt
  else
    (
      [ -z "$fsize" ] || { trap '' XFSZ; ulimit -f "$fsize"; }
      exec "$program" "$@" >"${stdout:-out.txt}"
    )
    echo $? >status.txt
  fi
} 2>&1 | cat >err.txt
got=$(cat status.txt)
[ -e out.txt ] || : >out.txt
rm -rf status.txt runtime-dir
mv out.txt ../"$(basename "$work").out" && mv err.txt ../"$(basename "$work").err"
out=../"$(basename "$work").out" err=../"$(basename "$work").err"

[ "$got" = "$status" ] || fail "exit status $got, expected $status"
if [ -n "$error" ]; then
  [ "$(wc -l <"$err")" -eq 1 ] || fail "standard error is not one line"
  grep -qE -e "$error" "$err" || fail "standard error does not match: $error"
fi
[ -z "$quiet" ] || [ ! -s "$err" ] || fail "standard error is not empty"
[ -z "$says" ] || grep -zqE -e "$says" "$out" || fail "standard output does not match: $says"
[ -z "$keeps" ] || [ "$(cat "$keeps" 2>/dev/null)" = "older content" ] || fail "$keeps lost its content"
printf %s "$lists" | while IFS='|' read -r dir names; do
  [ -n "$dir" ] || continue
  have=$(LC_ALL=C ls -A "$dir" 2>/dev/null | tr '\n' ' ' | sed 's/ $//')
  [ "$have" = "$names" ] || { echo "FAIL: $dir holds '$have', expected '$names'" >&2; exit 1; }
done || failed=1
printf %s "$same" | while IFS='|' read -r a b; do
  [ -n "$a" ] || continue
  cmp "$a" "$b" >&2 || { echo "FAIL: $a and $b differ" >&2; exit 1; }
done || failed=1

if [ "$failed" -ne 0 ]; then
  echo "--- the runner's standard output:" >&2; head -c 2000 "$out" >&2
  echo "--- its standard error:" >&2; cat "$err" >&2
fi
exit "$failed"
