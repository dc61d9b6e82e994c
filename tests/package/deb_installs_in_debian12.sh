#!/usr/bin/env bash
# deb_installs_in_debian12.sh DEB GAME: installs the package with
# `apt-get install ./hexhunt_*.deb` into a fresh Debian 12 root (tools/deb/debian_root.sh:
# made by debootstrap once, then unpacked from its cache) and plays the installed game
# there headless: a first screen with a screenshot, then the tutorial and a level by the
# built-in player. The packages apt downloads are kept beside the root's cache, so a
# later run downloads nothing new. Slow the first time (a few minutes): skipped (77)
# when HEXHUNT_SLOW_TESTS=0. Needs root (sudo -n is used when not root).
set -euo pipefail
if [ "${HEXHUNT_SLOW_TESTS:-1}" = 0 ]; then
    echo "skipped: HEXHUNT_SLOW_TESTS=0"
    exit 77
fi
deb=$(realpath "$1")
version_line=$("$2" --version)  # the packed build's: the installed game must say the same
here=$(cd "$(dirname "$0")" && pwd)
if [ "$(id -u)" -ne 0 ]; then
    exec sudo -n --preserve-env=HEXHUNT_CACHE,XDG_CACHE_HOME,HOME "$0" "$@"
fi
cache="${HEXHUNT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/hexhunt}"
archives="$cache/debian-archives-bookworm-$(dpkg --print-architecture)"
work=$(mktemp -d /var/tmp/hexhunt-deb-test.XXXXXX)
root="$work/root"
cleanup() {
    mountpoint -q "$root/proc" && umount "$root/proc"
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT
fail() { echo "$*"; exit 1; }
in_root() { chroot "$root" env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/games HOME=/root LANG=C.UTF-8 "$@"; }

"$here/../../tools/deb/debian_root.sh" "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mkdir -p "$archives"
cp -n "$archives"/*.deb "$root/var/cache/apt/archives/" 2>/dev/null || true
cp "$deb" "$root/tmp/"

# As a player installs a downloaded package: apt resolves what it depends on.
if ! in_root sh -c "cd /tmp && DEBIAN_FRONTEND=noninteractive apt-get install -y -q ./$(basename "$deb")" \
        >"$work/apt.log" 2>&1; then
    # The cached lists may name packages the mirror has replaced since: fetch them again.
    in_root apt-get update -q >>"$work/apt.log" 2>&1 || true
    in_root sh -c "cd /tmp && DEBIAN_FRONTEND=noninteractive apt-get install -y -q ./$(basename "$deb")" \
        >>"$work/apt.log" 2>&1 || fail "apt-get install failed: $(tail -n 30 "$work/apt.log")"
fi
cp -n "$root"/var/cache/apt/archives/*.deb "$archives/" 2>/dev/null || true

in_root dpkg-query -W -f='${Status}' hexhunt | grep -q "install ok installed" || fail "hexhunt is not installed"
for f in /usr/games/hexhunt /usr/share/applications/hexhunt.desktop /usr/share/metainfo/org.hexhunt.game.metainfo.xml \
         /usr/share/man/man6/hexhunt.6.gz /usr/share/doc/hexhunt/copyright /usr/share/icons/hicolor/scalable/apps/hexhunt.svg \
         /usr/share/icons/hicolor/48x48/apps/hexhunt.png /usr/share/hexhunt/content/career.json; do
    [ -s "$root$f" ] || fail "the package did not install $f"
done

got=$(in_root hexhunt --version) || fail "hexhunt --version failed"
[ "$got" = "$version_line" ] || fail "the installed game says \"$got\", the build \"$version_line\""

in_root sh -c 'mkdir -p /tmp/player && cd /tmp/player && HOME=/tmp/player hexhunt --headless --frames 30 --screenshot /tmp/shot.png' \
    2>"$work/first.log" || fail "the installed game did not run: $(cat "$work/first.log")"
[ -s "$root/tmp/shot.png" ] || fail "the installed game wrote no screenshot"
grep -q "the game's data is in /usr/share/hexhunt," "$work/first.log" || fail "the data was not read from /usr/share/hexhunt: $(cat "$work/first.log")"
if grep -q "^error" "$work/first.log"; then fail "the installed game logged errors: $(grep '^error' "$work/first.log")"; fi
[ -f "$root/tmp/player/.local/share/hexhunt/profile.db" ] || fail "the profile is not in the player's XDG data folder"

in_root sh -c 'mkdir -p /tmp/second && HOME=/tmp/second hexhunt --headless --autoplay 1' >"$work/autoplay.log" 2>&1 ||
    fail "the built-in player failed in the installed game: $(tail -n 20 "$work/autoplay.log")"
echo "installed in a fresh Debian 12 root and played: $(tail -n 1 "$work/autoplay.log")"
