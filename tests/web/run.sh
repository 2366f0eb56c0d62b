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
