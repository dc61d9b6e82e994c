#!/usr/bin/env bash
# copyright_names_every_library.sh GAME COPYRIGHT [MODULE...]: every library the game's
# binary and its modules (HTTP, video) link is named in the package's copyright file,
# with the libraries compiled in from headers, the fonts and the word lists. A library linked anew fails here until the
# copyright names it (and this table knows its name).
set -euo pipefail
game="$1" copyright="$2"
shift 2
fail() { echo "$*"; exit 1; }
# The linked library (its soname up to the version) and the name the copyright gives it.
declare -A named=(
    [libSDL2-2.0]=SDL2 [libSDL2_ttf-2.0]=SDL2_ttf [libSDL2_mixer-2.0]=SDL2_mixer [libSDL2_image-2.0]=SDL2_image
    [libsqlite3]=SQLite [libavformat]=libavformat [libavcodec]=libavcodec [libswscale]=libswscale
    [libavutil]=libavutil [libX11]=libX11 [libcurl]=libcurl [libsimdjson]=simdjson [libpugixml]=pugixml [libnettle]=Nettle
)
# The C library and the compiler's runtime, which every program links, and the
# sanitizers' runtimes, which only an instrumented test build links (never a package).
system="libc libm libstdc++ libgcc_s libasan libubsan liblsan libtsan"
missing=()
while read -r soname; do
    base=${soname%%.so*}
    [[ " $system " == *" $base "* ]] && continue
    name=${named[$base]:-}
    [ -n "$name" ] || fail "the game links $soname, which this test's table does not know: name it in $copyright and here"
    grep -qF "$name" "$copyright" || missing+=("$name ($soname)")
done < <(for binary in "$game" "$@"; do readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; done | sort -u)
# Compiled in from headers, the fonts the game looks for, the word lists the levels were checked against.
for name in CLI11 utfcpp nlohmann-json Lato DejaVu SCOWL wamerican wbritish hunspell-tr "Sounds and music"; do
    grep -qF "$name" "$copyright" || missing+=("$name")
done
[ ${#missing[@]} -eq 0 ] || fail "the copyright file does not name: ${missing[*]}"
echo "the copyright names every library, font and word list"
