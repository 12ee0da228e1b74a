#!/usr/bin/env bash
# The class server under a school's load: 1,000 simulated devices join a class and upload a
# school day each (200 answers a child, in batches of 100) against a real PostgreSQL in a
# temporary folder; prints rows a second and the request times (aim: under a minute, p99 under
# 200 ms).
set -euo pipefail
cd "$(dirname "$0")/.."
exec bash scripts/server.sh --bench
