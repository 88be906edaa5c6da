#!/usr/bin/env bash
# Builds and runs the benchmarks (optimised, no sanitizers). Extra arguments go to Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
scripts/build.sh bench
exec build-bench/fogstep_bench "$@"
