#!/usr/bin/env bash
# Measures the CPU the game uses over 10 s with focus lost (and, for comparison, with focus),
# on a virtual X display. Usage: scripts/measure-background-cpu.sh [GAME-BINARY] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/mathsapp}
seconds=${2:-10}
if [ -z "${MEASURE_ON_XVFB:-}" ]; then
    MEASURE_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$binary" "$seconds"
fi

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Percent of one core used by process $1 over $seconds seconds.
measure() {
    local before after hz
    hz=$(getconf CLK_TCK)
    before=$(ticks "$1")
    sleep "$seconds"
    after=$(ticks "$1")
    awk -v d=$((after - before)) -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * d / hz / s }'
}

"$binary" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=""
for _ in $(seq 50); do
    window=$(xdotool search --name "Pindo maths" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "the game's window did not appear" >&2; exit 1; }

# There is no window manager: hand the keyboard focus over by hand.
xdotool windowfocus --sync "$window"
sleep 1
focused=$(measure "$pid")
# Another window takes the focus, as when the player switches to another program.
xmessage -geometry +0+0 "another program" 2>/dev/null &
other=$!
otherWindow=""
for _ in $(seq 50); do
    otherWindow=$(xdotool search --name "xmessage" 2>/dev/null | head -1 || true)
    [ -n "$otherWindow" ] && break
    sleep 0.1
done
xdotool windowfocus --sync "$otherWindow"
sleep 1
background=$(measure "$pid")
kill "$other"
echo "{\"focused_cpu_percent\": $focused, \"focus_lost_cpu_percent\": $background, \"seconds\": $seconds}"
