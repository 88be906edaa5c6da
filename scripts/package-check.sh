#!/usr/bin/env bash
# Makes the Debian package of a built tree, unpacks it into a scratch root and plays its program
# headless from there: it must find its assets in the installed tree, not in the source tree.
# Usage: scripts/package-check.sh [BUILD_DIR] [DEB]   (default build/; a DEB given is checked as it is)
# Exits 77 (a skip) when dpkg-deb or cpack is missing.
set -euo pipefail
build=${1:-build}
deb=${2:-}
for tool in dpkg-deb cpack; do
  if ! command -v "$tool" >/dev/null; then
    echo "package-check: $tool is not installed; skipped" >&2
    exit 77
  fi
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if [ -z "$deb" ]; then
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; exit 1; }
  deb=$(find "$scratch/out" -maxdepth 1 -name '*.deb' | head -n 1)
fi
[ -f "$deb" ] || { echo "package-check: no package was made" >&2; exit 1; }
root="$scratch/root"
dpkg-deb -x "$deb" "$root"

fail() { echo "package-check: $*" >&2; exit 1; }
for file in usr/bin/fogstep usr/share/fogstep/assets/tuning.json usr/share/applications/fogstep.desktop \
    usr/share/icons/hicolor/scalable/apps/fogstep.svg usr/share/metainfo/games.fogstep.Fogstep.metainfo.xml; do
  [ -e "$root/$file" ] || fail "the package lacks $file"
done
dpkg-deb -f "$deb" Depends | grep -q fonts-dejavu-core || fail "the package does not depend on its font"

report="$scratch/report.json"
"$root/usr/bin/fogstep" --headless --frames 60 --scene Game --skip-intro --data-dir "$scratch/data" \
  --report "$report" >"$scratch/run.log" 2>&1 || { cat "$scratch/run.log" >&2; fail "the installed program failed"; }
python3 - "$report" "$root/usr/share/fogstep/assets" <<'PY' || fail "the installed program read another tree's assets"
import json, os, sys
report = json.load(open(sys.argv[1]))
tuning = os.path.realpath(report["tuning"])
assets = os.path.realpath(sys.argv[2])
if not tuning.startswith(assets + os.sep):
    print(f"tuning read from {tuning}, not under {assets}", file=sys.stderr)
    sys.exit(1)
PY
echo "package-check: $(basename "$deb") ($(stat -c %s "$deb") bytes) installs and plays from its own tree"
