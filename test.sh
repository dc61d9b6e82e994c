#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: ./test.sh
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
hexhunt_install_missing "${hexhunt_package_tools[@]}" "${hexhunt_window_tools[@]}"
hexhunt_build "${HEXHUNT_BUILD_DIR:-build/release}" "$@"
# A test that hangs fails after ten minutes instead of holding the run.
ctest --test-dir "${HEXHUNT_BUILD_DIR:-build/release}" --output-on-failure --timeout 600 -j "${HEXHUNT_JOBS:-$(nproc)}"
