#!/usr/bin/env bash
# The class server with a PostgreSQL of its own:
#   scripts/server.sh [--port N] [--data DIR]   installs what is missing, builds the server,
#       creates a database cluster in DIR (initdb; no system service), starts it, applies the
#       schema and serves on http://127.0.0.1:N/ (default 8070) in the foreground until Ctrl-C,
#       then stops the database with it. DIR defaults to ~/.local/share/starsums-server.
#   scripts/server.sh --test                    the same in a temporary folder, running the
#       server's tests against it, the teacher's page in headless Chromium, and a campaign of
#       kills of the server and of PostgreSQL while devices sync.
#   scripts/server.sh --device-test             the game's own upload against a real server: a
#       device (desktop_tests from build/test) joins a class, plays and syncs, keeps playing
#       while the server is stopped, and sends the rest once it is back, each answer once; then
#       the device is killed at random moments while it plays and syncs, and started again.
#   scripts/server.sh --web-test                the same for the web game (build/web/site from
#       scripts/web.sh) in headless Chromium: the page, served from another origin, joins a class
#       through the grown-ups' class panel, plays, and catches up after the server was stopped;
#       then the tab is crashed at random moments while it plays and syncs.
#   scripts/server.sh --bench                   1,000 simulated devices syncing a school day each
#       (bench/server.sh).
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
    --bench) mode=bench; shift ;;
    --device-test) mode=device-test; shift ;;
    --web-test) mode=web-test; shift ;;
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
free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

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
if [ "$mode" != serve ]; then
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
# Stops the server started last (as root $server_pid is runuser, the server its child).
server_pid=""
stop_server() {
  [ -n "$server_pid" ] || return 0
  pkill "-${1:-TERM}" -P "$server_pid" 2>/dev/null || true
  kill "-${1:-TERM}" "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
  server_pid=""
}
stop_database() {
  stop_server
  "${as_owner[@]}" "$pg_bin/pg_ctl" -D "$cluster" -m fast -w stop >/dev/null 2>&1 || true
  if [ "$mode" != serve ]; then rm -rf "$data"; fi
}
trap stop_database EXIT
conninfo="host=$sockets user=$db_user"
"${as_owner[@]}" "$pg_bin/psql" -h "$sockets" -U "$db_user" -d postgres -tAc \
  "SELECT 1 FROM pg_database WHERE datname = 'starsums'" | grep -q 1 ||
  "${as_owner[@]}" "$pg_bin/createdb" -h "$sockets" -U "$db_user" starsums

# A server on a free port in the background ($server_pid), once it answers its health check.
start_server() {
  "${as_owner[@]}" build/server/starsums-server --port "$server_port" --db "$conninfo dbname=starsums" \
    >>"$data/server.log" 2>&1 &
  server_pid=$!
  for _ in $(seq 300); do
    curl -fs "http://127.0.0.1:$server_port/health" >/dev/null 2>&1 && return 0
    kill -0 "$server_pid" 2>/dev/null || fail "the server did not start (see $data/server.log)"
    sleep 0.1
  done
  fail "the server did not answer within 30 s (see $data/server.log)"
}
start_database() {
  "${as_owner[@]}" "$pg_bin/pg_ctl" -D "$cluster" -l "$data/postgres.log" -w -t 60 \
    -o "-c listen_addresses='' -k $sockets" start >/dev/null || fail "starting PostgreSQL (see $data/postgres.log)"
}

# Devices sync while the server and the database are killed at random moments: every answer a
# device was told is stored must be there once, and a device that got no answer sends again.
kill_campaign() {
  local devices=40 answers=200 kills=0
  build/server/starsums-server-load "$server_port" --devices $devices --answers $answers --batch 25 --threads 8 \
    --patient >"$data/load.log" 2>&1 &
  local load=$!
  while kill -0 "$load" 2>/dev/null && [ $kills -lt 12 ]; do
    sleep "0.$((RANDOM % 9 + 1))"
    kill -0 "$load" 2>/dev/null || break
    if [ $((RANDOM % 2)) -eq 0 ]; then
      stop_server KILL
      start_server
    else
      # The database dies whole, its backends with it, as in a crash.
      local pm
      pm=$(head -1 "$cluster/postmaster.pid" 2>/dev/null || true)
      if [ -n "$pm" ]; then
        pkill -9 -P "$pm" 2>/dev/null || true
        kill -9 "$pm" 2>/dev/null || true
      fi
      for _ in $(seq 100); do [ -f "$cluster/postmaster.pid" ] || break; sleep 0.1; done
      "${as_owner[@]}" rm -f "$cluster/postmaster.pid"
      start_database
    fi
    kills=$((kills + 1))
  done
  wait "$load" || fail "the devices did not finish (see $data/load.log)"
  local klass acknowledged stored
  klass=$(awk '/rows acknowledged/ {sub(":", "", $2); print $2}' "$data/load.log")
  acknowledged=$(awk '/rows acknowledged/ {print $3}' "$data/load.log")
  stored=$("${as_owner[@]}" "$pg_bin/psql" -h "$sockets" -U "$db_user" -d starsums -tAc \
    "SELECT count(*) FROM answers WHERE class_id = $klass")
  [ "$acknowledged" = $((devices * answers)) ] || fail "kills: only $acknowledged of $((devices * answers)) answers acknowledged"
  [ "$stored" = "$acknowledged" ] || fail "kills: $stored answers stored for $acknowledged acknowledged"
  echo "ok   $kills kills of the server or PostgreSQL during $devices devices' syncs: $stored answers stored, each once"
}

