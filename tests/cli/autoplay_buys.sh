#!/usr/bin/env bash
# autoplay_buys.sh GAME FOLDER: the built-in player runs out of hints at level 54, buys
# three in the market through its buttons, and its summary gives what it paid and the
# diamonds before and after (the player itself fails when the profile disagrees). The seed is
# one whose wheel spin gives no hint, so the player does run out.
game="$1"; folder="$2"
rm -rf "$folder"
out=$("$game" --headless --data-dir "$folder" --autoplay 60 --seed 3 2>/dev/null); rc=$?
summary=$(grep '^autoplay: 60 levels solved' <<<"$out")
if [ "$rc" != 0 ]; then echo "exit code $rc: $out" | tail -5; exit 1; fi
expected="bought 3 hints and 0 passes for 450 diamonds; diamonds 3500 at the start, 3050 at the end"
if ! grep -qF "$expected" <<<"$summary"; then echo "summary lacks \"$expected\": $summary"; exit 1; fi
