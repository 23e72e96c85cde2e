#!/usr/bin/env bash
# Builds the driver, plays tools/driver/demo.txt on the demo scene and leaves demo-1.png and
# demo-2.png in OUT (default: the build folder). Usage: tools/driver/demo-shot.sh [BUILD] [OUT]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
out=${2:-$build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target mathsapp-driver >/dev/null
mkdir -p "$out"
cd "$out"
"$build/mathsapp-driver" --scene demo "$root/tools/driver/demo.txt" | cut -c1-160
echo "wrote $out/demo-1.png and $out/demo-2.png"
