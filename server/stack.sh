#!/usr/bin/env bash
# Starts and stops a PostgreSQL and a Redis of their own in one folder, on 127.0.0.1:
#   server/stack.sh start DIR PG_PORT REDIS_PORT   (a new folder is initialised first)
#   server/stack.sh stop DIR
#   server/stack.sh stop-postgres DIR | start-postgres DIR PG_PORT
#   server/stack.sh stop-redis DIR | start-redis DIR REDIS_PORT
# PostgreSQL refuses to run as root: as root its tools run as the postgres user, who
# then owns the folder's data. The database is "hexhunt", its user "hexhunt", with
# trust for local connections only (it listens on 127.0.0.1 and a socket in DIR).
set -euo pipefail
pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -n "$pg_bin" ] || { echo "stack.sh: PostgreSQL is not installed" >&2; exit 1; }

as_owner() {
    if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

start_postgres() {
    local dir=$1 port=$2
    if [ ! -d "$dir/pg" ]; then
        mkdir -p "$dir/pg"
        [ "$(id -u)" -eq 0 ] && chown postgres "$dir" "$dir/pg"
        as_owner "$pg_bin/initdb" -D "$dir/pg/data" -A trust -U hexhunt --no-sync >"$dir/pg/initdb.log" 2>&1 ||
            { cat "$dir/pg/initdb.log" >&2; exit 1; }
    fi
    as_owner "$pg_bin/pg_ctl" -D "$dir/pg/data" -l "$dir/pg/log" -w -t 20 \
        -o "-p $port -k $dir/pg -c listen_addresses=127.0.0.1 -c max_connections=300 -c fsync=${HEXHUNT_PG_FSYNC:-on}" \
        start >/dev/null
    if ! as_owner "$pg_bin/psql" -h 127.0.0.1 -p "$port" -U hexhunt -d postgres -tAc \
        "SELECT 1 FROM pg_database WHERE datname = 'hexhunt'" | grep -q 1; then
        as_owner "$pg_bin/createdb" -h 127.0.0.1 -p "$port" -U hexhunt hexhunt
    fi
}

stop_postgres() {
    local dir=$1
    [ -f "$dir/pg/data/postmaster.pid" ] || return 0
    as_owner "$pg_bin/pg_ctl" -D "$dir/pg/data" -m fast -w -t 20 stop >/dev/null
}

start_redis() {
    local dir=$1 port=$2
    mkdir -p "$dir/redis"
    redis-server --port "$port" --bind 127.0.0.1 --save '' --appendonly no --daemonize yes \
        --dir "$dir/redis" --pidfile "$dir/redis/redis.pid" --logfile "$dir/redis/log"
    for _ in $(seq 1 100); do
        redis-cli -h 127.0.0.1 -p "$port" ping >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "stack.sh: Redis did not start on port $port" >&2
    exit 1
}

stop_redis() {
    local dir=$1 pid
    [ -f "$dir/redis/redis.pid" ] || return 0
    pid=$(cat "$dir/redis/redis.pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || { rm -f "$dir/redis/redis.pid"; return 0; }
        sleep 0.05
    done
    kill -9 "$pid" 2>/dev/null || true
    rm -f "$dir/redis/redis.pid"
}

case "${1:-}" in
    start) start_postgres "$2" "$3"; start_redis "$2" "$4" ;;
    stop) stop_redis "$2"; stop_postgres "$2" ;;
    start-postgres) start_postgres "$2" "$3" ;;
    stop-postgres) stop_postgres "$2" ;;
    start-redis) start_redis "$2" "$3" ;;
    stop-redis) stop_redis "$2" ;;
    *) echo "usage: $0 start DIR PG_PORT REDIS_PORT | stop DIR | start-postgres|stop-postgres|start-redis|stop-redis DIR [PORT]" >&2; exit 2 ;;
esac
