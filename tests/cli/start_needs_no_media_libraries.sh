#!/usr/bin/env bash
# start_needs_no_media_libraries.sh GAME DATA_DIR: the game's binary does not link
# libcurl or FFmpeg, and a start to the first screen loads neither (they come with
# the HTTP and video modules, at the first request or video).
set -euo pipefail
game="$1" data="$2"
fail() { echo "$*"; exit 1; }
media='libcurl|libavformat|libavcodec|libavutil|libswscale'
linked=$(readelf -d "$game" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
if grep -E "^($media)\." <<<"$linked"; then fail "the game links the libraries above"; fi
rm -rf "$data" && mkdir -p "$data"
LD_DEBUG=files "$game" --headless --frames 2 --data-dir "$data" >/dev/null 2>"$data/loader.log" ||
    fail "the game did not start: $(grep -v 'file=' "$data/loader.log" | tail -3)"
if grep -E "file=($media)\." "$data/loader.log" | head -3 | grep .; then fail "the start loaded the libraries above"; fi
grep -q "file=libSDL2" "$data/loader.log" || fail "the loader's log shows no library at all"
echo "the start loads neither libcurl nor FFmpeg"
