#!/usr/bin/env bash
# Prints the measurement table of the windowed game: for Low, Medium and High at 540x960 and
# 1280x720, the bench of the seeded game scene with the built-in player (CPU-ms a frame, median
# and 95th percentile fps, each stage's median and 95th percentile, triangles and fragments, the
# game's frame over the clear-only and flat references, the load), then the same in headless
# Chromium for the browser build. Builds nothing: give it an optimised build.
# Usage: scripts/frame-table.sh [PROGRAM] [--page-dir DIR] [--seconds S] [--browser-seconds S]
#                               [--no-browser] [--stage-finish]
#   (defaults: build/fogstep, build-web, 10 s a run; about 4 minutes in all)
set -euo pipefail
cd "$(dirname "$0")/.."
command -v xvfb-run >/dev/null || { echo "frame-table: xvfb-run is not installed" >&2; exit 1; }
exec xvfb-run -a -s '-screen 0 1280x1024x24' python3 scripts/frame_table.py "$@"
