#!/usr/bin/env bash
# low_memory_keeps_the_window.sh GAME SETTINGS: on a low-memory device the game draws at a
# lower resolution (1/1.7 across and down) scaled up to its window, which keeps its size: at
# each window size the log names the window and the smaller frame, and the screenshot has the
# window's size.
set -uo pipefail
game="$1"; settings="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
png_size() {  # WIDTHxHEIGHT from a PNG's header
    local w h
    w=$(od -An -tu1 -j16 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    h=$(od -An -tu1 -j20 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    echo "${w}x${h}"
}
failed=0
for case in 540x960:317x564 1080x1920:635x1129 1200x700:705x411; do
    window="${case%%:*}"; drawn="${case##*:}"
    log="$work/$window.log"; shot="$work/$window.png"
    if ! "$game" --headless --data-dir "$work/data-$window" --settings "$settings" --size "$window" \
            --frames 10 --screenshot "$shot" 2>"$log"; then
        echo "$window: the game failed: $(tail -n 5 "$log")"; failed=1; continue
    fi
    grep -q "isLowMemoryDevice: True" "$log" || { echo "$window: not taken for a low-memory device"; failed=1; }
    told=$(grep -o "window [0-9]*x[0-9]*, drawn at [0-9]*x[0-9]*" "$log" | tail -n 1)
    if [ "$told" != "window $window, drawn at $drawn" ]; then
        echo "$window: expected 'window $window, drawn at $drawn', the log says '$told'"; failed=1
    fi
    [ "$(png_size "$shot")" = "$window" ] || { echo "$window: the screenshot is $(png_size "$shot")"; failed=1; }
done
[ "$failed" = 0 ] && echo "a low-memory device draws smaller into a window of unchanged size"
exit "$failed"
