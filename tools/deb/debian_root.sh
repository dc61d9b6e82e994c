#!/usr/bin/env bash
# debian_root.sh DIR: unpacks a fresh Debian 12 (bookworm) root into DIR, empty or new.
# The root is made once by debootstrap (minbase) from the mirror the machine's own apt
# sources name, and kept as a tarball in the cache folder, keyed by suite and
# architecture, so later runs (and CI) unpack it in seconds instead of rebuilding it:
#   ${HEXHUNT_CACHE:-${XDG_CACHE_HOME:-~/.cache}/hexhunt}/debian-root-bookworm-ARCH.tar
# Needs root (debootstrap makes device nodes and chroots).
set -euo pipefail
suite=bookworm
target="$1"
arch=$(dpkg --print-architecture)
cache="${HEXHUNT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/hexhunt}"
tarball="$cache/debian-root-$suite-$arch.tar"

make_tarball() {
    local mirror build
    if ! mirror=$("$(dirname "$0")/debian_mirror.sh" "$suite"); then
        echo "debian_root.sh: no apt source of the machine names the $suite suite" >&2
        return 1
    fi
    build=$(mktemp -d "$cache/root.XXXXXX")
    echo "debian_root.sh: making a $suite root with debootstrap (once; cached in $tarball)" >&2
    if ! debootstrap --variant=minbase --arch="$arch" "$suite" "$build" "$mirror" >"$build.log" 2>&1; then
        echo "debian_root.sh: debootstrap failed:" >&2
        tail -n 20 "$build.log" >&2
        rm -rf --one-file-system "$build" "$build.log"
        return 1
    fi
    rm -f "$build.log"
    # What the next runs download lands in the root's archive folder; start it empty.
    rm -f "$build"/var/cache/apt/archives/*.deb
    tar -C "$build" -cf "$tarball.part" . && mv "$tarball.part" "$tarball"
    rm -rf --one-file-system "$build"
}

mkdir -p "$cache" "$target"
exec 8>"$cache/debian-root.lock"
flock 8  # one maker at a time; the others wait and then unpack its tarball
[ -s "$tarball" ] || make_tarball
tar -C "$target" -xf "$tarball"
