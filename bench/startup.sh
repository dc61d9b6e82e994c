#!/usr/bin/env bash
# Start to first presented frame and exit, headless: the game beside a bare SDL
# program (video, audio, font, one text). Prints the mean of N runs and the peak
# resident memory of each. Usage: bench/startup.sh [runs] (after ./test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-20}"
build=build/release
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

measure() {  # name command...: mean wall time and peak memory over $runs runs
    local name="$1"; shift
    local total=0 peak=0 t0 t1 kb
    for _ in $(seq "$runs"); do
        t0=$(date +%s%N)
        /usr/bin/time -o "$data/mem" -f '%M' "$@" >/dev/null 2>&1
        kb=$(tail -n1 "$data/mem")
        t1=$(date +%s%N)
        total=$(( total + t1 - t0 ))
        [ "$kb" -gt "$peak" ] && peak=$kb
    done
    awk -v n="$name" -v t="$total" -v r="$runs" -v p="$peak" \
        'BEGIN { printf "%-36s %7.1f ms   peak %6.1f MB\n", n, t / r / 1e6, p / 1024 }'
}

measure "bare SDL (video, audio, font, text)" "$build/bench/bare_sdl"
measure "hexhunt --headless --frames 1" "$build/hexhunt" --headless --frames 1 --data-dir "$data"