# A teacher, signed in, with a class "4b" on the running server: sets $base and its join $code.
teacher_with_class() {
  base="http://127.0.0.1:$server_port"
  curl -fs -X POST "$base/api/teachers" -H 'Content-Type: application/json' \
    -d '{"email":"device@test.example","password":"a long enough password"}' >/dev/null
  local login session csrf made
  login=$(curl -fs -D "$data/login.headers" -X POST "$base/api/login" -H 'Content-Type: application/json' \
    -d '{"email":"device@test.example","password":"a long enough password"}')
  session=$(sed -n 's/^Set-Cookie: \(starsums_session=[^;]*\).*/\1/ip' "$data/login.headers" | tr -d '\r')
  csrf=$(python3 -c 'import json,sys; print(json.loads(sys.argv[1])["csrf"])' "$login")
  made=$(curl -fs -X POST "$base/api/classes" -H 'Content-Type: application/json' -H "Cookie: $session" \
    -H "X-CSRF-Token: $csrf" -d '{"name":"4b"}')
  code=$(python3 -c 'import json,sys; print(json.loads(sys.argv[1])["code"])' "$made")
}

# playwright-core for headless Chromium (the version tests/web/run.sh uses): sets $node_dir and
# $browser.
browser_tools() {
  for p in chromium nodejs npm; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || command -v "${p%js}" >/dev/null ||
      DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq "$p" >/dev/null
  done
  local cache pw_version
  cache=${STARSUMS_WEB_CACHE:-$HOME/.cache/starsums-web}
  pw_version=$(awk -F= '/^pw_version=/ {print $2}' tests/web/run.sh)
  node_dir="$cache/playwright-core-$pw_version"
  if [ ! -f "$node_dir/node_modules/playwright-core/package.json" ]; then
    mkdir -p "$node_dir"
    npm install --prefix "$node_dir" --no-audit --no-fund --silent --no-save "playwright-core@$pw_version" >/dev/null ||
      fail "cannot install playwright-core $pw_version from npm"
  fi
  browser=/usr/lib/chromium/chromium
  [ -x "$browser" ] || browser=$(command -v chromium)
}

