#!/usr/bin/env bash
# The level screen's and the main menu's frames beside their floors: runs the frame
# benchmarks and prints the game's own work, the drawn frame, the floor (the same
# quads drawn by plain SDL, copied one to one where the game copies one to one) and
# their ratio (CPU time, medians of three runs).
# Usage: bench/level_frame.sh [extra benchmark options] (after ./test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build/release/bench/engine_bench --benchmark_filter='BM_LevelFrame|BM_MainMenuFrame' --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true "$@" |
awk '{ print }
     /_median/ { screen = $1 ~ /MainMenu/ ? "menu" : "level" }
     /_median/ && /draw:0/ { own[screen] = $4 }
     /_median/ && /draw:1/ { drawn[screen] = $4 }
     /_median/ && /Floor/ { floor[screen] = $4 }
     END { print ""
           for (s in floor) if (floor[s] > 0)
               printf "%s: own work %.0f us, drawn frame %.0f us, floor %.0f us: %.2f x the floor\n",
                      s, own[s], drawn[s], floor[s], drawn[s] / floor[s] }'
