#!/usr/bin/env bash
# Plays every career level of both languages with the built-in player, headless and
# on a fresh data folder each, and reports the run time and frames a second of each.
# Usage: bench/autoplay_all.sh [levels]   (default 1500; needs a release build)
set -euo pipefail
cd "$(dirname "$0")/.."
levels="${1:-1500}"
game=build/release/hexhunt
[ -x "$game" ] || { echo "build first: ./test.sh (or cmake --build build/release)"; exit 1; }
status=0
for lang in en tr; do
    data="$(mktemp -d)"
    start=$(date +%s%N)
    if ! "$game" --headless --data-dir "$data" --lang "$lang" --autoplay "$levels" > "$data/out.txt" 2> "$data/err.txt"; then
        status=1
        tail -5 "$data/err.txt"
    fi
    end=$(date +%s%N)
    grep -E "error|content ends" "$data/out.txt" || true
    seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", (b - a) / 1e9 }')
    echo "$lang: $(tail -1 "$data/out.txt" | sed 's/^autoplay: //') ($seconds s wall)"
    rm -rf "$data"
done
exit $status
