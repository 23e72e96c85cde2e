#!/usr/bin/env bash
# The web version's figures (bench/web/measure.js: first-visit transfer at 2x and 1x, program
# size, warm start to the first drawn home screen, still-screen CPU, time per frame on a running
# question) beside the desktop's from the same run: its window's start and still-screen CPU
# (scripts/measure-window.sh) and its time per frame on a running question
# (bench_keypad_question_frame). Builds what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build-web.sh >/dev/null
./scripts/install-web-test-deps.sh
cmake --build build -j "$(nproc)" --target mathsapp bench_keypad_question_frame >/dev/null
echo "web: $(node bench/web/measure.js build-web/site-test)"
echo "desktop window: $(scripts/measure-window.sh build/mathsapp 10)"
echo "desktop frame on a running question: $(build/bench_keypad_question_frame \
    --benchmark_format=json 2>/dev/null | python3 -c '
import json, sys
for b in json.load(sys.stdin)["benchmarks"]:
    print(b["name"], round(b["cpu_time"], 1), b["time_unit"], "CPU per frame")')"
