#!/usr/bin/env bash
# Builds the browser build in build-web/ (Release): the game compiled to WebAssembly twice, as the
# page's game (index.html with fogstep-web.js and fogstep-web.wasm, fonts and assets inside) and
# as the headless program that node runs:
#   node --no-experimental-fetch build-web/fogstep.js --headless --scene Game --seed 1 ...
# Usage: scripts/web.sh [build]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh web
# Debian's em++ finds its JavaScript tools only through NODE_PATH (it is never asked for a port).
export NODE_PATH=/usr/share/nodejs
case "${1:-build}" in
  build) ;;
  *) echo "usage: scripts/web.sh [build]" >&2; exit 2 ;;
esac
emcmake_flags=(-DCMAKE_TOOLCHAIN_FILE=cmake/WebToolchain.cmake -DCMAKE_BUILD_TYPE=Release
               -DFOGSTEP_DESKTOP=OFF)
cmake -S . -B build-web "${emcmake_flags[@]}" >/dev/null
cmake --build build-web -j "${FOGSTEP_JOBS:-$(nproc)}" --target fogstep fogstep-web
