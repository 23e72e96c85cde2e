#!/usr/bin/env bash
# Median wall time, over 10 runs, from starting the driver on an empty store to the end of its
# first command: the root view built, the fonts generated and the pictures loaded.
# Usage: scripts/measure-startup.sh [BUILD] [DPI]   (DPI 480 loads the 2x pictures)
set -euo pipefail
build=${1:-build}
dpi=${2:-480}
store=$(mktemp -d)
trap 'rm -rf "$store"' EXIT
times=()
for _ in $(seq 10); do
    rm -rf "${store:?}"/*
    start=$(date +%s%N)
    echo quit | "$build/mathsapp-driver" --dpi "$dpi" --store "$store" >/dev/null
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "runs (ms): ${sorted[*]}"
echo "median: $(((sorted[4] + sorted[5]) / 2)) ms"
