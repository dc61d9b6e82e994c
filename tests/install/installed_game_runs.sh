#!/usr/bin/env bash
# installed_game_runs.sh BUILD_DIR: installs the build under a prefix, moves the prefix,
# and runs the moved game from another folder: it finds its data beside itself, keeps
# the player's data in the XDG data folder, and its desktop entry passes the validator;
# the icons, the man page and the metainfo are laid out beside it.
set -euo pipefail
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
prefix="$work/moved"
fail() { echo "$*"; exit 1; }

desktop-file-validate "$prefix/share/applications/hexhunt.desktop" || fail "the desktop entry does not validate"
for icon in 48x48/apps/hexhunt.png 64x64/apps/hexhunt.png 128x128/apps/hexhunt.png 256x256/apps/hexhunt.png \
            scalable/apps/hexhunt.svg; do
    [ -s "$prefix/share/icons/hicolor/$icon" ] || fail "no icon $icon"
done
[ -s "$prefix/share/man/man6/hexhunt.6.gz" ] || fail "no man page"
[ -s "$prefix/share/metainfo/org.hexhunt.game.metainfo.xml" ] || fail "no metainfo"
[ -s "$prefix/share/hexhunt/content/career.json" ] || fail "no content"
for module in hexhunt-http.so hexhunt-video.so; do
    [ -n "$(find "$prefix/lib" -path "*/hexhunt/modules/$module")" ] || fail "no $module under $prefix/lib"
done

mkdir -p "$work/elsewhere" "$work/home"
cd "$work/elsewhere"
env -u HEXHUNT_ASSETS -u XDG_DATA_HOME HOME="$work/home" \
    "$prefix/bin/hexhunt" --headless --frames 5 --screenshot "$work/shot.png" 2>"$work/log" ||
    fail "the installed game did not run: $(cat "$work/log")"
[ -s "$work/shot.png" ] || fail "no screenshot"
grep -q "the game's data is in $prefix/share/hexhunt," "$work/log" || fail "the data was not read beside the game: $(cat "$work/log")"
[ -f "$work/home/.local/share/hexhunt/profile.db" ] || fail "the profile is not in the XDG data folder"
if grep -q "^error" "$work/log"; then fail "the installed game logged errors: $(grep '^error' "$work/log")"; fi
echo "the moved install runs"
