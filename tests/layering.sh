#!/usr/bin/env bash
# layering.sh ROOT: every #include "folder/..." of a source folder names a folder its row
# in docs/ARCHITECTURE.md's table of layers lists under "Uses" (or the folder itself).
# The table is the one statement of the layers; this keeps it true.
set -euo pipefail
root=${1:?usage: layering.sh ROOT}
cd "$root"
doc=docs/ARCHITECTURE.md
fail=0
checked=0
# The rows: | `folder` | what it holds | `uses`, `uses` |
while IFS=$'\t' read -r folder uses; do
  [[ -d $folder ]] || continue
  [[ $uses == any ]] && continue
  mapfile -t sources < <(find "$folder" -name '*.cpp' -o -name '*.h' -o -name '*.c' | grep -v /node_modules/)
  ((${#sources[@]} > 0)) || continue
  checked=$((checked + 1))
  while IFS=: read -r file line used; do
    [[ $used == "$folder" ]] && continue
    [[ " $uses " == *" $used "* ]] && continue
    echo "layering: $file:$line includes from $used, which the row of $folder in $doc does not list" >&2
    fail=1
  done < <(grep -HnoE '^#include "[a-z_]+(/[a-z_]+)?/' "${sources[@]}" | sed -E 's|#include "||; s|/$||' |
    awk -F: '{ n = split($3, p, "/"); d = p[1]; if (d == "platform") d = p[1] "/" p[2]; print $1 ":" $2 ":" d }')
done < <(awk -F'|' '/^## Layers/ { on = 1 } on && /^## / && !/Layers/ { exit }
  on && NF >= 5 && $2 ~ /`/ { f = $2; u = $4; gsub(/[` ]/, "", f); gsub(/`/, "", u); gsub(/,/, " ", u);
    gsub(/^ +| +$/, "", u); gsub(/ +/, " ", u); print f "\t" u }' "$doc")
((checked >= 10)) || { echo "layering: only $checked folders found in the table of $doc" >&2; exit 1; }
((fail == 0)) && echo "layering: the includes of $checked folders keep to their rows"
exit $fail
