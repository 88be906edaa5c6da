#!/usr/bin/env bash
# Kills headless runs of the game with SIGKILL at random moments and checks, after every kill,
# that the banked gold never went backwards. Each run leaves the player idle, so the fog kills
# it and the run banks its gold; the kill may land while the game opens its settings, while the
# gold is written or after. The banked gold is read back through the report of a short run.
# Usage: scripts/kill-loop.sh [N]     (needs sqlite3 to put gold in the bank at the start)
#   FOGSTEP_BINARY  the game to run (default build-test/fogstep, built by scripts/build.sh test)
set -euo pipefail
cd "$(dirname "$0")/.."

runs="${1:-20}"
game="${FOGSTEP_BINARY:-build-test/fogstep}"
[[ "$runs" =~ ^[0-9]+$ ]] && [ "$runs" -ge 1 ] || { echo "usage: scripts/kill-loop.sh [N]" >&2; exit 2; }
[ -x "$game" ] || { echo "kill-loop: no game at $game; build it with scripts/build.sh test" >&2; exit 2; }

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

data="$(mktemp -d "${TMPDIR:-/tmp}/fogstep-kill.XXXXXX")"
trap 'rm -rf "$data"' EXIT
# Long enough for the fog to catch the idle player (about 8 s) and bank the gold.
run=(--headless --scene Game --seconds 20 --data-dir "$data")

# The banked gold as the game's own report tells it; fails when the game does not answer.
banked() {
  "$game" --headless --scene Game --frames 1 --data-dir "$data" --report - 2>"$data/check.err" |
    sed -n 's/^ *"bankedGold": *\(-\{0,1\}[0-9]*\),\{0,1\}$/\1/p' | grep .
}

now_ms() { date +%s%3N; }

# A first whole run makes the database and tells how long a run lasts, so the kills can fall
# anywhere in one. Gold is then put in the bank, so that a lost write shows as gold lost.
start=$(now_ms)
"$game" "${run[@]}" >/dev/null 2>"$data/run.err"
duration=$(( $(now_ms) - start ))
sqlite3 "$data/settings.db" "UPDATE settings SET value = 1000 WHERE key = 'gold'" ||
  { echo "kill-loop: could not put gold in the bank $data/settings.db (needs sqlite3)" >&2; exit 1; }
if ! before=$(banked); then
  echo "kill-loop: the game did not report its banked gold:" >&2
  cat "$data/check.err" >&2
  exit 1
fi
first=$before

lost=0 unreadable=0 finished=0 crashed=0 banked_runs=0
for ((i = 1; i <= runs; i++)); do
  "$game" "${run[@]}" --dev >/dev/null 2>"$data/run.err" &
  pid=$!
  # A quarter past the measured length too: a busy machine runs slower than the first run did.
  delay_ms=$(( (RANDOM * 32768 + RANDOM) % (duration * 5 / 4 + 1) ))
  sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
  kill -KILL "$pid" 2>/dev/null || true
  status=0
  wait "$pid" 2>/dev/null || status=$?
  if [ "$status" -ne 137 ]; then
    finished=$((finished + 1))
    if [ "$status" -ne 0 ]; then
      crashed=$((crashed + 1))
      echo "kill-loop: run $i ended with status $status before the kill:" >&2
      tail -n 20 "$data/run.err" >&2
    fi
  fi
  grep -q "New gold:" "$data/run.err" && banked_runs=$((banked_runs + 1))
  if ! now=$(banked); then
    unreadable=$((unreadable + 1))
    echo "kill-loop: after kill $i the game did not report its banked gold:" >&2
    cat "$data/check.err" >&2
    continue
  fi
  if [ "$now" -lt "$before" ]; then
    lost=$((lost + before - now))
    echo "kill-loop: after kill $i the banked gold went from $before to $now" >&2
  fi
  before=$now
done

damaged=$(ls "$data" | grep -c '\.damaged-' || true)
echo "kill-loop: $runs runs ($banked_runs banked before the kill, $finished ended before it), bank" \
  "$first -> $before: gold lost $lost, unreadable banks $unreadable, databases moved aside $damaged," \
  "crashes $crashed"
[ $((lost + unreadable + damaged + crashed)) -eq 0 ]
