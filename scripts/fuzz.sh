#!/usr/bin/env bash
# Builds the libFuzzer targets (clang 16, AddressSanitizer and UndefinedBehaviorSanitizer, in
# build-fuzz) and runs each for a fixed time from its seed corpus in tests/fuzz/corpus/<target>.
# What a target finds beyond the seeds is kept in build-fuzz/corpus/<target>; a crashing input
# is saved in build-fuzz/crashes/<target>/ and named in the output. Exits non-zero on any crash;
# replay one with build-fuzz/fuzz_<target> FILE.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]      (default 60 s each, every target)
#   FOGSTEP_FUZZ_DIR  an already built fuzz tree to run instead of building build-fuzz
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
[[ "$seconds" =~ ^[0-9]+$ ]] && [ "$seconds" -ge 1 ] ||
  { echo "usage: scripts/fuzz.sh [SECONDS] [TARGET...]" >&2; exit 2; }
shift $(( $# > 0 ? 1 : 0 ))

dir="${FOGSTEP_FUZZ_DIR:-}"
if [ -z "$dir" ]; then
  dir=build-fuzz
  scripts/install-deps.sh test
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-16 \
    -DCMAKE_CXX_COMPILER=clang++-16 -DFOGSTEP_FUZZ=ON -DFOGSTEP_DESKTOP=OFF >/dev/null
  cmake --build "$dir" -j "$(nproc)" >/dev/null
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for binary in "$dir"/fuzz_*; do
    [ -f "$binary" ] && [ -x "$binary" ] && targets+=("${binary##*/fuzz_}")
  done
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

failed=0
for target in "${targets[@]}"; do
  binary="$dir/fuzz_$target"
  seeds="tests/fuzz/corpus/$target"
  [ -x "$binary" ] || { echo "fuzz: no target $target in $dir" >&2; exit 2; }
  [ -d "$seeds" ] || { echo "fuzz: no seed corpus $seeds for $target" >&2; exit 2; }
  found="$dir/corpus/$target"
  crashes="$dir/crashes/$target"
  mkdir -p "$found" "$crashes"
  log="$dir/fuzz-$target.log"
  status=0
  # New inputs go to the first folder, so the seeds in the repository stay as they are.
  "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$crashes/" "$found" "$seeds" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  saved=$(sed -n 's/.*Test unit written to //p' "$log")
  if [ "$status" -eq 0 ]; then
    echo "fuzz: $target: ${runs:-?} executions in $seconds s, no crash"
  else
    failed=1
    echo "fuzz: $target: crashed after ${runs:-?} executions; input saved to ${saved:-(none)}"
    grep -m 8 -E "what\(\)|ERROR|SUMMARY|^$target: " "$log" || tail -n 20 "$log"
    echo "  whole log: $log"
  fi
done
exit "$failed"
