#!/usr/bin/env bash
# Fails when a source file under src/ includes a header from a layer it must not see.
# Layers, lowest first: core, platform, the game folders with synth beside them, scenes, app.
# The game folders keep an order of their own, lowest first: frontend (menus, panels, sound),
# world, player, survival, enemies, traps, story, prototypes; each includes only those before it,
# so no two of them include each other. The shared renderer, gl, sees core and platform only; the
# desktop and web front ends see core, platform and gl. Only the front ends include the window
# and sound libraries (SDL, Emscripten); GL headers are theirs too, and in src/gl only GlApi.h,
# which picks the header per target, names one. tests/ and bench/ may include anything. A new
# folder under src/ gets its place in allowed_for below.
# Usage: scripts/check-layers.sh [REPOSITORY]   (default: this repository)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
if [ ! -d src ]; then
  echo "check-layers: there is no src/ folder in $(pwd)" >&2
  exit 1
fi

game="frontend world player survival enemies traps story prototypes"
front_end_libraries='^(SDL[^/]*\.h|SDL2/|emscripten)'
gl_headers='^(epoxy/|GL/|GLES[0-9]*/|KHR/)'
gl_header_file=src/gl/GlApi.h

# The game folders up to and including $1, in their order.
game_through() {
  local folder through=""
  for folder in $game; do
    through="$through $folder"
    [ "$folder" = "$1" ] && break
  done
  echo "${through# }"
}

# The folders under src/ that a file in folder $1 may include from.
allowed_for() {
  case "$1" in
    core) echo "core" ;;
    platform) echo "core platform" ;;
    frontend | world | player | survival | enemies | traps | story | prototypes)
      echo "core platform $(game_through "$1")" ;;
    synth) echo "core platform synth" ;;
    gl) echo "core platform gl" ;;
    desktop) echo "core platform gl desktop" ;;
    web) echo "core platform gl web" ;;
    scenes) echo "core platform $game synth scenes" ;;
    app) echo "core platform $game synth scenes gl desktop web app" ;;
    *) return 1 ;;
  esac
}

contains() {
  local word
  for word in $1; do [ "$word" = "$2" ] && return 0; done
  return 1
}

failures=0
fail() {
  echo "$*" >&2
  failures=$((failures + 1))
}

while IFS= read -r -d '' file; do
  relative=${file#src/}
  folder=${relative%%/*}
  if [ "$folder" = "$relative" ] || ! allowed=$(allowed_for "$folder"); then
    fail "$file: src/$folder has no place in the layer order; give it one in scripts/check-layers.sh"
    continue
  fi
  while IFS=: read -r line text; do
    if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^/\"]+)/ ]]; then
      target=${BASH_REMATCH[1]}
      if allowed_for "$target" >/dev/null && ! contains "$allowed" "$target"; then
        fail "$file:$line: ${text#"${text%%[![:space:]]*}"} crosses a layer:" \
          "src/$folder may include only ${allowed// /, }"
      fi
    elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^\>]+)\> ]]; then
      header=${BASH_REMATCH[1]}
      if [[ $header =~ $front_end_libraries ]] && ! contains "desktop web" "$folder"; then
        fail "$file:$line: <$header> is a front-end library; only src/desktop and src/web include it"
      elif [[ $header =~ $gl_headers ]] && ! contains "desktop web" "$folder" &&
        [ "$file" != "$gl_header_file" ]; then
        fail "$file:$line: <$header> is a GL header; src/gl includes \"gl/GlApi.h\" instead," \
          "and only src/desktop and src/web include GL headers of their own"
      fi
    fi
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(find src -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.c' -o -name '*.cpp' -o -name '*.inl' \) -print0 | sort -z)

if [ "$failures" -gt 0 ]; then
  echo "check-layers: $failures place(s) where src/ breaks the layer order" >&2
  exit 1
fi
echo "check-layers: every include in src/ keeps to its layer"
