#!/usr/bin/env bash
# Builds the web version: the page a static host serves in build-web/site (and the test build
# in build-web/site-test). Installs what is missing; the assets come from the desktop build.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
. scripts/web-env.sh
prefix=$(./scripts/build-web-libs.sh)
# The libraries of earlier recipes are of no further use.
find "$web_cache_root" -maxdepth 1 -name 'libs-*' ! -path "$prefix" -exec rm -rf {} +
jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The browser tests compare an export with the desktop driver's.
cmake --build build -j "$jobs" --target assets mathsapp-driver
# CMake keeps the libraries it found: a build folder made on an earlier prefix starts afresh.
if [ -f build-web/CMakeCache.txt ] && ! grep -qx "CMAKE_PREFIX_PATH:UNINITIALIZED=$prefix" build-web/CMakeCache.txt; then
    rm -f build-web/CMakeCache.txt
fi
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DMATHSAPP_BUILD_ASSETS=OFF -DMATHSAPP_ASSET_DIR="$PWD/build/assets" \
    -DMATHSAPP_DESKTOP_DRIVER="$PWD/build/mathsapp-driver" >/dev/null
cmake --build build-web -j "$jobs"
