#!/usr/bin/env bash
# f11_full_screen.sh GAME: F11 in a real window under Xvfb, without a window manager and under
# openbox, in English and in Turkish. After each press the window's size on the X server and
# the size the game draws for (its log: "window WxH, drawn at WxH") agree; the first press
# fills the display, the second brings the window back to its size and place; and the window
# shows the game: rows across it are not one colour (a blank window is the background's
# vertical gradient). HEXHUNT_SHOTS=DIR keeps what the window showed as PNGs.
# Skipped (77) when a tool is missing: tools/deps.sh installs them (test.sh runs it).
set -uo pipefail
game="$1"
for tool in Xvfb openbox xdotool xwininfo xprop xwd xwdtopnm pamcut ppmhist pnmtopng; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed (tools/deps.sh installs it)"
        exit 77
    fi
done
work=$(mktemp -d)
pids=()
stop() {  # the processes this test started, newest first
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
    wait 2>/dev/null
}
trap 'stop; rm -rf "$work"' EXIT
screen=1920x1080
fail() { echo "$case: $*"; [ -f "$log" ] && grep "SdlPlatform" "$log" | tail -n 5; exit 1; }

# A display number Xvfb finds free itself, written to fd 3 once it listens.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

real_size() { xwininfo -id "$1" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'; }
told_size() { grep -o "drawn at [0-9]*x[0-9]*" "$log" | tail -n 1 | cut -d' ' -f3; }

# Waits (10 s at most: the machine may be busy) for the window and the game's frame to be
# `want` both.
expect_size() {
    local want="$1" real="" told=""
    for _ in $(seq 100); do
        real=$(real_size "$wid"); told=$(told_size)
        [ "$real" = "$want" ] && [ "$told" = "$want" ] && return 0
        sleep 0.1
    done
    fail "$2: expected $want; the window is $real, the game draws for ${told:-nothing}"
}

# The window's picture from the screen: some rows across it must hold many colours.
expect_the_game_shown() {
    local geometry x y w h picture most=0 row colours
    sleep 0.5  # a few frames at the new size
    geometry=$(xwininfo -id "$wid")
    x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$geometry")
    y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$geometry")
    IFS=x read -r w h <<<"$(real_size "$wid")"
    picture="$work/$case-$1.ppm"
    xwd -root -silent | xwdtopnm 2>/dev/null | pamcut -left "$x" -top "$y" -width "$w" -height "$h" >"$picture"
    [ -n "${HEXHUNT_SHOTS:-}" ] && mkdir -p "$HEXHUNT_SHOTS" && pnmtopng "$picture" >"$HEXHUNT_SHOTS/f11-$case-$1.png"
    for row in $(seq $((h / 10)) $((h / 10)) $((h * 9 / 10))); do
        colours=$(pamcut -top "$row" -height 1 "$picture" | ppmhist -noheader | wc -l)
        [ "$colours" -gt "$most" ] && most=$colours
    done
    [ "$most" -ge 20 ] || fail "$1: the window looks blank (at most $most colours in a row)"
}

for wm in none openbox; do
    if [ "$wm" = openbox ]; then
        openbox --sm-disable >"$work/openbox.log" 2>&1 &
        pids+=($!)
        for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.1; done
    fi
    for lang in en tr; do
        case="$wm-$lang"; log="$work/$case.log"
        "$game" --data-dir "$work/data-$case" --lang "$lang" --notify info 2>"$log" &
        game_pid=$!
        pids+=($game_pid)
        wid=""
        for _ in $(seq 300); do  # its first frame, within 30 s on a busy machine
            wid=$(xdotool search --all --pid "$game_pid" --name '^hexhunt$' 2>/dev/null | head -n 1)
            [ -n "$wid" ] && [ -n "$(told_size)" ] && break
            sleep 0.1
        done
        [ -n "$wid" ] && [ -n "$(told_size)" ] || fail "no window shown within 30 s"
        windowed=$(real_size "$wid")
        place=$(xwininfo -id "$wid" | awk '/Absolute upper-left/ {printf "%s ", $4}')
        expect_size "$windowed" "at the start"
        xdotool windowfocus --sync "$wid"
        xdotool key F11
        expect_size "$screen" "after F11"
        expect_the_game_shown full
        xdotool key F11
        expect_size "$windowed" "after a second F11"
        [ "$(xwininfo -id "$wid" | awk '/Absolute upper-left/ {printf "%s ", $4}')" = "$place" ] ||
            fail "the window did not come back to its place ($place)"
        expect_the_game_shown windowed
        kill "$game_pid"; wait "$game_pid" 2>/dev/null
        echo "$case: full screen and back, the game drawn for the window's size"
    done
done
