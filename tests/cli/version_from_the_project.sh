#!/usr/bin/env bash
# version_from_the_project.sh GAME VERSION MAN_PAGE: `hexhunt --version` prints the
# project version (with the checkout's git description when built from one) and exits
# 0, and the man page made from the game's own --help and --version carries the same.
set -euo pipefail
game="$1" version="$2" man="$3"
fail() { echo "$*"; exit 1; }
line=$("$game" --version) || fail "--version exited with $?"
escaped=${version//./\\.}
grep -qxE "hexhunt $escaped( \(git [0-9A-Za-z._/+-]+\))?" <<<"$line" || fail "--version printed \"$line\""
if git -C "$(dirname "$0")" rev-parse --git-dir >/dev/null 2>&1; then
    [[ $line == *"(git "* ]] || fail "built from a checkout, but --version names no git description: \"$line\""
fi
header=$(zcat "$man" | grep '^\.TH ')
[[ $header == *"\"$line\""* ]] || fail "the man page's header \"$header\" does not carry \"$line\""
zcat "$man" | grep -qF '\-\-autoplay' || fail "the man page lacks the options of --help"
echo "$line"
