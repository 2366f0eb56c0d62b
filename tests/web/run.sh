#!/usr/bin/env bash
# The browser page in headless Chromium, held to the headless runner (a step of
# scripts/test.sh). Builds the page (scripts/web.sh) and takes the Release runner.
#   tests/web/run.sh           the tests
#   tests/web/run.sh --speed   ms per tick and the page's frame rate at 2 000, 20 000 and
#                              200 000 points instead
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/web.sh
runner=build/release/tools/molekuele-sim
[[ -x $runner ]] || { echo "tests/web/run.sh: no $runner (scripts/build.sh builds it)" >&2; exit 1; }

if [[ ${1:-} != --speed ]]; then
  # The page's number rules (emscripten's C library and the stand-ins of web/Compat.h)
  # against the desktop's (glibc, libstdc++): one program, both builds, the same bytes.
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  cmake --build build/web-obj --target molekuele-number-rules >/dev/null
  mkdir -p build/web-test
  g++ -std=c++20 -O2 -ffp-contract=off -I. -o build/web-test/number-rules tests/web/NumberRules.cpp \
    platform/core/*.cpp
  if cmp <(build/web-test/number-rules) \
         <(node --no-experimental-fetch build/web-obj/molekuele-number-rules.js); then
    echo "ok   the number rules read and write as the desktop's"
  else
    echo "FAIL the number rules differ from the desktop's" >&2
    exit 1
  fi
fi

# puppeteer-core and pngjs from the npm registry as locked here, in build/web-test; the
# browser is Debian's chromium, never a downloaded one.
modules=build/web-test
if [[ ! -d $modules/node_modules ]] || ! cmp -s tests/web/package-lock.json $modules/package-lock.json; then
  rm -rf "$modules"
  mkdir -p "$modules"
  cp tests/web/package.json tests/web/package-lock.json "$modules/"
  (cd "$modules" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
cp tests/web/page-test.mjs "$modules/"
node "$modules/page-test.mjs" build/web "$runner" "$@"
