#!/usr/bin/env bash
# The project's layout: clang-format (.clang-format) on the C++ sources, and what
# .editorconfig asks of every text file that can be checked without an editor: a final
# line break, no blank at a line's end, no tab for indentation in C++.
#   scripts/format.sh          lays the C++ out in place
#   scripts/format.sh --check  changes nothing; fails naming every file out of line
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "format.sh: clang-format is missing (scripts/deps.sh installs it)" >&2; exit 1; }

# New files too, before they are added: git's untracked files that it does not ignore.
mapfile -t sources < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' '*.c')
if [[ ${1:-} != --check ]]; then
  clang-format -i "${sources[@]}"
  exit 0
fi

bad=0
for f in "${sources[@]}"; do
  if ! clang-format --dry-run -Werror "$f" >/dev/null 2>&1; then
    echo "format.sh: $f is not laid out as .clang-format says (scripts/format.sh fixes it)" >&2
    bad=1
  fi
done
mapfile -t texts < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' '*.c' '*.js' '*.mjs' '*.sh' '*.cmake' '*CMakeLists.txt' '*.py' \
  '*.html' '*.css' '*.dfm' '*.in' '*.1' '.clang-format' '.editorconfig')
for f in "${texts[@]}"; do
  [[ -s $f ]] || continue
  if [[ $(tail -c1 "$f" | od -An -tx1 | tr -d ' ') != 0a ]]; then
    echo "format.sh: $f does not end with a line break" >&2
    bad=1
  fi
  if grep -qn '[[:blank:]]$' "$f"; then
    echo "format.sh: $f has blanks at a line's end: $(grep -n '[[:blank:]]$' "$f" | cut -d: -f1 | head -3 | paste -sd, -)" >&2
    bad=1
  fi
done
exit $bad
