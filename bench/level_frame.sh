#!/usr/bin/env bash
# The level screen's frame beside its floor: runs the level frame benchmarks and
# prints the game's own work, the drawn frame, the floor and their ratio (CPU
# time, medians of three runs).
# Usage: bench/level_frame.sh [extra benchmark options] (after ./test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build/release/bench/engine_bench --benchmark_filter='BM_LevelFrame' --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true "$@" |
awk '{ print }
     /_median/ && /draw:0/ { own = $4 }
     /_median/ && /draw:1/ { drawn = $4 }
     /_median/ && /Floor/ { floor = $4 }
     END { if (floor > 0) printf "\nown work %.0f us, drawn frame %.0f us, floor %.0f us: %.2f x the floor\n", own, drawn, floor, drawn / floor }'
