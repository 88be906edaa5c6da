#!/usr/bin/env bash
# Builds the desktop game's Debian package in build-package/ (an optimised tree of its own),
# checks that it installs and plays from a scratch root, and runs lintian on it when lintian is
# installed. Installs what it needs with apt-get, as scripts/install-deps.sh does.
# Usage: scripts/package.sh      (the package: build-package/fogstep_VERSION_ARCH.deb)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play
if ! command -v dpkg-shlibdeps >/dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends dpkg-dev
fi
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-package -j "$(nproc)"
# CPack's staging tree is made afresh, so nothing of an earlier package is counted in this one.
rm -rf build-package/_CPack_Packages build-package/fogstep_*.deb
(cd build-package && cpack -G DEB >/dev/null)
deb=$(ls build-package/fogstep_*.deb | head -n 1)
echo "package: $deb, $(stat -c %s "$deb") bytes ($(du -h "$deb" | cut -f1)); installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"
scripts/package-check.sh build-package "$deb"
if command -v lintian >/dev/null; then
  lintian --info "$deb" || true
else
  echo "package: lintian is not installed (apt-get install lintian) and was not run"
fi
