#!/usr/bin/env bash
# The online service's benchmark, on 127.0.0.1 only and bounded to 60 s:
#   bench/services.sh [BUILD_DIR]
# Score submissions and save writes a second with p50/p99 at 1, 16 and 64 clients,
# beside the floors measured in the same run on the same engines: redis-benchmark's
# ZADD and pgbench with a one-row upsert at the same concurrency; then a board of one
# million players: its Redis memory and the p99 of a rank query around a player.
# Prints a Markdown table. PostgreSQL runs with its default durability (fsync on).
# On a shared machine only the ratios within one run compare: it prints the load
# average at its start and end.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
server=$build/server/hexhunt-server
load=$build/bench/services_load
[ -x "$server" ] && [ -x "$load" ] || { echo "services.sh: build $server and $load first" >&2; exit 1; }
deadline=$(( $(date +%s) + 60 ))
left() { echo $(( deadline - $(date +%s) )); }
load_at_start=$(cut -d ' ' -f 1-3 /proc/loadavg)

free_port() { "$load" --free-port; }
dir=$(mktemp -d /tmp/hexhunt-bench-XXXXXX)
pg_port=$(free_port); redis_port=$(free_port); port=$(free_port)
server_pid=""
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
    server/stack.sh stop "$dir" >/dev/null 2>&1 || true
    rm -rf "$dir"
}
trap cleanup EXIT
server/stack.sh start "$dir" "$pg_port" "$redis_port"
pg_bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
as_pg() { if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi; }
psql_run() { as_pg "$pg_bin/psql" -h 127.0.0.1 -p "$pg_port" -U hexhunt -d hexhunt -qtA -v ON_ERROR_STOP=1 "$@"; }

cat >"$dir/server.json" <<JSON
{"port": $port, "threads": 96, "postgres": "host=127.0.0.1 port=$pg_port dbname=hexhunt user=hexhunt",
 "redis_port": $redis_port, "migrations": "$PWD/server/migrations",
 "rate_capacity": 1000000, "rate_per_second": 1000000, "seconds_per_level": 0, "first_score_max": 1000000000}
JSON
"$server" --settings "$dir/server.json" 2>"$dir/server.log" >/dev/null &
server_pid=$!
"$load" --port "$port" --wait-healthy

psql_run -c "CREATE TABLE bench_scores (account integer PRIMARY KEY, score bigint NOT NULL)"
cat >"$dir/upsert.sql" <<'SQL'
\set a random(1, 100000)
INSERT INTO bench_scores (account, score) VALUES (:a, :a) ON CONFLICT (account) DO UPDATE SET score = GREATEST(bench_scores.score, EXCLUDED.score);
SQL
chmod 644 "$dir/upsert.sql"

field() { echo "$1" | sed -n "s/.*\"$2\":\([0-9.]*\).*/\1/p"; }
echo "| clients | ZADD floor /s (p50 ms) | pgbench upsert floor /s (mean ms) | score submissions /s (p50 / p99 ms) | save writes /s (p50 / p99 ms) |"
echo "|---|---|---|---|---|"
for c in 1 16 64; do
    # redis-benchmark --csv: "test","rps","avg_latency_ms","min_latency_ms","p50_latency_ms",...
    zadd=$(redis-benchmark -h 127.0.0.1 -p "$redis_port" -t zadd -c "$c" -n $(( c == 1 ? 20000 : 100000 )) --csv 2>/dev/null | tail -n 1)
    zadd_rps=$(echo "$zadd" | cut -d, -f2 | tr -d '"'); zadd_p50=$(echo "$zadd" | cut -d, -f5 | tr -d '"')
    jobs=$(( c < 8 ? c : 8 ))
    pgb=$(as_pg "$pg_bin/pgbench" -h 127.0.0.1 -p "$pg_port" -U hexhunt -n -M prepared -c "$c" -j "$jobs" -T 3 -f "$dir/upsert.sql" hexhunt 2>&1)
    pg_tps=$(echo "$pgb" | sed -n 's/^tps = \([0-9.]*\).*/\1/p' | head -n 1); pg_lat=$(echo "$pgb" | sed -n 's/^latency average = \([0-9.]*\).*/\1/p')
    s=$("$load" --port "$port" --clients "$c" --seconds 3 --kind scores)
    w=$("$load" --port "$port" --clients "$c" --seconds 3 --kind saves)
    printf "| %s | %.0f (%s) | %.0f (%s) | %s (%s / %s) | %s (%s / %s) |\n" "$c" "$zadd_rps" "$zadd_p50" "$pg_tps" "$pg_lat" \
        "$(field "$s" per_second)" "$(field "$s" p50_ms)" "$(field "$s" p99_ms)" \
        "$(field "$w" per_second)" "$(field "$w" p50_ms)" "$(field "$w" p99_ms)"
    [ "$(field "$s" failed)" = 0 ] && [ "$(field "$w" failed)" = 0 ] || echo "(calls failed: scores $(field "$s" failed), saves $(field "$w" failed))"
done

# One million players on the career board, built from PostgreSQL as after an empty Redis.
loads() { echo "load average (1, 5, 15 min) at the start: $load_at_start; at the end: $(cut -d ' ' -f 1-3 /proc/loadavg) ($(nproc) cores)"; }
if [ "$(left)" -lt 15 ]; then echo "services.sh: no time left for the million players ($(left) s)"; loads; exit 0; fi
psql_run -c "INSERT INTO accounts (name, created_at) SELECT 'Player ' || g, now() FROM generate_series(1, 1000000) g" \
         -c "INSERT INTO board_scores (board, account_id, score, updated_at) SELECT 'career', id, (id * 7919) % 3000, now() FROM accounts ON CONFLICT DO NOTHING"
redis-cli -h 127.0.0.1 -p "$redis_port" flushall >/dev/null
start=$(date +%s%N)
"$load" --port "$port" --clients 1 --seconds 0.1 --kind ranks >/dev/null  # the first read rebuilds the board
rebuilt=$(awk -v a="$start" -v b="$(date +%s%N)" 'BEGIN { printf "%.1f", (b - a) / 1e9 }')
members=$(redis-cli -h 127.0.0.1 -p "$redis_port" zcard 'hh:{career}:scores')
bytes=$(redis-cli -h 127.0.0.1 -p "$redis_port" memory usage 'hh:{career}:scores' samples 0)
q=$("$load" --port "$port" --clients 16 --seconds 3 --kind ranks)
echo
echo "| board | members | Redis memory of the board | rebuilt from PostgreSQL in | rank queries /s at 16 clients (p50 / p99 ms) |"
echo "|---|---|---|---|---|"
printf "| career | %s | %s MiB | %s s | %s (%s / %s) |\n" "$members" "$(awk -v b="$bytes" 'BEGIN { printf "%.1f", b / 1048576 }')" "$rebuilt" \
    "$(field "$q" per_second)" "$(field "$q" p50_ms)" "$(field "$q" p99_ms)"
echo "whole run: $(( 60 - $(left) )) s"
loads
