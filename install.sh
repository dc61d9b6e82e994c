#!/usr/bin/env bash
# Installs what is missing, builds, and installs the game under a prefix:
#   ./install.sh [PREFIX]   (default ~/.local; the game is then PREFIX/bin/hexhunt)
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
hexhunt_install_missing
hexhunt_build build/release
cmake --install build/release --prefix "${1:-$HOME/.local}"
