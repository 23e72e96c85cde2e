#!/usr/bin/env bash
# Installs what is missing, builds the game and its Debian package, and has lintian check it;
# then builds the web version and packs its folder for a static web host.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target package
deb=$(ls build/package/pindo-maths_*.deb)
lintian "$deb"
echo "The package: $deb (install it with: sudo apt install ./$deb)"

./scripts/build-web.sh
version=$(dpkg-deb -f "$deb" Version)
web=build/package/pindo-maths-web_$version.tar.gz
tar -C build-web --transform "s|^site|pindo-maths-web_$version|" --owner=0 --group=0 \
    --sort=name -czf "$web" site
echo "The web version: $web (unpack it on any static web host, see the README)"
