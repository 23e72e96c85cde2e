#!/usr/bin/env bash
# Builds the libraries of the web build (SDL2, SDL2_image with its own PNG decoder, SDL2_mixer
# with its own Ogg Vorbis decoder, FreeType, pugixml and nlohmann-json) for
# WebAssembly from Debian's source packages, pinned to the versions Debian 12 ships. The built
# prefix is kept outside the clone, keyed by those versions and this script, so that a second
# build finds it at once. Prints the prefix.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/web-env.sh"

sources=(
    libsdl2=2.26.5+dfsg-1
    libsdl2-image=2.6.3+dfsg-1
    libsdl2-mixer=2.6.2+dfsg-2
    freetype=2.12.1+dfsg-5+deb12u4
    pugixml=1.13-0.2
    nlohmann-json3=3.11.2-2
)
key=$( (printf '%s\n' "${sources[@]}" "$web_emscripten_version"; cat "$0") | sha256sum | cut -c1-16)
prefix="$web_cache_root/libs-$key"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

web_prepare_emscripten
work="$web_cache_root/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial" "$work/apt/cache/archives/partial" \
    "$work/src"

# The archive entries this machine already uses, as source entries, in an apt state of our own.
for list in /etc/apt/sources.list.d/*.sources; do
    [ -e "$list" ] || continue
    sed -e 's/^Types:.*\bdeb\b.*/Types: deb-src/' "$list" >"$work/apt/sources.list.d/$(basename "$list")"
done
if [ -s /etc/apt/sources.list ]; then
    sed -n -e 's/^deb\s/deb-src /p' /etc/apt/sources.list >"$work/apt/sources.list"
else
    : >"$work/apt/sources.list"
fi
apt_options=(
    -o "Dir::Etc::SourceList=$work/apt/sources.list"
    -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
    -o "Dir::State::Lists=$work/apt/lists"
    -o "Dir::Cache=$work/apt/cache"
    -o "APT::Sandbox::User=root"
)
echo "Fetching the source packages of the web build's libraries" >&2
apt-get "${apt_options[@]}" -qq update >&2
(cd "$work/src" && apt-get "${apt_options[@]}" -qq source "${sources[@]}" >&2)

jobs=$(nproc)
build() {
    local name=$1
    shift
    local dir
    dir=$(find "$work/src" -maxdepth 1 -type d -name "$name-[0-9]*" | head -1)
    echo "Building $name for the web" >&2
    emcmake cmake -S "$dir" -B "$work/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_CXX_FLAGS=-fwasm-exceptions "$@" >"$work/$name.log" 2>&1 ||
        { cat "$work/$name.log" >&2; exit 1; }
    cmake --build "$work/build/$name" -j "$jobs" >>"$work/$name.log" 2>&1 &&
        cmake --install "$work/build/$name" >>"$work/$name.log" 2>&1 ||
        { tail -50 "$work/$name.log" >&2; exit 1; }
}

# The C++ libraries throw as the game does, with WebAssembly's own exceptions (CMAKE_CXX_FLAGS).
# SDL's threads need the browser's shared memory, which the game does without.
build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
build libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
build libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVE=ON
build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build pugixml -DPUGIXML_BUILD_TESTS=OFF
build nlohmann-json3 -DJSON_BuildTests=OFF -DJSON_Install=ON

rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
