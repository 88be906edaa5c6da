#!/usr/bin/env bash
# Configures and builds one of the project's build trees.
# Usage: scripts/build.sh play|test|bench
set -euo pipefail
cd "$(dirname "$0")/.."
kind="${1:-play}"
jobs="$(nproc)"
case "$kind" in
  play) cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null ;;
  test) cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DFOGSTEP_TESTS=ON -DFOGSTEP_WERROR=ON \
          -DFOGSTEP_SANITIZE=ON >/dev/null ;;
  bench) cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DFOGSTEP_BENCH=ON >/dev/null ;;
  *) echo "usage: scripts/build.sh play|test|bench" >&2; exit 2 ;;
esac
dir="build"; [ "$kind" = test ] && dir="build-test"; [ "$kind" = bench ] && dir="build-bench"
cmake --build "$dir" -j "$jobs"
