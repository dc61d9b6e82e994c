# The browser build's tools and libraries. Sourced by web.sh after tools/deps.sh.
hexhunt_web_packages=(
    emscripten nodejs binaryen autotools-dev dpkg-dev make tcl vorbis-tools python3
    fonts-lato libcli11-dev libutfcpp-dev nlohmann-json3-dev
)
# The source packages the libraries are built from, and a binary package of each, whose
# version names the source's.
hexhunt_web_sources=(libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer freetype nettle sqlite3 simdjson pugixml)
hexhunt_web_versioned=(libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libfreetype-dev nettle-dev
                       libsqlite3-dev libsimdjson-dev libpugixml-dev)

hexhunt_sudo() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# What the libraries are built from: the build script, emcc, and each source's version.
hexhunt_web_key() {
    {
        cat tools/web/build-deps.sh
        emcc --version | head -1
        local p
        for p in "${hexhunt_web_versioned[@]}"; do
            echo "$p $(apt-cache show --no-all-versions "$p" 2>/dev/null | sed -n 's/^Version: //p' | head -1)"
        done
    } | sha256sum | cut -c1-16
}

# Debian's sources beside its binaries, for as long as the download lasts.
hexhunt_web_source_entry=/etc/apt/sources.list.d/hexhunt-web-src.sources
hexhunt_web_add_source_entry() {
    local deb822=/etc/apt/sources.list.d/debian.sources
    if [ -f "$deb822" ]; then
        sed 's/^Types: deb$/Types: deb-src/' "$deb822" | hexhunt_sudo tee "$hexhunt_web_source_entry" >/dev/null
    else
        hexhunt_web_source_entry=/etc/apt/sources.list.d/hexhunt-web-src.list
        grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | hexhunt_sudo tee "$hexhunt_web_source_entry" >/dev/null
    fi
    hexhunt_sudo apt-get update -qq >/dev/null
}
hexhunt_web_remove_source_entry() {
    [ -f "$hexhunt_web_source_entry" ] || return 0
    hexhunt_sudo rm -f "$hexhunt_web_source_entry"
    hexhunt_sudo apt-get update -qq >/dev/null || true
}

# Prints the prefix of the libraries, building them first when the cache has none for
# this key. The cache outlives the checkout (a clean clone, a CI run, finds it again);
# build/web-deps links to it. HEXHUNT_WEB_CACHE moves it.
hexhunt_web_libraries() {
    local cache="${HEXHUNT_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/hexhunt/web-deps}"
    local key prefix
    key="$(hexhunt_web_key)"
    prefix="$cache/$key"
    mkdir -p "$cache" build
    ln -sfn "$cache" build/web-deps
    if [ ! -f "$prefix/complete" ]; then
        local started=$SECONDS src="$cache/src-$key"
        echo "Building the browser build's libraries into $prefix (once for these sources)" >&2
        rm -rf "$prefix" "$src"
        mkdir -p "$src"
        hexhunt_web_add_source_entry
        trap hexhunt_web_remove_source_entry EXIT
        (cd "$src" && apt-get source -qq "${hexhunt_web_sources[@]}" >download.log 2>&1) ||
            { tail -n 20 "$src/download.log" >&2; return 1; }
        hexhunt_web_remove_source_entry
        trap - EXIT
        tools/web/build-deps.sh "$src" "$prefix" >&2
        rm -rf "$src" "$prefix/.build"
        touch "$prefix/complete"
        echo "the libraries took $((SECONDS - started)) s" >&2
    fi
    echo "$prefix"
}
