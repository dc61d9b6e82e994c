#!/usr/bin/env bash
# fifo_data_files_and_sigterm.sh GAME DATA_DIR: a FIFO in place of analytics-app.jsonl does
# not hold the game (it is refused, logged, and analytics is off for the run), and SIGTERM
# ends a long run within a few seconds, saying so. Every wait is bounded.
set -uo pipefail
game="$1"; data="$2"
rm -rf "$data"; mkdir -p "$data"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$data/analytics-app.jsonl"
# A game that still hangs is ended: a failure, not a run that never finishes.
HEXHUNT_VERBOSE=1 timeout -s KILL 60 "$game" --headless --data-dir "$data" --frames 30 2>"$work/fifo.log"; rc=$?
if [ "$rc" != 0 ]; then echo "with a FIFO for analytics the game ended with $rc: $(tail -5 "$work/fifo.log")"; exit 1; fi
grep -q "analytics-app.jsonl is a FIFO, not a regular file; analytics is off for this run" "$work/fifo.log" ||
    { echo "the FIFO was not refused in the log: $(grep -i analytics "$work/fifo.log" | head -5)"; exit 1; }
for f in analytics-social.jsonl analytics-engine.jsonl; do
    [ ! -e "$data/$f" ] || { echo "analytics wrote $f although it is off for the run"; exit 1; }
done
[ -p "$data/analytics-app.jsonl" ] || { echo "the FIFO was replaced"; exit 1; }

# SIGTERM during a run that would last an hour of frames.
"$game" --headless --data-dir "$data" --frames 216000 --fixed-dt 0.0167 2>"$work/term.log" &
pid=$!
caught() {  # the game (not the shell before it) catches SIGTERM (15): bit 14 of the mask
    local mask
    [ "$(readlink "/proc/$pid/exe")" = "$(readlink -f "$game")" ] || return 1
    mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$pid/status" 2>/dev/null) || return 1
    [ -n "$mask" ] && (( (16#$mask >> 14) & 1 ))
}
for _ in $(seq 300); do caught && break; sleep 0.01; done
sleep 0.5
kill -TERM "$pid"
( sleep 20 && kill -9 "$pid" ) >/dev/null 2>&1 &
watchdog=$!
wait "$pid"; rc=$?
pkill -P "$watchdog" 2>/dev/null; kill "$watchdog" 2>/dev/null
if [ "$rc" != 143 ]; then echo "after SIGTERM the game ended with $rc (143 expected): $(tail -3 "$work/term.log")"; exit 1; fi
echo "a FIFO is refused and SIGTERM ends the run"
