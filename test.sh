#!/usr/bin/env bash
# Installs what is missing, builds both desktop configurations (plain and sanitized) and the web
# version, and runs every test, the browser tests in headless Chromium among them.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

jobs=$(nproc)
root=$PWD
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
# The sanitized build reuses the assets of the plain one (they are data, not code) and leaves out
# the benchmarks, which measure the plain build.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMATHSAPP_SANITIZE=ON \
    -DMATHSAPP_BUILD_ASSETS=OFF -DMATHSAPP_ASSET_DIR="$root/build/assets" \
    -DMATHSAPP_BUILD_BENCHMARKS=OFF
cmake --build build-asan -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build -j "$jobs" --output-on-failure
ctest --test-dir build-asan -j "$jobs" --output-on-failure

# The web version, and its tests in headless Chromium. Each browser test starts a browser of
# its own and some run on the clock: two at a time.
./scripts/build-web.sh
./scripts/install-web-test-deps.sh
ctest --test-dir build-web -j 2 --output-on-failure
