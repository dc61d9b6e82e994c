#!/usr/bin/env bash
# autoplay_finishes_the_career.sh GAME FOLDER: the built-in player plays the last chapter
# (levels 1401 to 1500) in each language; after the last level the map climbs the marker
# to the summit, the level screen says all is solved, and the run ends as a success. The
# rating request comes once, at the first level (past level 26): not again the same day.
game="$1"; folder="$2"
for lang in en tr; do
    rm -rf "$folder"
    out=$("$game" --headless --data-dir "$folder" --lang "$lang" --start-level 1401 --autoplay 1500 2>/dev/null); rc=$?
    if [ "$rc" != 0 ]; then echo "$lang: exit code $rc: $out" | tail -5; exit 1; fi
    for line in '^autoplay: level 1500 solved' \
                '^autoplay: chapter 35 finished on the map, the marker reached the summit$' \
                '^autoplay: the content ends after level 1500$' \
                '^autoplay: 100 levels solved \(from level 1401\), .* 1 chapter ends on the map' \
                '; 1 rating request \(at level 1401\), answered Later; '; do
        grep -qE "$line" <<<"$out" || { echo "$lang: no line matches $line: $(tail -3 <<<"$out")"; exit 1; }
    done
done
