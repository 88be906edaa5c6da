#!/usr/bin/env bash
# Builds the browser build in build-web/ (Release): the game compiled to WebAssembly twice, as the
# page's game (index.html with fogstep-web.js and fogstep-web.wasm, fonts and assets inside) and
# as the headless program that node runs:
#   node --no-experimental-fetch build-web/fogstep.js --headless --scene Game --seed 1 ...
# Usage: scripts/web.sh [build]
#        scripts/web.sh serve [PORT] [--bind ADDRESS]   (serves build-web/; default 127.0.0.1:8080)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = serve ]; then
  shift
  port=8080
  case "${1:-}" in [0-9]*) port="$1"; shift ;; esac
  [ -f build-web/index.html ] || { echo "web.sh: build-web/index.html is missing; run scripts/web.sh first" >&2; exit 1; }
  echo "Serving build-web/ (Ctrl-C stops):"
  exec python3 scripts/web-serve.py --port "$port" "$@" build-web
fi
scripts/install-deps.sh web
# Debian's em++ finds its JavaScript tools only through NODE_PATH (it is never asked for a port).
export NODE_PATH=/usr/share/nodejs
case "${1:-build}" in
  build) ;;
  *) echo "usage: scripts/web.sh [build] | serve [PORT] [--bind ADDRESS]" >&2; exit 2 ;;
esac
emcmake_flags=(-DCMAKE_TOOLCHAIN_FILE=cmake/WebToolchain.cmake -DCMAKE_BUILD_TYPE=Release
               -DFOGSTEP_DESKTOP=OFF)
cmake -S . -B build-web "${emcmake_flags[@]}" >/dev/null
cmake --build build-web -j "${FOGSTEP_JOBS:-$(nproc)}" --target fogstep fogstep-web fogstep-web-offline
