#!/usr/bin/env bash
# Installs what is missing, builds the game and its Debian package, and has lintian check it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target package
deb=$(ls build/package/pindo-maths_*.deb)
lintian "$deb"
echo "The package: $deb (install it with: sudo apt install ./$deb)"
