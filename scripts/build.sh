#!/usr/bin/env bash
# Configures and builds one of the project's build trees from its preset in CMakePresets.json:
# play (build/), test (build-test/), bench (build-bench/) or no-desktop (build-no-desktop/).
# Usage: scripts/build.sh play|test|bench|no-desktop
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-play}"
case "$preset" in
  play | test | bench | no-desktop) ;;
  *) echo "usage: scripts/build.sh play|test|bench|no-desktop" >&2; exit 2 ;;
esac
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
