#!/usr/bin/env bash
# Installs what is missing, builds, and installs the game under a prefix, or packs it:
#   ./install.sh [PREFIX]   (default ~/.local; the game is then PREFIX/bin/hexhunt)
#   ./install.sh --deb      builds build/release/package/hexhunt_VERSION_ARCH.deb, which
#                           `sudo apt-get install ./build/release/package/hexhunt_*.deb` installs
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
if [ "${1:-}" = "--deb" ]; then
    hexhunt_install_missing "${hexhunt_package_tools[@]}"
    hexhunt_build build/release
    tools/deb/make_deb.sh build/release
    exit 0
fi
hexhunt_install_missing
hexhunt_build build/release
cmake --install build/release --prefix "${1:-$HOME/.local}"
