#!/usr/bin/env bash
# Fails when a C or C++ file in src, tests or bench differs from the repository's .clang-format.
# Fix a file with: clang-format -i FILE
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
  echo "check-format: clang-format is not installed; run scripts/install-deps.sh test" >&2
  exit 1
fi

find src tests bench -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.c' -o -name '*.cpp' -o -name '*.inl' \) \
  -print0 | sort -z | xargs -0 clang-format --dry-run --Werror
echo "check-format: every source file is formatted"
