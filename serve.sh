#!/usr/bin/env bash
# Runs the game's online service on this machine: ./serve.sh [--port P] [--dir DIR]
# Installs what is missing, builds hexhunt-server, starts a PostgreSQL and a Redis of
# its own in DIR (default build/services, kept between runs), applies the migrations
# and serves on 127.0.0.1:P (default 8085) until Ctrl+C or SIGTERM, which stops all three.
# The engines' ports: HEXHUNT_PG_PORT (15432) and HEXHUNT_REDIS_PORT (16379).
set -euo pipefail
cd "$(dirname "$0")"
port=8085
dir=build/services
while [ $# -gt 0 ]; do
    case "$1" in
        --port) port=${2:?--port needs a number}; shift 2 ;;
        --dir) dir=${2:?--dir needs a folder}; shift 2 ;;
        -h|--help) sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "serve.sh: unknown option $1 (try --help)" >&2; exit 2 ;;
    esac
done
pg_port=${HEXHUNT_PG_PORT:-15432}
redis_port=${HEXHUNT_REDIS_PORT:-16379}

source tools/deps.sh
hexhunt_install_missing
build=${HEXHUNT_BUILD_DIR:-build/release}
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$build" --quiet -j "${HEXHUNT_JOBS:-$(nproc)}" hexhunt-server

mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
if [ "$(id -u)" -eq 0 ] && ! runuser -u postgres -- test -x "$dir"; then
    echo "serve.sh: the postgres user cannot reach $dir; pass --dir with a folder it can (under /tmp, say)" >&2
    exit 1
fi

server_pid=""
stop_all() {
    trap - EXIT INT TERM
    if [ -n "$server_pid" ]; then
        kill -TERM "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    server/stack.sh stop "$dir" || true
    echo "serve.sh: stopped"
}
trap stop_all EXIT
trap 'exit 0' INT TERM

server/stack.sh start "$dir" "$pg_port" "$redis_port"
[ -f "$dir/server.json" ] || cat >"$dir/server.json" <<JSON
{
  "postgres": "host=127.0.0.1 port=$pg_port dbname=hexhunt user=hexhunt",
  "redis_port": $redis_port,
  "migrations": "$PWD/server/migrations",
  "remote_config": "$PWD/server/remote_config.json",
  "block_list": "$PWD/server/block_list.txt",
  "allowed_origins": ["http://127.0.0.1:8040", "http://localhost:8040"]
}
JSON
echo "serve.sh: PostgreSQL on 127.0.0.1:$pg_port, Redis on 127.0.0.1:$redis_port, data in $dir"
"$build/server/hexhunt-server" --settings "$dir/server.json" --port "$port" --host 127.0.0.1 &
server_pid=$!
wait "$server_pid"
