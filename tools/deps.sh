# Installs the Debian packages the game needs to build, test and run, when one is
# missing. Sourced by play.sh, test.sh and install.sh. Quiet when everything is there.
hexhunt_packages=(
    g++ cmake ninja-build pkg-config help2man
    libsdl2-dev libx11-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libfreetype-dev
    libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
    libsqlite3-dev libsimdjson-dev libpugixml-dev nettle-dev libcli11-dev libutfcpp-dev
    libcurl4-openssl-dev nlohmann-json3-dev
    libgtest-dev libbenchmark-dev
    libpqxx-dev libhiredis-dev libcpp-httplib-dev postgresql redis-server redis-tools
    fonts-lato desktop-file-utils
    wbritish wbritish-large hunspell-tr
)
# What making and checking the Debian package needs (test.sh and install.sh --deb):
# dpkg-shlibdeps, lintian, the metainfo validator, debootstrap for the install test, and
# librsvg's renderer, with which the tests look at the scalable icon.
hexhunt_package_tools=(
    dpkg-dev file xz-utils lintian appstream debootstrap librsvg2-bin
)
# What the window test needs: an X server of its own (Xvfb), a window manager (openbox), keys
# pressed into the window and its size read (xdotool, x11-utils), its picture (x11-apps, netpbm).
hexhunt_window_tools=(
    xvfb openbox xdotool x11-utils x11-apps netpbm
)

# hexhunt_install_missing [EXTRA_PACKAGES...]: the game's packages and these.
hexhunt_install_missing() {
    local missing=()
    local p
    for p in "${hexhunt_packages[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
            echo "hexhunt needs these packages and cannot install them without root or sudo: ${missing[*]}" >&2
            return 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    # A fresh machine may have no package lists yet.
    if ! ls /var/lib/apt/lists/*_Packages >/dev/null 2>&1; then
        $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq >/dev/null
    fi
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Configures (once) and builds a tree: hexhunt_build DIR [cmake options...]
hexhunt_build() {
    local dir="$1"
    shift
    local werror=OFF
    [ "${HEXHUNT_WERROR:-0}" = "1" ] && werror=ON
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHEXHUNT_WERROR="$werror" "$@" >/dev/null
    else
        cmake -S . -B "$dir" -DHEXHUNT_WERROR="$werror" "$@" >/dev/null
    fi
    # HEXHUNT_JOBS caps the parallel compiles on a machine shared by several builds.
    ninja -C "$dir" --quiet -j "${HEXHUNT_JOBS:-$(nproc)}"
}
