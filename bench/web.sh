#!/usr/bin/env bash
# The web game's three figures: the compressed size of everything the page loads (and what its
# module is made of), the time from navigation to the first drawn frame, and a steady
# level-run frame at 1920x1080.
#   bash bench/web.sh            (builds the site first with scripts/web.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web.sh >/dev/null
site=build/web/site
echo "transferred size (each file as a server sends it with gzip -9, and with brotli -q 11 where a host offers it;"
echo "later: not fetched before the first frame):"
# Brotli through node's own zlib, as no brotli tool is installed.
brotli_size() {
  node -e 'const z = require("zlib"); const b = require("fs").readFileSync(process.argv[1]);
    process.stdout.write(String(z.brotliCompressSync(b, { params: { [z.constants.BROTLI_PARAM_QUALITY]: 11,
      [z.constants.BROTLI_PARAM_SIZE_HINT]: b.length } }).length));' "$1"
}
total_raw=0
total_gz=0
first_gz=0
first_br=0
for f in "$site"/*; do
  [ -f "$f" ] || continue
  name=$(basename "$f")
  [ "$name" = later.txt ] && continue
  raw=$(stat -c %s "$f")
  gz=$(gzip -9 -c "$f" | wc -c)
  br=$(brotli_size "$f")
  total_raw=$((total_raw + raw))
  total_gz=$((total_gz + gz))
  when=""
  if grep -qxF "$name" "$site/later.txt"; then
    when=" (later)"
  else
    first_gz=$((first_gz + gz))
    first_br=$((first_br + br))
  fi
  printf '  %-22s %9d bytes, %9d gzip, %9d brotli%s\n' "$name" "$raw" "$gz" "$br" "$when"
done
printf '  %-22s %9d bytes, %9d gzip (%s MB)\n' total "$total_raw" "$total_gz" \
  "$(awk -v b="$total_gz" 'BEGIN { printf "%.2f", b / 1e6 }')"
# The script faces are not loaded with the page; a name fetches the one or two it needs.
faces_gz=0
largest=0
for f in "$site"/fonts/*; do
  gz=$(gzip -9 -c "$f" | wc -c)
  faces_gz=$((faces_gz + gz))
  [ "$gz" -gt "$largest" ] && largest=$gz
done
printf '  fonts/ (fetched when a name needs them): %d files, %d gzip in all, the largest %d\n' \
  "$(ls "$site"/fonts | wc -l)" "$faces_gz" "$largest"
printf '  %-22s %9s        %9d gzip (%s MB; aim: under 1 MB), %d brotli (%s MB)\n' "first download" "" \
  "$first_gz" "$(awk -v b="$first_gz" 'BEGIN { printf "%.2f", b / 1e6 }')" "$first_br" \
  "$(awk -v b="$first_br" 'BEGIN { printf "%.2f", b / 1e6 }')"
# What the module is made of, by the profile the build split it with.
whole=build/web/cmake/starsums.wasm.orig
kept=$(mktemp)
wasm-split --enable-mutable-globals --export-prefix=% --profile="$(ls build/web/profile/*.prof)" "$whole" \
  -o1 "$kept.1" -o2 "$kept.2" -v >"$kept" 2>&1
prefix=$(sed -n 's/^STARSUMS_WEB_PREFIX:PATH=//p' build/web/cmake/CMakeCache.txt)
python3 bench/wasm_parts.py "$whole" "$kept" "$prefix"/lib/*.a
rm -f "$kept" "$kept.1" "$kept.2"
bash tests/web/run.sh "$site" build/web/bench bench/web.mjs
