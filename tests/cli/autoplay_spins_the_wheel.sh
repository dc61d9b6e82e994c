#!/usr/bin/env bash
# autoplay_spins_the_wheel.sh GAME FOLDER: on a first run the built-in player takes the
# menu's wheel on the way to play and spins its one spin; its summary counts the spin and
# what it gave, and the player itself fails when the menu's wheel badge and the profile
# disagree at the end.
game="$1"; folder="$2"
rm -rf "$folder"
out=$("$game" --headless --data-dir "$folder" --autoplay 30 2>/dev/null); rc=$?
if [ "$rc" != 0 ]; then echo "exit code $rc: $out" | tail -5; exit 1; fi
grep -qE '^autoplay: the wheel gave [1-9][0-9]* (diamond|hint|pass|spin_remaining)$' <<<"$out" ||
    { echo "no spin of the wheel was reported: $out" | tail -5; exit 1; }
grep -qE '^autoplay: 30 levels solved .*; [1-9][0-9]* wheel spins gave [0-9]+ diamonds, [0-9]+ hints, [0-9]+ passes and [0-9]+ spins; 0 spins left' <<<"$out" ||
    { echo "the summary lacks the wheel: $(tail -1 <<<"$out")"; exit 1; }
