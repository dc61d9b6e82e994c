#!/usr/bin/env bash
# debian_mirror_from_apt_sources.sh: the Debian root's mirror is read from apt sources
# in either format, and only from an entry of the suite itself.
set -euo pipefail
mirror="$(cd "$(dirname "$0")" && pwd)/../../tools/deb/debian_mirror.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# case NAME EXPECTED (empty: none found) FILE CONTENT [FILE CONTENT...]
case_() {
    local name="$1" expected="$2" got
    shift 2
    rm -rf "$work/apt"; mkdir -p "$work/apt/sources.list.d"
    while [ $# -gt 0 ]; do printf '%b' "$2" >"$work/apt/$1"; shift 2; done
    got=$("$mirror" bookworm "$work/apt") || got=""
    if [ "$got" != "$expected" ]; then echo "$name: got \"$got\", expected \"$expected\""; failed=1; fi
}
case_ "one line, options, after the security suite" "http://main.example.invalid/debian" \
    sources.list "deb http://sec.example.invalid/debian-security bookworm-security main\n# deb http://old.example.invalid/debian bookworm main\ndeb [arch=amd64 signed-by=/k.gpg] http://main.example.invalid/debian bookworm main\n"
case_ "deb822, the suite among others, after the security paragraph" "http://main.example.invalid/debian" \
    sources.list.d/debian.sources "Types: deb\nURIs: http://sec.example.invalid/debian-security\nSuites: bookworm-security\nComponents: main\n\nTypes: deb deb-src\nURIs: http://main.example.invalid/debian\nSuites: bookworm-updates bookworm\nComponents: main\n"
case_ "deb822 sources only" "" \
    sources.list.d/src.sources "Types: deb-src\nURIs: http://src.example.invalid/debian\nSuites: bookworm\n"
case_ "only the updates suite" "" \
    sources.list "deb http://main.example.invalid/debian bookworm-updates main\n"
case_ "a disabled list is not read" "" \
    sources.list.d/other.list.disabled "deb http://other.example.invalid/debian bookworm main\n"
[ $failed = 0 ] && echo "the mirror is read from both formats"
exit $failed
