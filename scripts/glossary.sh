#!/usr/bin/env bash
# The glossary (docs/GLOSSARY.md): every component's named fields and operations and every
# store key, with their meanings, as the game declares them.
#
#   bash scripts/glossary.sh [CONSOLE]          writes docs/GLOSSARY.md (builds the console
#                                                into build/test when CONSOLE is not given)
#   bash scripts/glossary.sh --check CONSOLE    fails, with the difference, while the file
#                                                is not current
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
file="$root/docs/GLOSSARY.md"

check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
console="${1:-}"
if [ -z "$console" ]; then
  if [ "$check" = 1 ]; then
    echo "usage: $0 --check CONSOLE" >&2
    exit 2
  fi
  cmake -S "$root" -B "$root/build/test" >/dev/null
  cmake --build "$root/build/test" -j"${STARSUMS_JOBS:-$(nproc)}" --target starsums-console >/dev/null
  console="$root/build/test/starsums-console"
fi

fresh="$(mktemp)"
trap 'rm -f "$fresh"' EXIT
"$console" --glossary >"$fresh"
if [ "$check" = 1 ]; then
  if ! diff -u "$file" "$fresh"; then
    echo "docs/GLOSSARY.md is not current: run bash scripts/glossary.sh and commit it" >&2
    exit 1
  fi
  exit 0
fi
mkdir -p "$(dirname "$file")"
cp "$fresh" "$file"
echo "wrote $file"
