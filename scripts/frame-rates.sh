#!/usr/bin/env bash
# Plays the same seeded autoplay runs at several frame rates and prints, for each rate, the mean
# distance reached and how far it lies from the mean at 60 frames per second: a fair game covers
# the same ground at every rate.
# Usage: scripts/frame-rates.sh [RATE...]   (default 30 60 240)
#   FOGSTEP_BINARY  the game to run (default build/fogstep, the optimised build)
#   RATES_SEEDS     how many seeds, from 1 (default 20)
#   RATES_SECONDS   simulated seconds of each run (default 120)
#   RATES_JOBS      runs at a time (default 4)
set -euo pipefail
cd "$(dirname "$0")/.."

game="${FOGSTEP_BINARY:-build/fogstep}"
seeds="${RATES_SEEDS:-20}"
seconds="${RATES_SECONDS:-120}"
jobs="${RATES_JOBS:-4}"
rates=("$@")
[ ${#rates[@]} -gt 0 ] || rates=(30 60 240)

usage() { echo "usage: scripts/frame-rates.sh [RATE...]   (see the top of the script for its settings)" >&2; exit 2; }
for number in "$seeds" "$jobs" "${rates[@]}"; do
  [[ "$number" =~ ^[1-9][0-9]*$ ]] || usage
done
[ -x "$game" ] || { echo "frame-rates: no game at $game; build it with scripts/build.sh" >&2; exit 2; }

work="$(mktemp -d "${TMPDIR:-/tmp}/fogstep-rates.XXXXXX")"
trap 'rm -rf "$work"' EXIT

play() {
  local rate="$1" seed="$2" dir="$work/$1-$2"
  mkdir -p "$dir/data"
  "$game" --headless --scene Game --skip-intro --autoplay --seed "$seed" --seconds "$seconds" \
    --dt "$(python3 -c "print(1 / $rate)")" --data-dir "$dir/data" --report "$dir/report.json" \
    >"$dir/log.txt" 2>&1
}
export -f play
export game seconds work

for rate in "${rates[@]}"; do
  for seed in $(seq 1 "$seeds"); do echo "$rate $seed"; done
done | xargs -P "$jobs" -n 2 bash -c 'play "$0" "$1"'

python3 - "$work" "${rates[@]}" <<'PY'
import json, statistics, sys
from pathlib import Path
work, rates = Path(sys.argv[1]), sys.argv[2:]
means = {}
for rate in rates:
    distances = [json.loads(p.read_text())["distance"] for p in sorted(work.glob(f"{rate}-*/report.json"))]
    means[rate] = statistics.mean(distances)
    print(f"{rate:>4} fps  {len(distances)} runs  mean distance {means[rate]:7.2f}", end="")
    print(f"  (min {min(distances)}, max {max(distances)})")
reference = means.get("60", next(iter(means.values())))
for rate, mean in means.items():
    print(f"{rate:>4} fps  {100 * (mean - reference) / reference:+.1f}% against 60 fps")
PY
