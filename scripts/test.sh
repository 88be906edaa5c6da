#!/usr/bin/env bash
# Installs what is missing, builds the test tree (sanitizers, warnings as errors) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
scripts/build.sh test
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-test --output-on-failure -j "$(nproc)" --timeout 600
# The browser build's module, so that a C++ library feature its toolchain lacks fails here, its
# seeded run against the native program's, and the page played in headless Chromium.
scripts/web.sh
scripts/web-check.sh build-test/fogstep
scripts/browser-test.sh build-test/fogstep
