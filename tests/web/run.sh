#!/usr/bin/env bash
# Plays the built web game in headless Chromium against a local static server:
#   tests/web/run.sh SITE_DIR [OUT_DIR [SCRIPT]]
# SCRIPT (default tests/web/play.mjs) gets the site's address, the browser and OUT_DIR.
# WEB_TEST_ONLY=TEXT runs only the cases whose name contains TEXT.
# playwright-core (driving Debian's chromium, never a browser of its own) comes from npm into
# the same cache as the web libraries.
set -euo pipefail
cd "$(dirname "$0")/../.."
site=$1
out=${2:-build/web/test}
script=${3:-tests/web/play.mjs}
fail() {
  echo "web test: FAILED: $*" >&2
  exit 1
}

cache=${STARSUMS_WEB_CACHE:-$HOME/.cache/starsums-web}
# The newest release that still runs on Debian 12's Node 18 (later ones need Node 20).
pw_version=1.61.1
node_dir="$cache/playwright-core-$pw_version"
if [ ! -f "$node_dir/node_modules/playwright-core/package.json" ]; then
  mkdir -p "$node_dir"
  npm install --prefix "$node_dir" --no-audit --no-fund --silent --no-save \
    "playwright-core@$pw_version" >/dev/null || fail "cannot install playwright-core $pw_version from npm"
fi
browser=/usr/lib/chromium/chromium
[ -x "$browser" ] || browser=$(command -v chromium || true)
[ -n "$browser" ] || fail "no chromium"

rm -rf "$out"
mkdir -p "$out"
port_file="$out/port"
python3 tests/web/serve.py "$site" "$port_file" "$out/requests.log" &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
# The server writes its port once it listens; it is given ten seconds to do so.
for _ in $(seq 100); do
  [ -s "$port_file" ] && break
  kill -0 "$server" 2>/dev/null || fail "the static server did not start"
  sleep 0.1
done
[ -s "$port_file" ] || fail "the static server did not start within 10 s"

PLAYWRIGHT_DIR="$node_dir/node_modules" node "$script" \
  "http://127.0.0.1:$(cat "$port_file")/" "$browser" "$out"
