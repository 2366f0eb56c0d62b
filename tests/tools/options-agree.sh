#!/bin/sh
# options-agree.sh RUNNER MANPAGE MANUAL: the runner's options as --help lists them (its
# option table), as its manual page lists them (synopsis and OPTIONS) and as the synopsis
# of its manual, docs/RUNNER.md, lists them are the same set (--help itself aside); the
# synopses of --help and the manual agree on each option's value too.
set -u
runner=$1
manpage=$2
readme=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0

"$runner" --help >"$dir/help" || { echo "FAIL: $runner --help: status $?" >&2; exit 1; }

# --help: the synopsis items "[--name VALUE]" and the names of the option lines.
sed -n '/^usage:/,/^$/p' "$dir/help" | grep -o '\[--[a-z-]*[^]]*\]' | sort >"$dir/help-synopsis"
grep -o '^  --[a-z-]*' "$dir/help" | sed 's/^  //' | grep -vx -- '--help' | sort -u >"$dir/help-names"
sed 's/^\[\(--[a-z-]*\).*/\1/' "$dir/help-synopsis" | sort -u >"$dir/help-synopsis-names"

# The manual page: ".RB [ \-\-name" in the synopsis, ".TP" then ".B[IR] \-\-name" under OPTIONS.
sed 's/\\-/-/g' "$manpage" >"$dir/man"
grep -o '^\.RB \[ --[a-z-]*' "$dir/man" | sed 's/^\.RB \[ //' | sort -u >"$dir/man-synopsis-names"
awk '/^\.TP/ { getline; if (match($0, /^\.B[IR]? --[a-z-]+/)) print substr($0, RSTART, RLENGTH) }' "$dir/man" |
    sed 's/^\.B[IR]* //' | grep -vx -- '--help' | sort -u >"$dir/man-names"

# The manual: the code block that starts with "molekuele-sim [".
awk '/^molekuele-sim \[/ { on = 1 } on && /^```/ { exit } on' "$readme" | grep -o '\[--[a-z-]*[^]]*\]' | sort \
    >"$dir/readme-synopsis"

same() {  # same LABEL FILE-A FILE-B
    if ! cmp -s "$2" "$3"; then
        echo "FAIL: $1 differ:" >&2
        diff "$2" "$3" >&2
        fail=1
    fi
}
[ -s "$dir/help-names" ] || { echo "FAIL: --help lists no options" >&2; exit 1; }
same "the option lines of --help and its synopsis" "$dir/help-names" "$dir/help-synopsis-names"
same "--help and the manual page's synopsis" "$dir/help-names" "$dir/man-synopsis-names"
same "--help and the manual page's OPTIONS" "$dir/help-names" "$dir/man-names"
same "the synopses of --help and docs/RUNNER.md" "$dir/help-synopsis" "$dir/readme-synopsis"
[ $fail -eq 0 ] && echo "ok: $(tr '\n' ' ' <"$dir/help-names")"
exit $fail
