#!/usr/bin/env bash
# Plays the browser build (build-web/, from scripts/web.sh) in headless Chromium and checks what a
# player sees, step by step (scripts/browser-test.py says which). It serves the page on a free
# 127.0.0.1 port and starts its own browser; whatever the way it ends, both are ended by their
# process ids.
# Usage: scripts/browser-test.sh [NATIVE_PROGRAM] [--shot FILE] [--frames N]
#   (default build/fogstep; the seeded autoplay run is compared with its report)
set -euo pipefail
cd "$(dirname "$0")/.."
native="${1:-build/fogstep}"
shift || true
for needed in "$native" build-web/index.html build-web/fogstep-web.wasm /usr/bin/chromium; do
  [ -e "$needed" ] || {
    echo "browser-test: $needed is missing (scripts/build.sh, scripts/web.sh, scripts/install-deps.sh test)" >&2
    exit 1
  }
done

pids="$(mktemp)"
# Each pid leads a process group of its own: the server, or the browser with its helpers.
end_started() {
  while read -r pid; do
    kill -0 "$pid" 2>/dev/null && kill -- "-$pid" 2>/dev/null || true
  done <"$pids"
  rm -f "$pids"
}
trap end_started EXIT
FOGSTEP_BROWSER_TEST_PIDS="$pids" timeout --signal TERM --kill-after 15 900 \
  python3 scripts/browser-test.py "$native" "$@"