server_port=$(free_port)
case "$mode" in
  test)
    STARSUMS_TEST_PG="$conninfo" "${as_owner[@]}" build/server/server_tests
    # The teacher's page, played in headless Chromium against a server on a free port.
    browser_tools
    start_server
    mkdir -p build/server/test
    PLAYWRIGHT_DIR="$node_dir/node_modules" node tests/server/teacher.mjs "http://127.0.0.1:$server_port/" "$browser" \
      build/server/test
    kill_campaign
    stop_server
    ;;
  device-test)
    game_tests=${STARSUMS_GAME_BUILD:-build/test}/tests/desktop_tests
    [ -x "$game_tests" ] || fail "build the game first (bash scripts/test.sh): no $game_tests"
    start_server
    teacher_with_class
    store=$(mktemp -d /tmp/starsums-device.XXXXXX)
    device_phase() {
      STARSUMS_CLASS_SERVER="$base" STARSUMS_CLASS_CODE="$code" STARSUMS_CLASS_STORE="$store/prefs.sqlite" \
        STARSUMS_CLASS_PHASE="$1" "$game_tests" --gtest_filter='ClassServer.*' --gtest_brief=1 ||
        fail "the device's $1 phase"
    }
    device_phase join
    stop_server
    device_phase offline
    start_server
    device_phase back
    rows=$("${as_owner[@]}" "$pg_bin/psql" -h "$sockets" -U "$db_user" -d starsums -tAc \
      "SELECT count(*) || ' ' || count(DISTINCT row_id) || ' ' || min(row_id) || ' ' || max(row_id) FROM answers")
    [ "$rows" = "660 660 6 665" ] || fail "the server holds answers (count, distinct, first, last) $rows, not 660 660 6 665"
    echo "ok   a device joined, synced, played offline and caught up: 660 answers stored, each once"
    # The game killed at random moments while it plays and syncs, and started again: in the end
    # the server holds every answer the device holds after the join, once, as the device has it.
    export STARSUMS_CLASS_TARGET=2165 STARSUMS_CLASS_DUMP="$store/device.txt"
    kills=0
    for _ in $(seq 10); do
      STARSUMS_CLASS_SERVER="$base" STARSUMS_CLASS_STORE="$store/prefs.sqlite" STARSUMS_CLASS_PHASE=busy \
        "$game_tests" --gtest_filter='ClassServer.*' --gtest_brief=1 >>"$data/busy.log" 2>&1 &
      busy=$!
      sleep "$((RANDOM % 2)).$((RANDOM % 10))"
      kill -9 "$busy" 2>/dev/null && kills=$((kills + 1))
      wait "$busy" 2>/dev/null || true
    done
    device_phase busy
    "${as_owner[@]}" "$pg_bin/psql" -h "$sockets" -U "$db_user" -d starsums -tAc \
      "SELECT row_id || ' ' || question FROM answers ORDER BY row_id" | sed '/^$/d' >"$store/server.txt"
    held=$(wc -l <"$store/device.txt")
    [ "$held" = $((STARSUMS_CLASS_TARGET - 5)) ] || fail "kills: the device holds $held answers after the join, not $((STARSUMS_CLASS_TARGET - 5))"
    cmp -s "$store/device.txt" "$store/server.txt" ||
      fail "kills: the server's answers differ from the device's: $(diff "$store/device.txt" "$store/server.txt" | head -5 | tr '\n' ' ')"
    echo "ok   $kills kills of the game while it played and synced: the server holds the device's $held answers, each once"
    rm -rf "$store"
    stop_server
    ;;
  web-test)
    site=${STARSUMS_WEB_SITE:-build/web/site}
    [ -f "$site/starsums.wasm" ] || fail "build the web game first (bash scripts/web.sh): no $site/starsums.wasm"
    browser_tools
    start_server
    teacher_with_class
    # The page comes from a static server of its own: another origin than the class server's.
    out=build/server/web-test
    rm -rf "$out"
    mkdir -p "$out"
    python3 tests/web/serve.py "$site" "$out/port" "$out/requests.log" &
    static=$!
    for _ in $(seq 100); do [ -s "$out/port" ] && break; sleep 0.1; done
    [ -s "$out/port" ] || fail "the static server did not start"
    profile=$(mktemp -d /tmp/starsums-web-profile.XXXXXX)
    web_phase() {
      PLAYWRIGHT_DIR="$node_dir/node_modules" node tests/web/classsync.mjs "$1" "http://127.0.0.1:$(cat "$out/port")/" \
        "$base" "$code" "$browser" "$profile" "$out" || {
        kill "$static" 2>/dev/null || true
        rm -rf "$profile"
        fail "the web game's $1 phase (pictures in $out)"
      }
    }
    web_phase join
    stop_server
    web_phase offline
    start_server
    web_phase back
    expected=$(python3 -c 'import json,sys; d = json.load(open(sys.argv[1])); n = d["total"] - d["before"]
print(n, n, d["before"] + 1, d["total"])' "$out/back.json")
    rows=$("${as_owner[@]}" "$pg_bin/psql" -h "$sockets" -U "$db_user" -d starsums -tAc \
      "SELECT count(*) || ' ' || count(DISTINCT row_id) || ' ' || min(row_id) || ' ' || max(row_id) FROM answers")
    [ "$rows" = "$expected" ] || fail "the server holds answers (count, distinct, first, last) $rows, not $expected"
    echo "ok   the web game joined from another origin, synced, played offline and caught up: answers (count, distinct, first, last) $rows"
    # The tab crashed at random moments while the child plays and the game syncs: in the end the
    # server holds every answer the browser's store holds after the join, once, as it has it.
    for _ in $(seq 6); do web_phase crash; done
    web_phase settle
    kill "$static" 2>/dev/null || true
    rm -rf "$profile"
    before=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["before"])' "$out/back.json")
    python3 - "$out/store/prefs.sqlite" "$before" >"$out/device.txt" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for row_id, question in db.execute("SELECT id, question FROM history WHERE id > ? ORDER BY id", (int(sys.argv[2]),)):
    print(row_id, (question.decode() if isinstance(question, bytes) else question)[:64])
PY
    "${as_owner[@]}" "$pg_bin/psql" -h "$sockets" -U "$db_user" -d starsums -tAc \
      "SELECT row_id || ' ' || question FROM answers ORDER BY row_id" | sed '/^$/d' >"$out/server.txt"
    cmp -s "$out/device.txt" "$out/server.txt" ||
      fail "crashes: the server's answers differ from the browser's: $(diff "$out/device.txt" "$out/server.txt" | head -5 | tr '\n' ' ')"
    echo "ok   6 crashes of the web game's tab while it played and synced: the server holds the browser's $(wc -l <"$out/device.txt") answers, each once"
    stop_server
    ;;
  bench)
    start_server
    build/server/starsums-server-load "$server_port" --devices 1000 --answers 200 --batch 100 --threads 32
    stop_server
    ;;
  serve)
    say "database in $cluster; serving on http://127.0.0.1:$port/ (Ctrl-C stops both)"
    "${as_owner[@]}" build/server/starsums-server --port "$port" --db "$conninfo dbname=starsums" || true
    ;;
esac
