#!/usr/bin/env bash
# back_everywhere.sh GAME FOLDER: from a first run in each language, the replay goes
# through every screen and popup and closes each with the back key; the buttons the
# back key pressed (as the game logs them) must be the expected ones in that order, and
# the last answer leaves the game: exit code 0, before the replay's end.
game="$1"; folder="$2"; here="$(cd "$(dirname "$0")" && pwd)"
for lang in en tr; do
    run="$folder/$lang"
    rm -rf "$run"; mkdir -p "$run"
    err=$(cd "$run" && "$game" --headless --data-dir data --lang "$lang" --script "$here/back_everywhere.replay" 2>&1 >/dev/null)
    rc=$?
    if [ "$rc" != 0 ]; then echo "$lang: exit code $rc: $(tail -5 <<<"$err")"; exit 1; fi
    pressed=$(sed -n 's/^#Game: Back: Game\///p' <<<"$err")
    if ! diff <(echo "$pressed") "$here/back_everywhere.expected" >/dev/null; then
        echo "$lang: the back key pressed other buttons:"; diff <(echo "$pressed") "$here/back_everywhere.expected"; exit 1
    fi
    if [ -e "$run/after_quit.png" ]; then echo "$lang: the game went on after yes"; exit 1; fi
done
