#!/usr/bin/env bash
# Builds the browser page into build/web/ (a folder of static files any web server can
# serve), with Debian's emscripten, installing what it needs through scripts/deps.sh.
#   scripts/web.sh               builds the page
#   scripts/web.sh serve [PORT]  builds it and serves it on http://127.0.0.1:PORT/ (8000)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh web

# emscripten's optimiser runs on Node and needs Node's acorn, which Debian keeps in
# /usr/share/nodejs.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

out=$PWD/build/web
emcmake cmake -S web -B build/web-obj -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DMOLEKUELE_WEB_OUT="$out" >/dev/null
cmake --build build/web-obj
echo "The page is in $out" >&2

if [[ ${1:-} == serve ]]; then
  port=${2:-8000}
  echo "Serving it on http://127.0.0.1:$port/ (Ctrl+C ends)" >&2
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out"
fi
