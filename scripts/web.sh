#!/usr/bin/env bash
# Builds the browser page into build/web/ (a folder of static files any web server can
# serve), with Debian's emscripten, installing what it needs through scripts/deps.sh.
# Its icons come from the program's icon maker (packaging/MakeIcon.cpp), built in the
# Release tree.
#   scripts/web.sh               builds the page
#   scripts/web.sh serve [PORT]  builds it and serves it on http://127.0.0.1:PORT/ (8000),
#                                isolated across origins (the headers that give the
#                                page its threads)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh web

# emscripten's optimiser runs on Node and needs Node's acorn, which Debian keeps in
# /usr/share/nodejs.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

out=$PWD/build/web
# web/CMakePresets.json: build/web-obj, the page into build/web.
cmake -S web --preset web >/dev/null
cmake --build build/web-obj

[[ -f build/release/build.ninja ]] || cmake --preset release >/dev/null
cmake --build build/release --target molekuele-icon >/dev/null
build/release/molekuele-icon "$out/icons" 192 512
echo "The page is in $out" >&2

if [[ ${1:-} == serve ]]; then
  port=${2:-8000}
  echo "Serving it on http://127.0.0.1:$port/ (Ctrl+C ends)" >&2
  exec python3 - "$out" "$port" <<'PY'
import functools, http.server, sys

class Page(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
                      '.js': 'text/javascript'}

    def end_headers(self):
        self.send_header('Cross-Origin-Opener-Policy', 'same-origin')
        self.send_header('Cross-Origin-Embedder-Policy', 'require-corp')
        super().end_headers()

http.server.ThreadingHTTPServer(('127.0.0.1', int(sys.argv[2])),
                                functools.partial(Page, directory=sys.argv[1])).serve_forever()
PY
fi
