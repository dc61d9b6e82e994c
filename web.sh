#!/usr/bin/env bash
# The game for the browser: ./web.sh [--serve [PORT]]
# Installs what is missing, builds the libraries once (cached, see tools/web/web-deps.sh),
# and builds the game into build/web/: the page, its script, the wasm and the data package.
# --serve then serves build/web on 127.0.0.1 (port 8040 unless given).
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
source tools/web/web-deps.sh
hexhunt_install_missing "${hexhunt_web_packages[@]}"
# Debian's emcc runs JavaScript tools that need Debian's node modules (acorn, ...).
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
prefix="$(hexhunt_web_libraries)"
tools/web/stage-data.sh build/web-stage
tree=build/web-build
if [ ! -f "$tree/build.ninja" ]; then
    emcmake cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHEXHUNT_WEB=ON \
        -DHEXHUNT_WEB_DEPS="$prefix" -DHEXHUNT_WEB_STAGE="$PWD/build/web-stage" >"$tree.log" 2>&1 ||
        { tail -n 30 "$tree.log"; exit 1; }
else
    cmake -S . -B "$tree" -DHEXHUNT_WEB_DEPS="$prefix" >/dev/null
fi
ninja -C "$tree" --quiet -j "${HEXHUNT_JOBS:-$(nproc)}" hexhunt
mkdir -p build/web
cp "$tree"/hexhunt.js "$tree"/hexhunt.wasm "$tree"/hexhunt.data dist/web/* build/web/
echo "the browser build is in build/web/ (index.html)"
if [ "${1:-}" = "--serve" ]; then
    port="${2:-8040}"
    echo "serving it on http://127.0.0.1:$port/ (Ctrl+C ends)"
    exec python3 -m http.server --bind 127.0.0.1 --directory build/web "$port"
fi
