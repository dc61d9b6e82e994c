#!/usr/bin/env bash
# Memory and start-up beside the bare SDL floor (bench/bare_sdl: offscreen video,
# software renderer, dummy audio, SDL_ttf, one text), in one run: each round runs the
# floor and every build given, one after the other, so that a loaded machine weighs
# on all of them alike; the table shows the median of the rounds.
#   peak resident memory: the first screen (--frames 1), level 603 played through
#   (--start-level 603 --autoplay 1), 1500 levels played (--autoplay 1500, fewer rounds);
#   start to first frame and exit: CPU (user + system) and wall time;
#   a profile write and read per value beside raw SQLite (engine_bench).
# Usage: bench/memory.sh [rounds] [build folder...]   (default 7, build/release; the
# long run gets a third of the rounds, at least 3; HEXHUNT_MEMORY_LONG=0 leaves it out)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-7}"
shift || true
builds=("$@")
[ ${#builds[@]} -eq 0 ] && builds=(build/release)
long_rounds=$(( rounds / 3 > 3 ? rounds / 3 : 3 ))
[ "${HEXHUNT_MEMORY_LONG:-1}" = "0" ] && long_rounds=0
for b in "${builds[@]}"; do
    [ -x "$b/hexhunt" ] && [ -x "$b/bench/engine_bench" ] || { echo "$b: build first (./test.sh)"; exit 1; }
done
floor="${builds[0]}/bench/bare_sdl"
runner="${builds[0]}/bench/run_measured"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
results="$work/results"
: > "$results"

# measure key command...: peak KiB, CPU us and wall us of one run, appended as "key kind value".
# The long run counts when its levels were played, whatever it found after the last one.
measure() {
    local key="$1"; shift
    local data="$work/data"
    rm -rf "$data" && mkdir -p "$data"
    local args=()
    for a in "$@"; do args+=("${a//@DATA@/$data}"); done
    "$runner" "$work/out" "${args[@]}" > "$work/cost"
    read -r peak cpu wall status < "$work/cost"
    if [ "$status" != 0 ] && ! grep -q "^autoplay: 1500 levels solved" "$work/out"; then
        echo "failed ($status): ${args[*]}" >&2
        tail -3 "$work/out" >&2
        return 1
    fi
    printf '%s peak %s\n%s cpu %s\n%s wall %s\n' "$key" "$peak" "$key" "$cpu" "$key" "$wall" >> "$results"
}

# profile key build: the median per-value times of the profile benchmarks
profile() {
    "$2/bench/engine_bench" --benchmark_filter='BM_Profile|BM_RawSqlite' --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, -v k="$1" '/_median"/ {
        gsub(/"/, "", $1); n = $1; sub(/_median$/, "", n); t = $4
        if (n == "BM_ProfileRead") print k, "read", t
        else if (n == "BM_ProfileWrite") print k, "write", t
        else if (n ~ /write:0/) print k, "rawread", t
        else if (n ~ /write:1/) print k, "rawwrite", t }' >> "$results"
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
for round in $(seq "$rounds"); do
    measure floor "$floor"
    for i in "${!builds[@]}"; do
        game="${builds[$i]}/hexhunt"
        measure "b$i.first" "$game" --headless --frames 1 --data-dir @DATA@
        measure "b$i.level" "$game" --headless --start-level 603 --autoplay 1 --data-dir @DATA@
        [ "$round" -le "$long_rounds" ] && measure "b$i.long" "$game" --headless --autoplay 1500 --data-dir @DATA@
        profile "b$i" "${builds[$i]}"
    done
    echo "round $round of $rounds done, load $(cut -d' ' -f1 /proc/loadavg)"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

names=""
for b in "${builds[@]}"; do names="$names|$b"; done
awk -v builds="${#builds[@]}" -v names="$names" '
    { v[$1 " " $2, ++n[$1 " " $2]] = $3 }
    function median(key,   c, i, j, t, a) {
        c = n[key]; if (!c) return -1
        for (i = 1; i <= c; i++) a[i] = v[key, i]
        for (i = 2; i <= c; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
        return c % 2 ? a[(c + 1) / 2] : (a[c / 2] + a[c / 2 + 1]) / 2
    }
    function row(label, key, kind, floorKey, floorKind, scale, unit,   i, f, m, line) {
        f = median(floorKey " " floorKind) * scale
        line = sprintf("| %-34s |", label)
        for (i = 0; i < builds; i++) {
            m = median("b" i "." key " " kind)
            line = line (m < 0 ? " - |" : sprintf(" %.1f %s (%.2f x) |", m * scale, unit, m * scale / f))
        }
        print line sprintf(" %.1f %s |", f, unit)
    }
    function prow(label, kind, rawKind,   i, m, r, line) {
        line = sprintf("| %-34s |", label)
        for (i = 0; i < builds; i++) {
            m = median("b" i " " kind); r = median("b" i " " rawKind)
            line = line sprintf(" %.2f us (%.2f x) |", m, m / r)
        }
        print line sprintf(" %.2f us |", median("b0 " rawKind))
    }
    END {
        split(names, label, "|")
        head = "| figure                             |"; rule = "|---|"
        for (i = 0; i < builds; i++) { head = head " " label[i + 2] " |"; rule = rule "---|" }
        print head " floor |"; print rule "---|"
        row("peak resident memory, first screen", "first", "peak", "floor", "peak", 1 / 1024, "MiB")
        row("peak resident memory, level 603", "level", "peak", "floor", "peak", 1 / 1024, "MiB")
        row("peak resident memory, 1500 levels", "long", "peak", "floor", "peak", 1 / 1024, "MiB")
        row("start to first frame and exit, CPU", "first", "cpu", "floor", "cpu", 0.001, "ms")
        row("start to first frame and exit, wall", "first", "wall", "floor", "wall", 0.001, "ms")
        prow("profile write per value (raw SQLite)", "write", "rawwrite")
        prow("profile read per value (raw SQLite)", "read", "rawread")
        printf "\nmedians of %d rounds (%d for 1500 levels)\n", n["floor peak"], n["b0.long peak"]
    }' "$results"
