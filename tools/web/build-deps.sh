#!/usr/bin/env bash
# Builds the libraries of the web build with Emscripten into one prefix, from Debian's
# source packages unpacked in SRC: tools/web/build-deps.sh SRC PREFIX [step...]
# Debian's emcc cannot build its own ports offline (its library cache is frozen), so
# each library is built here as a static archive; the game links them all into one wasm.
set -euo pipefail
src="$(realpath "$1")"
prefix="$(realpath -m "$2")"
shift 2
jobs="${HEXHUNT_JOBS:-$(nproc)}"
work="$prefix/.build"
mkdir -p "$prefix/include" "$prefix/lib" "$work"
export CFLAGS="-O2" CXXFLAGS="-O2 -fexceptions"
# Debian's emcc runs JavaScript tools that need Debian's node modules (acorn, ...).
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

# The one folder of a source package: unpacked as NAME-VERSION.
source_dir() { local d; d=$(ls -d "$src/$1"-[0-9]* 2>/dev/null | head -1); [ -n "$d" ] || { echo "no source of $1 in $src" >&2; exit 1; }; echo "$d"; }

cmake_lib() {  # cmake_lib NAME SOURCE [cmake options...]
    local name="$1" dir="$2"
    shift 2
    emcmake cmake -S "$dir" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1 || { tail -n 30 "$work/$name.log"; exit 1; }
    ninja -C "$work/$name" -j "$jobs" install >>"$work/$name.log" 2>&1 || { tail -n 30 "$work/$name.log"; exit 1; }
}

build_sdl2() {
    cmake_lib sdl2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
}

build_freetype() {
    cmake_lib freetype "$(source_dir freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_ZLIB=ON
}

build_sdl2_ttf() {
    cmake_lib sdl2_ttf "$(source_dir libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
}

build_sdl2_image() {
    # Its own stb_image reads PNG and JPEG; nothing else is needed.
    cmake_lib sdl2_image "$(source_dir libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
        -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
}

build_sdl2_mixer() {
    # Ogg Vorbis through its own stb_vorbis, WAV built in; no other codec.
    cmake_lib sdl2_mixer "$(source_dir libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
        -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
        -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVPACK=OFF
}

build_pugixml() { cmake_lib pugixml "$(source_dir pugixml)" -DPUGIXML_BUILD_TESTS=OFF; }

build_simdjson() {
    # The amalgamated single file; the fallback kernel (a browser has no SIMD detection).
    local dir
    dir="$(source_dir simdjson)/singleheader"
    em++ -std=c++17 -O2 -fexceptions -c "$dir/simdjson.cpp" -o "$work/simdjson.o"
    emar rcs "$prefix/lib/libsimdjson.a" "$work/simdjson.o"
    cp "$dir/simdjson.h" "$prefix/include/"
}

build_sqlite() {
    # The amalgamation is generated on the host (its generators are C and Tcl programs).
    # No WAL: it shares memory through mmap, which the browser's file system does not have
    # (the journal is then the rollback one).
    local dir
    dir="$(source_dir sqlite3)"
    mkdir -p "$work/sqlite-host"
    (cd "$work/sqlite-host" && CFLAGS= "$dir/configure" --disable-tcl >configure.log 2>&1 && make sqlite3.c >make.log 2>&1) ||
        { tail -n 20 "$work/sqlite-host/"*.log; exit 1; }
    emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL -DSQLITE_DQS=0 -c "$work/sqlite-host/sqlite3.c" -o "$work/sqlite3.o"
    emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
    cp "$work/sqlite-host/sqlite3.h" "$prefix/include/"
}

build_nettle() {
    # Only the symmetric ciphers and hashes (no GMP), in C (no assembler).
    local dir
    dir="$(source_dir nettle)"
    rm -rf "$work/nettle" && mkdir -p "$work/nettle"
    cp /usr/share/misc/config.sub /usr/share/misc/config.guess "$dir/"
    (cd "$work/nettle" && emconfigure "$dir/configure" --host=wasm32-unknown-emscripten --prefix="$prefix" \
        --disable-public-key --disable-assembler --disable-shared --disable-documentation --disable-openssl \
        --disable-fat >configure.log 2>&1 &&
        emmake make -j "$jobs" AUTOHEADER=true libnettle.a >make.log 2>&1) || { tail -n 20 "$work/nettle/"*.log; exit 1; }
    # Its install rules regenerate autoconf files; the archive and the headers are all there is.
    mkdir -p "$prefix/include/nettle"
    cp "$dir"/*.h "$work/nettle/version.h" "$prefix/include/nettle/"
    cp "$work/nettle/libnettle.a" "$prefix/lib/"
}

build_headers() {
    # Header-only libraries, from the Debian packages of the desktop build.
    cp -r /usr/include/nlohmann /usr/include/utf8cpp /usr/include/CLI "$prefix/include/"
}

for step in "${@:-sdl2 freetype sdl2_ttf sdl2_image sdl2_mixer pugixml simdjson sqlite nettle headers}"; do
    for s in $step; do
        echo "web libraries: $s"
        "build_$s"
    done
done
