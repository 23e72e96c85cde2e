#!/usr/bin/env bash
# The web version's figures (bench/web/measure.js: first-visit transfer at 2x and 1x, program
# size, warm start to the first drawn home screen, still-screen CPU, the game's turns on a running
# question) beside the desktop's from the same run: its window's start and still-screen CPU
# (scripts/measure-window.sh) and its window's turns on the same question at the same 720 by 1280
# pixels (bench_window_question_turn on Xvfb, as the page's turns are timed: events, update,
# drawing and handing the picture over). Builds what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build-web.sh >/dev/null
./scripts/install-web-test-deps.sh
cmake --build build -j "$(nproc)" --target mathsapp bench_window_question_turn >/dev/null
echo "web: $(node bench/web/measure.js build-web/site-test)"
echo "desktop window: $(scripts/measure-window.sh build/mathsapp 10)"
store=$(mktemp -d)
trap 'rm -rf "$store"' EXIT
echo "desktop window's turns on a running question: $(XDG_DATA_HOME="$store" \
    xvfb-run -a -s "-screen 0 1600x1500x24" build/bench_window_question_turn 2>/dev/null)"
