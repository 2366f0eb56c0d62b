#!/bin/sh
# runner-simd.sh RUNNER: checks molekuele-sim's --simd option.
set -u
runner=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The list: one name a line, best first, the scalar code last; status 0.
"$runner" --simd list >"$dir/list" || fail "--simd list: status $?"
[ -s "$dir/list" ] || fail "--simd list printed nothing"
case $(tail -n 1 "$dir/list") in SCALAR|EMU128) ;; *) fail "--simd list does not end in the scalar code" ;; esac
cat "$dir/list"

# Every listed target gives the plain step's particles, and --time names it.
"$runner" --points 3000 --ticks 5 --threads 2 --reference --dump "$dir/plain" || fail "--reference"
while read -r name; do
  "$runner" --simd "$name" --points 3000 --ticks 5 --threads 2 --time --dump "$dir/fast" 2>"$dir/err" ||
    fail "--simd $name: status $?"
  cmp -s "$dir/plain" "$dir/fast" || fail "--simd $name: the dump differs from the plain step's"
  grep -qx "target $name" "$dir/err" || fail "--simd $name --time does not name the target: $(cat "$dir/err")"
done <"$dir/list"
lower=$(head -n 1 "$dir/list" | tr 'A-Z' 'a-z')
"$runner" --simd "$lower" --ticks 1 >/dev/null || fail "--simd $lower: a name in lower case is refused"

# Names that are no target of this processor: one line on stderr, nothing on stdout, status 2.
for bad in nosuch "" AVX; do
  "$runner" --simd "$bad" --ticks 1 >"$dir/out" 2>"$dir/err"
  status=$?
  [ $status -eq 2 ] || fail "--simd '$bad': status $status, not 2"
  [ ! -s "$dir/out" ] || fail "--simd '$bad' wrote to stdout"
  [ "$(wc -l <"$dir/err")" -eq 1 ] || fail "--simd '$bad': not one line: $(cat "$dir/err")"
  grep -q "^molekuele-sim: --simd: " "$dir/err" || fail "--simd '$bad': $(cat "$dir/err")"
done
"$runner" --simd >/dev/null 2>&1
[ $? -eq 2 ] || fail "--simd without a value: status not 2"
echo "ok"
