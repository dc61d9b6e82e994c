#!/usr/bin/env bash
# levelgen_daily.sh LEVELGEN FIXTURES: `levelgen daily` prints, for each date and language
# of the fixture, the very text stored beside the fixture's career.
set -euo pipefail
levelgen="$1"
fixtures="$2"
checked=0
while read -r marker language date; do
    [ "$marker" = "==" ] || continue
    expected=$(awk -v key="== $language $date" '
        $0 == key { on = 1; next }
        /^== / { on = 0 }
        on { print }' "$fixtures/expected.txt")
    actual=$("$levelgen" daily --career "$fixtures/career.json" --lang "$language" --date "$date")
    if [ "$actual" != "$expected" ]; then
        echo "levelgen daily --lang $language --date $date differs from the fixture:"
        diff <(echo "$expected") <(echo "$actual") | head -20
        exit 1
    fi
    checked=$((checked + 1))
done <"$fixtures/expected.txt"
[ "$checked" -gt 0 ] || { echo "no dates in $fixtures/expected.txt"; exit 1; }
echo "levelgen daily matches the fixture for $checked days"
