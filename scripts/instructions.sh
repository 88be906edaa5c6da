#!/usr/bin/env bash
# Plays one fixed headless game under callgrind and prints the instructions per frame spent in the
# engine's frame, the components' hooks and physics inside it, and the built-in player beside it.
# Instruction counts barely move with the machine's load, so they compare changes where timings
# cannot.
# Usage: scripts/instructions.sh
#   INSTRUCTIONS_FRAMES  frames to play (default 3000)
#   INSTRUCTIONS_SEED    the run's seed (default 1)
#   INSTRUCTIONS_TOP     also list the N functions costing the most on their own (default 15)
#   INSTRUCTIONS_OUT     keep callgrind's file here for callgrind_annotate (default: a temporary file)
set -euo pipefail
cd "$(dirname "$0")/.."

frames="${INSTRUCTIONS_FRAMES:-3000}"
seed="${INSTRUCTIONS_SEED:-1}"
top="${INSTRUCTIONS_TOP:-15}"

usage() { echo "usage: scripts/instructions.sh   (see the top of the script for its settings)" >&2; exit 2; }
for number in "$frames" "$seed" "$top"; do
  [[ "$number" =~ ^[0-9]+$ ]] || usage
done
[ "$frames" -ge 1 ] || usage
command -v valgrind >/dev/null || { echo "instructions: no valgrind; run scripts/install-deps.sh test" >&2; exit 2; }

# Optimised like the game people play, with the debug lines callgrind names functions by.
cmake -S . -B build-profile -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-profile -j "${INSTRUCTIONS_JOBS:-$(nproc)}" --target fogstep >/dev/null

work="$(mktemp -d "${TMPDIR:-/tmp}/fogstep-instructions.XXXXXX")"
trap 'rm -rf "$work"' EXIT
out="${INSTRUCTIONS_OUT:-$work/callgrind.out}"

valgrind --tool=callgrind --callgrind-out-file="$out" \
  build-profile/fogstep --headless --scene Game --skip-intro --autoplay --seed "$seed" \
  --frames "$frames" --data-dir "$work/data" >"$work/game.log" 2>&1 ||
  { cat "$work/game.log" >&2; exit 1; }

callgrind_annotate --inclusive=yes --threshold=100 "$out" >"$work/inclusive.txt"
callgrind_annotate --threshold=100 "$out" >"$work/self.txt"

python3 - "$frames" "$top" "$work/inclusive.txt" "$work/self.txt" <<'EOF'
import re, sys
from collections import defaultdict

frames, top = int(sys.argv[1]), int(sys.argv[2])
line = re.compile(r"^\s*([\d,]+) \([^)]*\)\s+(.*?) \[[^\]]*\]$")

def costs(path):
    # Inlined code is listed under its header's name too, so a function's cost is the sum of its lines.
    total = defaultdict(int)
    for text in open(path):
        match = line.match(text)
        if not match:
            continue
        place = match.group(2)
        function = place.split(":", 1)[-1]
        total[function] += int(match.group(1).replace(",", ""))
    return total

inclusive = costs(sys.argv[3])
rows = [
    ("engine frame", "Application::Frame(float)"),
    ("  fixed steps", "Scene::FixedStep(float)"),
    ("    physics step", "PhysicsWorld::Step(float)"),
    ("  Update", "Scene::Update()"),
    ("  delayed calls and tweens", "Scene::RunScheduled(float, float)"),
    ("  LateUpdate", "Scene::LateUpdate()"),
    ("built-in player", "Autoplay::Feed(Application&, double)"),
]
print(f"instructions per frame over {frames} frames (inclusive)")
for label, function in rows:
    print(f"  {label:<28} {inclusive.get(function, 0) / frames:>14,.0f}   {function}")

if top:
    own = costs(sys.argv[4])
    print(f"\nthe {top} functions costing the most on their own over the whole run, per frame")
    for function, cost in sorted(own.items(), key=lambda item: -item[1])[:top]:
        print(f"  {cost / frames:>12,.0f}   {function[:110]}")
EOF
