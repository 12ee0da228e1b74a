#!/usr/bin/env bash
# The class server with a PostgreSQL of its own:
#   scripts/server.sh [--port N] [--data DIR]   installs what is missing, builds the server,
#       creates a database cluster in DIR (initdb; no system service), starts it, applies the
#       schema and serves on http://127.0.0.1:N/ (default 8070) in the foreground until Ctrl-C,
#       then stops the database with it. DIR defaults to ~/.local/share/starsums-server.
#   scripts/server.sh --test                    the same in a temporary folder, running the
#       server's tests against it (and the teacher's page in headless Chromium).
# PostgreSQL refuses to run as root: as root, the database and the server run as the system user
# "starsums-server", made on first use.
set -euo pipefail
cd "$(dirname "$0")/.."
say() { echo "server: $*" >&2; }
fail() {
  echo "server: FAILED: $*" >&2
  exit 1
}

port=8070
data=${XDG_DATA_HOME:-$HOME/.local/share}/starsums-server
mode=serve
while [ $# -gt 0 ]; do
  case "$1" in
    --port) port=${2:?--port needs a number}; shift 2 ;;
    --data) data=${2:?--data needs a folder}; shift 2 ;;
    --test) mode=test; shift ;;
    *) fail "unknown option $1 (try --port N, --data DIR or --test)" ;;
  esac
done

# --- Debian packages -------------------------------------------------------------------------
need=(g++ cmake make pkg-config curl python3 postgresql-15 libpqxx-dev libcpp-httplib-dev libsodium-dev nlohmann-json3-dev
  libgtest-dev)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  say "installing ${missing[*]}"
  $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
  # The package's own cluster and service are not used: the server keeps one in its folder.
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}" >/dev/null
fi
pg_bin=/usr/lib/postgresql/15/bin

# --- The server --------------------------------------------------------------------------------
werror=OFF
[ -n "${STARSUMS_WERROR:-${CI:-}}" ] && werror=ON
cmake -S server -B build/server -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTARSUMS_WERROR=$werror >/dev/null
cmake --build build/server -j"${STARSUMS_JOBS:-$(nproc)}" >build/server/build.log 2>&1 || {
  grep -E "error" build/server/build.log | head -20 >&2
  fail "building the server (see build/server/build.log)"
}

# --- Its database --------------------------------------------------------------------------------
as_owner=()
if [ "$(id -u)" -eq 0 ]; then
  id starsums-server >/dev/null 2>&1 ||
    useradd --system --no-create-home --shell /usr/sbin/nologin starsums-server
  as_owner=(runuser -u starsums-server --)
fi
if [ "$mode" = test ]; then
  data=$(mktemp -d /tmp/starsums-server-test.XXXXXX)
fi
mkdir -p "$data"
[ ${#as_owner[@]} -gt 0 ] && chown starsums-server "$data"
chmod 700 "$data"
cluster=$data/pg
sockets=$data/run
# The database's own user is the system user it runs as (peer authentication on its socket).
db_user=$("${as_owner[@]}" id -un)
if [ ! -f "$cluster/PG_VERSION" ]; then
  "${as_owner[@]}" mkdir -p "$sockets"
  "${as_owner[@]}" "$pg_bin/initdb" -D "$cluster" -U "$db_user" --auth=peer --auth-host=reject -E UTF8 \
    --locale=C.UTF-8 >"$data/initdb.log" 2>&1 || fail "initdb (see $data/initdb.log)"
fi
# Only a socket in the folder: the database is reached by no address at all.
"${as_owner[@]}" "$pg_bin/pg_ctl" -D "$cluster" -l "$data/postgres.log" -w -t 60 \
  -o "-c listen_addresses='' -k $sockets" start >/dev/null || fail "starting PostgreSQL (see $data/postgres.log)"
stop_database() {
  "${as_owner[@]}" "$pg_bin/pg_ctl" -D "$cluster" -m fast -w stop >/dev/null 2>&1 || true
  if [ "$mode" = test ]; then rm -rf "$data"; fi
}
trap stop_database EXIT
conninfo="host=$sockets user=$db_user"
"${as_owner[@]}" "$pg_bin/psql" -h "$sockets" -U "$db_user" -d postgres -tAc \
  "SELECT 1 FROM pg_database WHERE datname = 'starsums'" | grep -q 1 ||
  "${as_owner[@]}" "$pg_bin/createdb" -h "$sockets" -U "$db_user" starsums

if [ "$mode" = test ]; then
  STARSUMS_TEST_PG="$conninfo" "${as_owner[@]}" build/server/server_tests
  # The teacher's page, played in headless Chromium against a server on a free port.
  for p in chromium nodejs npm; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || command -v "${p%js}" >/dev/null ||
      DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq "$p" >/dev/null
  done
  cache=${STARSUMS_WEB_CACHE:-$HOME/.cache/starsums-web}
  pw_version=$(awk -F= '/^pw_version=/ {print $2}' tests/web/run.sh)
  node_dir="$cache/playwright-core-$pw_version"
  if [ ! -f "$node_dir/node_modules/playwright-core/package.json" ]; then
    mkdir -p "$node_dir"
    npm install --prefix "$node_dir" --no-audit --no-fund --silent --no-save "playwright-core@$pw_version" >/dev/null ||
      fail "cannot install playwright-core $pw_version from npm"
  fi
  page_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  "${as_owner[@]}" build/server/starsums-server --port "$page_port" --db "$conninfo dbname=starsums" >"$data/server.log" 2>&1 &
  server_pid=$!
  for _ in $(seq 100); do
    curl -fs "http://127.0.0.1:$page_port/health" >/dev/null 2>&1 && break
    kill -0 "$server_pid" 2>/dev/null || fail "the server did not start (see $data/server.log)"
    sleep 0.1
  done
  browser=/usr/lib/chromium/chromium
  [ -x "$browser" ] || browser=$(command -v chromium)
  mkdir -p build/server/test
  status=0
  PLAYWRIGHT_DIR="$node_dir/node_modules" node tests/server/teacher.mjs "http://127.0.0.1:$page_port/" "$browser" \
    build/server/test || status=$?
  kill "$server_pid"
  wait "$server_pid" 2>/dev/null || true
  exit $status
fi
say "database in $cluster; serving on http://127.0.0.1:$port/ (Ctrl-C stops both)"
"${as_owner[@]}" build/server/starsums-server --port "$port" --db "$conninfo dbname=starsums" || true
