#!/usr/bin/env bash
# low_memory_at_start.sh GAME DATA_DIR: a low-memory warning (SIGUSR1) that arrives
# while the game is still starting does not end it. The game is held at the start by
# reading its replay from a pipe; the warning is sent once the game catches the signal
# (or after two seconds, when it never does), then the replay follows.
set -uo pipefail
game="$1"; data="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/start.replay"
# Held open from before the game starts (for reading and writing, so it never blocks), so the
# game's open finds a writer whenever it comes; the game itself does not inherit it.
exec 3<>"$work/start.replay"
"$game" --headless --data-dir "$data" --script "$work/start.replay" 2>"$work/log" 3>&- &
pid=$!
caught() {  # the game (not the shell before it) catches SIGUSR1 (10): bit 9 of the mask
    local mask
    [ "$(readlink "/proc/$pid/exe")" = "$(readlink -f "$game")" ] || return 1
    mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$pid/status" 2>/dev/null) || return 1
    [ -n "$mask" ] && (( (16#$mask >> 9) & 1 ))
}
for _ in $(seq 200); do caught && break; sleep 0.01; done
kill -USR1 "$pid"
# The replay is written once the game has the pipe open: written and closed before that, the
# line would go with the pipe and the game would wait for a writer for ever.
holds_pipe() { find "/proc/$pid/fd" -lname "$work/start.replay" 2>/dev/null | grep -q .; }
for _ in $(seq 500); do holds_pipe && break; sleep 0.01; done
echo 'wait 3' >&3
exec 3>&-
# A game that still hangs is ended: a failure, not a run that never finishes.
( sleep 120 && kill -9 "$pid" ) >/dev/null 2>&1 &
watchdog=$!
wait "$pid"; rc=$?
pkill -P "$watchdog" 2>/dev/null; kill "$watchdog" 2>/dev/null
if [ "$rc" != 0 ]; then echo "the game ended with $rc after an early low-memory warning: $(cat "$work/log")"; exit 1; fi
echo "the game started through an early low-memory warning"
