#!/usr/bin/env bash
# deb_lints_clean.sh DEB: lintian finds no error and no warning in the package, its
# control fields name what the game needs, and it holds what a desktop asks for.
set -euo pipefail
deb="$1"
fail() { echo "$*"; exit 1; }
report=$(lintian --pedantic --display-info "$deb" 2>&1 | grep -v "running with root privileges" || true)
echo "$report"
if grep -qE "^(E|W):" <<<"$report"; then fail "lintian reports errors or warnings"; fi

depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
# From the libraries the binary links (dpkg-shlibdeps), and the font it finds at run time.
for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0 libsqlite3-0 libavcodec59 \
              libcurl4 libnettle8 libpugixml1v5 libsimdjson14 libstdc++6 fonts-lato; do
    grep -qxF "$needed" <<<"$names" || fail "Depends lacks $needed: $depends"
done
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for size in 48x48 64x64 128x128 256x256; do
    grep -qx "./usr/share/icons/hicolor/$size/apps/hexhunt.png" <<<"$files" || fail "no $size icon"
done
for f in ./usr/share/icons/hicolor/scalable/apps/hexhunt.svg ./usr/games/hexhunt ./usr/share/man/man6/hexhunt.6.gz \
         ./usr/share/metainfo/org.hexhunt.game.metainfo.xml ./usr/share/doc/hexhunt/copyright \
         ./usr/share/doc/hexhunt/changelog.gz ./usr/share/applications/hexhunt.desktop; do
    grep -qx "$f" <<<"$files" || fail "the package lacks $f"
done
echo "lintian is clean and the package holds what it should"
