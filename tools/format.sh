#!/usr/bin/env bash
# format.sh [--check]: lays out every C++ file of the tree by .clang-format; with --check,
# changes nothing and lists the files that differ from it (exit 1 when any does). The
# layer checker's fixtures are left as they are: their tests name lines in them.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -v '^tests/layers/fixture/')
if [ "${1:-}" = --check ]; then
    clang-format --dry-run --Werror "${files[@]}"
else
    clang-format -i "${files[@]}"
fi
