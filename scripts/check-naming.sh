#!/usr/bin/env bash
# Fails when a line of C++ added or changed since BASE breaks the naming style of .clang-tidy
# (clang-tidy's readability-identifier-naming); older lines are left as they are. BASE defaults
# to the commit before HEAD, so CI checks the commit (or the merge) it is given. The compile
# commands come from build-test/, configured from the test preset first so that new files are in
# them; a changed source they do not build (the browser build's own) is named and left out.
# Usage: scripts/check-naming.sh [BASE]
#   FOGSTEP_NAMING_BUILD  a build tree whose compile_commands.json to use as it is
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-tidy >/dev/null; then
  echo "check-naming: clang-tidy is not installed; run scripts/install-deps.sh test" >&2
  exit 1
fi
base="${1:-HEAD~1}"
if [ $# -eq 0 ] && ! git rev-parse --verify --quiet "$base^{commit}" >/dev/null; then
  echo "check-naming: skipped: HEAD has no parent commit here (a shallow clone?); give a BASE to check"
  exit 0
fi
if ! git rev-parse --verify --quiet "$base^{commit}" >/dev/null; then
  echo "check-naming: '$base' is not a commit; usage: scripts/check-naming.sh [BASE]" >&2
  exit 2
fi
build="${FOGSTEP_NAMING_BUILD:-}"
if [ -z "$build" ]; then
  build=build-test
  cmake --preset test >/dev/null
fi

# The changed lines of each C++ file as clang-tidy's line filter, and the sources to run it on:
# each changed source, and for a changed header every source that includes it by name.
plan="$(git diff -U0 --no-color --diff-filter=AMR "$base" -- src tests bench | python3 -c '
import json, pathlib, re, subprocess, sys
changed, file = {}, None
for line in sys.stdin:
    if line.startswith("+++ "):
        path = line[4:].strip()
        file = path[2:] if path.startswith("b/") and re.search(r"\.(h|hpp|cpp|inl)$", path) else None
    elif file and line.startswith("@@"):
        start, _, count = re.match(r"@@ -\S+ \+(\d+)(,(\d+))? @@", line).groups()
        count = 1 if count is None else int(count)
        if count:
            changed.setdefault(file, []).append([int(start), int(start) + count - 1])
known = {entry["file"] for entry in json.load(open(sys.argv[1] + "/compile_commands.json"))}
sources = set()
for file in changed:
    if file.endswith(".cpp"):
        sources.add(file)
    else:
        users = subprocess.run(["git", "grep", "-l", "-F", "\"" + re.sub(r"^src/|^tests/", "", file) + "\"",
                                "--", "*.cpp"], capture_output=True, text=True).stdout.split()
        sources.update(users)
for source in sorted(s for s in sources if str(pathlib.Path(s).resolve()) not in known):
    print(f"check-naming: {source} is not in the native build; not checked", file=sys.stderr)
sources = sorted(s for s in sources if str(pathlib.Path(s).resolve()) in known)
print(json.dumps([{"name": f, "lines": l} for f, l in changed.items()]))
print("\n".join(sources))
' "$build")"
filter="$(head -n 1 <<<"$plan")"
mapfile -t sources < <(tail -n +2 <<<"$plan" | sed '/^$/d')
if [ ${#sources[@]} -eq 0 ]; then
  echo "check-naming: no C++ lines changed since $base"
  exit 0
fi

# Compiler errors (clang-tidy's clang parses a few files the project's GCC accepts) are not
# naming faults; only the naming check's own findings fail the run.
report="$(printf '%s\0' "${sources[@]}" | xargs -0 -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet \
  --extra-arg=-w --line-filter="$filter" 2>/dev/null || true)"
findings="$(grep '\[readability-identifier-naming' <<<"$report" | sort -u || true)"
if [ -n "$findings" ]; then
  echo "$findings" >&2
  echo "check-naming: a name added since $base breaks the style in .clang-tidy" >&2
  exit 1
fi
echo "check-naming: every name added since $base keeps to the style (${#sources[@]} sources checked)"
