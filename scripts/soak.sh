#!/usr/bin/env bash
# Plays N seeded autoplay runs of the sanitizer build and counts the runs that crashed (a non-zero
# or signal exit, sanitizer reports included), wrote a missing or malformed report, or hung past
# the time limit. Exits non-zero when any count is above 0.
# Usage: scripts/soak.sh [N]
#   FOGSTEP_BINARY  the game to run (default build-test/fogstep, built by scripts/build.sh test)
#   SOAK_SECONDS    simulated seconds of each run (default 60)
#   SOAK_TIMEOUT    real seconds before a run counts as hung (default 300)
#   SOAK_JOBS       runs at a time (default 4)
#   SOAK_FIRST_SEED the seed of the first run (default 1); run i plays seed FIRST+i
set -euo pipefail
cd "$(dirname "$0")/.."

runs="${1:-100}"
game="${FOGSTEP_BINARY:-build-test/fogstep}"
seconds="${SOAK_SECONDS:-60}"
limit="${SOAK_TIMEOUT:-300}"
jobs="${SOAK_JOBS:-4}"
first="${SOAK_FIRST_SEED:-1}"

usage() { echo "usage: scripts/soak.sh [N]   (see the top of the script for its settings)" >&2; exit 2; }
for number in "$runs" "$limit" "$jobs" "$first"; do
  [[ "$number" =~ ^[0-9]+$ ]] || usage
done
[ "$runs" -ge 1 ] && [ "$jobs" -ge 1 ] || usage
[ -x "$game" ] || { echo "soak: no game at $game; build it with scripts/build.sh test" >&2; exit 2; }

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

work="$(mktemp -d "${TMPDIR:-/tmp}/fogstep-soak.XXXXXX")"
logs="$work/failed"
mkdir -p "$logs"
trap 'rm -rf "$work/runs"' EXIT

# The game's first frame gives the report every run must match: the same keys in the same order,
# the same scene, and each value that frame has keeps its kind: a number or a bool stays one (a
# whole number whole), a text or a group stays one or goes null (a prompt leaves the screen). So
# the keys are read from the program and never listed here.
reference="$work/reference.json"
"$game" --headless --scene Game --autoplay --frames 1 --data-dir "$work/reference-data" \
  --report "$reference" >"$work/reference.log" 2>&1 ||
  { echo "soak: the first frame of $game fails:" >&2; cat "$work/reference.log" >&2; exit 2; }

report_ok() {
  python3 - "$reference" "$1" <<'PY'
import json, sys
try:
    reference, report = (json.load(open(path)) for path in sys.argv[1:3])
except (OSError, ValueError):
    sys.exit(1)
ok = (isinstance(report, dict) and list(report) == list(reference)
      and report["scene"] == reference["scene"] and report["frames"] > 0
      and all(v is None or type(report[k]) is type(v)
              or (report[k] is None and isinstance(v, (str, list, dict))) for k, v in reference.items()))
sys.exit(0 if ok else 1)
PY
}

# Plays one seed and records its outcome as a file named after it in $work/<outcome>/.
play() {
  local seed="$1" dir="$work/runs/$1" status=0
  mkdir -p "$dir/data"
  timeout --kill-after=10 "$limit" "$game" --headless --scene Game --autoplay --seed "$seed" \
    --seconds "$seconds" --data-dir "$dir/data" --report "$dir/report.json" \
    >"$dir/out.log" 2>"$dir/err.log" || status=$?
  local outcome=ok
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    outcome=hang
  elif [ "$status" -ne 0 ]; then
    outcome=crash
  elif ! report_ok "$dir/report.json"; then
    outcome=bad-report
  fi
  mkdir -p "$work/$outcome"
  echo "$status" >"$work/$outcome/$seed"
  if [ "$outcome" != ok ]; then
    cp "$dir/err.log" "$logs/seed-$seed.err"
    [ -f "$dir/report.json" ] && cp "$dir/report.json" "$logs/seed-$seed.report.json"
  fi
  rm -rf "$dir"
}

started=$(date +%s)
for ((i = 0; i < runs; i++)); do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  play $((first + i)) &
done
wait

count() { if [ -d "$work/$1" ]; then ls "$work/$1" | wc -l; else echo 0; fi; }
crashes=$(count crash)
bad=$(count bad-report)
hangs=$(count hang)
echo "soak: $runs runs of $seconds s in $(( $(date +%s) - started )) s:" \
  "crashes $crashes, bad reports $bad, hangs $hangs"
if [ $((crashes + bad + hangs)) -gt 0 ]; then
  for kind in crash bad-report hang; do
    [ -d "$work/$kind" ] && echo "  $kind: seeds $(ls "$work/$kind" | sort -n | tr '\n' ' ')"
  done
  echo "  logs of the failed runs: $logs"
  exit 1
fi
rm -rf "$work"
