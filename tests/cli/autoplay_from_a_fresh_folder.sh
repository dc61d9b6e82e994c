#!/usr/bin/env bash
# autoplay_from_a_fresh_folder.sh GAME DIR N: a first run's autoplay plays the tutorial
# through (following the hand, with its free hint and pass), then N career levels (0: the
# tutorial alone, and the run stops).
game="$1"; dir="$2"; levels="$3"
rm -rf "$dir"
out=$("$game" --headless --data-dir "$dir" --autoplay "$levels" 2>/dev/null); rc=$?
echo "$out"
if [ "$rc" != 0 ]; then echo "exit code $rc"; exit 1; fi
grep -qE "tutorial played: [1-9][0-9]* steps tapped, [1-9][0-9]* words along the hand, 1 free hints, 1 free passes, finished yes" <<<"$out" ||
    { echo "the tutorial was not played through"; exit 1; }
grep -qE "^autoplay: $levels levels solved \(from level 1\)" <<<"$out" || { echo "$levels career levels were not played"; exit 1; }
