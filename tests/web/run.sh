#!/usr/bin/env bash
# The browser build's tests in Debian's chromium: tests/web/run.sh (CTest runs it).
# Skipped (exit 77) when HEXHUNT_SLOW_TESTS=0 or HEXHUNT_WEB_TESTS=0, or when no chromium is
# on PATH; otherwise builds the browser build (./web.sh: the libraries come from their
# cache), installs the test's packages from the lock file, and runs them.
set -euo pipefail
cd "$(dirname "$0")"
if [ "${HEXHUNT_SLOW_TESTS:-1}" = "0" ] || [ "${HEXHUNT_WEB_TESTS:-1}" = "0" ]; then
    echo "skipped: the browser tests are slow (HEXHUNT_SLOW_TESTS=0 or HEXHUNT_WEB_TESTS=0)"
    exit 77
fi
if ! command -v "${HEXHUNT_CHROMIUM:-chromium}" >/dev/null 2>&1; then
    echo "skipped: no chromium on PATH (apt-get install chromium, or HEXHUNT_CHROMIUM=PATH)"
    exit 77
fi
../../web.sh >web-build.log 2>&1 || { tail -n 30 web-build.log; exit 1; }
[ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund --silent
node --test --test-concurrency=1 game.test.mjs fetch.test.mjs page.test.mjs
