#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: ./test.sh
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
hexhunt_install_missing
hexhunt_build "${HEXHUNT_BUILD_DIR:-build/release}" "$@"
ctest --test-dir "${HEXHUNT_BUILD_DIR:-build/release}" --output-on-failure -j "${HEXHUNT_JOBS:-$(nproc)}"
