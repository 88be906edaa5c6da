#!/usr/bin/env bash
# Installs the Debian packages Fogstep needs, skipping those already present.
# Usage: scripts/install-deps.sh [play|test|web]
set -euo pipefail

common=(build-essential cmake pkg-config libglm-dev libstb-dev libsqlite3-dev
        nlohmann-json3-dev fonts-dejavu-core)
desktop=(libsdl2-dev libgl-dev libepoxy-dev)
testing=(libgtest-dev libbenchmark-dev libbullet-dev xvfb xauth clang-format clang-tidy python3
         sqlite3 clang-16 libclang-rt-16-dev libegl-mesa0 chromium valgrind)

# The browser build: Emscripten (with the node it runs on) and the native program to compare with.
web=(emscripten nodejs gzip)

wanted=("${common[@]}" "${desktop[@]}")
case "${1:-play}" in
  test) wanted+=("${testing[@]}" "${web[@]}") ;;
  web) wanted+=("${web[@]}") ;;
esac

missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
