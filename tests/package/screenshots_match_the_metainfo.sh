#!/usr/bin/env bash
# screenshots_match_the_metainfo.sh GAME METAINFO: dist/screenshots.sh takes every
# screenshot the metainfo names, at the size it gives, in English and in Turkish.
set -euo pipefail
game="$1" metainfo="$2"
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }
"$here/../../dist/screenshots.sh" "$game" "$work/shots" >/dev/null 2>"$work/log" || fail "screenshots.sh failed: $(tail -n 5 "$work/log")"
named=$(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)"[^>]*>[^<]*/\([^/<]*\)</image>.*|\3 \1 \2|p' "$metainfo" | sort)
[ -n "$named" ] || fail "the metainfo names no screenshot"
taken=$(for f in "$work"/shots/*.png; do
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    size=$(od -An -tu1 -j16 -N8 "$f" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    echo "$(basename "$f") $size"
done | sort)
[ "$named" = "$taken" ] || fail "the metainfo names
$named
but screenshots.sh took
$taken"
echo "$(wc -l <<<"$taken") screenshots, as the metainfo names them"
