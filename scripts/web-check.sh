#!/usr/bin/env bash
# Plays the same seeded autoplay runs with a native program and with the browser build's module
# under node, and fails when their reports differ or when a broken layout loses its message under
# node. Left out of the comparison is only where each build keeps the settings: the report's
# "store" and the store notice's text (node has no localStorage, so the module keeps them in
# memory there).
# Prints each build's time a frame, start-up left out.
# Usage: scripts/web-check.sh [NATIVE_PROGRAM] [SEED...]   (defaults: build/fogstep, seed 1)
# FOGSTEP_WEB_FRAMES sets the length of a run (default 3600); build-web/ comes from scripts/web.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
native="$(realpath "${1:-build/fogstep}")"
shift || true
seeds=("${@:-1}")
frames="${FOGSTEP_WEB_FRAMES:-3600}"
module="$(realpath build-web/fogstep.js)"
for program in "$native" "$module"; do
  [ -f "$program" ] || { echo "web-check: $program is missing (scripts/build.sh, scripts/web.sh)" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
web() { node --no-experimental-fetch "$module" "$@"; }

# Runs one build; prints its wall time in nanoseconds.
timed_run() {
  local start end
  start=$(date +%s%N)
  "$@" >"$work/out.txt" 2>&1 || { cat "$work/out.txt" >&2; return 1; }
  end=$(date +%s%N)
  echo $((end - start))
}

failures=0
for seed in "${seeds[@]}"; do
  run=(--headless --scene Game --skip-intro --seed "$seed" --autoplay)
  declare -A per_frame=()
  for build in native web; do
    starter=("$native"); [ $build = web ] && starter=(web)
    rm -rf "$work/data"
    start_up=$(timed_run "${starter[@]}" "${run[@]}" --frames 1 --data-dir "$work/data")
    rm -rf "$work/data"
    whole=$(timed_run "${starter[@]}" "${run[@]}" --frames "$frames" --data-dir "$work/data" \
      --report "$work/$build.json")
    per_frame[$build]=$(( (whole - start_up) / (frames - 1) ))
  done
  if python3 - "$work/native.json" "$work/web.json" <<'PY'; then
import json, sys
native, web = (json.load(open(path)) for path in sys.argv[1:3])
for report in (native, web):
    report.pop("store", None)
    report.get("texts", {}).pop("TextStoreNotice", None)
differing = sorted(key for key in native.keys() | web.keys() if native.get(key) != web.get(key))
for key in differing:
    print(f"  {key}: native {json.dumps(native.get(key))}, web {json.dumps(web.get(key))}")
sys.exit(1 if differing else 0)
PY
    verdict="same report"
  else
    verdict="REPORTS DIFFER"
    failures=$((failures + 1))
  fi
  awk -v s="$seed" -v f="$frames" -v n="${per_frame[native]}" -v w="${per_frame[web]}" -v v="$verdict" \
    'BEGIN { printf "web-check: seed %s, %s frames: %s; a frame takes %.3f ms native, %.3f ms under node (%.2fx)\n",
             s, f, v, n / 1e6, w / 1e6, (n > 0 ? w / n : 0) }'
done

# A broken layout must still say what is wrong where, with the exceptions the module is built with.
printf '{"objects": [' >"$work/broken.json"
if web --headless --scene Lab --layout "$work/broken.json" --frames 1 >"$work/broken.txt" 2>&1 ||
  ! grep -q "broken.json: not JSON: parse error at line 1" "$work/broken.txt"; then
  echo "web-check: a broken layout under node did not fail with its message:" >&2
  cat "$work/broken.txt" >&2
  failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
  echo "web-check: $failures check(s) failed" >&2
  exit 1
fi
echo "web-check: the browser build's module plays as the native program does"
