#!/usr/bin/env bash
# screenshots.sh GAME OUT_DIR: the software centre's screenshots, as the metainfo names
# them (level-, menu- and map-<lang>.png, 1080 x 1920), taken headless by a replay in
# English and in Turkish, for the project's site to serve. The career is put at level
# 20 (--start-level): past the tutorial, before the game asks for a rating.
set -euo pipefail
game=$(realpath "$1")
out=$(mkdir -p "$2" && cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for lang in en tr; do
    cat >"$work/$lang.replay" <<REPLAY
wait 90
screenshot $out/menu-$lang.png
tap-on Game/Screens/MainMenu/Play
wait 120
screenshot $out/level-$lang.png
key back
wait 60
tap-on Game/Screens/MainMenu/Buttons/Map
wait 120
screenshot $out/map-$lang.png
quit
REPLAY
    (cd "$work" && "$game" --headless --size 1080x1920 --data-dir "data-$lang" --lang "$lang" --start-level 20 \
        --script "$lang.replay" 2>"$lang.log") || { cat "$work/$lang.log" >&2; exit 1; }
done
ls "$out"/*.png
