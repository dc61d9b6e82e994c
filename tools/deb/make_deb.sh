#!/usr/bin/env bash
# make_deb.sh BUILD_DIR: packs a built tree as BUILD_DIR/package/hexhunt_VERSION_ARCH.deb
# (cpack's DEB generator, with the package's library dependencies from dpkg-shlibdeps)
# and prints the package's path. Old packages of the folder are removed first, so the
# folder holds the one just made.
set -euo pipefail
build="$1"
rm -f "$build"/package/hexhunt_*.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log" >&2; exit 1; }
deb=$(ls "$build"/package/hexhunt_*.deb)
echo "$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")"
