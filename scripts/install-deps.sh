#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need; does nothing when all are there.
set -euo pipefail
packages=(
    cmake ninja-build g++ pkg-config clang-format
    libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libfreetype-dev libpulse-dev libvorbis-dev
    pulseaudio pulseaudio-utils
    nlohmann-json3-dev libpugixml-dev libstb-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    python3 librsvg2-bin fonts-open-sans fonts-roboto espeak-ng sox libsox-fmt-all vorbis-tools
    optipng
    xvfb xauth xdotool x11-utils x11-apps openbox
    dpkg-dev file lintian desktop-file-utils appstream util-linux
    emscripten nodejs chromium
)
# Debian's npm comes apart from node; a node that brings its own needs none.
command -v npm >/dev/null || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
