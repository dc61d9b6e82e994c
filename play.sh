#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game: ./play.sh [game options]
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
hexhunt_install_missing
hexhunt_build build/release
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    shot="$PWD/out/hexhunt.png"
    mkdir -p out
    echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): running headless, screenshot in $shot"
    exec build/release/hexhunt --headless --screenshot "$shot" "$@"
fi
exec build/release/hexhunt "$@"
