#!/usr/bin/env bash
# The real window on a virtual X display (Xvfb, SDL's OpenGL renderer), first launch on an empty
# store: the time from exec to the first frame showing the home screen (the window grabbed with
# xwd every 20 ms), the CPU the game uses while the home screen's hint blinks and on the still
# menu, and the resident memory on both. Prints one line of JSON.
# Usage: scripts/measure-window.sh [GAME-BINARY] [SECONDS]     (defaults: build/mathsapp 10)
set -euo pipefail
cd "$(dirname "$0")/.."
binary=$(realpath "${1:-build/mathsapp}")
seconds=${2:-10}
scripts/install-deps.sh
if [ -z "${MEASURE_ON_XVFB:-}" ]; then
    MEASURE_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$binary" "$seconds"
fi

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data"

nowMs() { echo $(($(date +%s%N) / 1000000)); }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
residentMiB() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
# Percent of one core used by process $1 over $seconds seconds.
cpuPercent() {
    local before after
    before=$(ticks "$1")
    sleep "$seconds"
    after=$(ticks "$1")
    awk -v d=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
        'BEGIN { printf "%.2f", 100 * d / hz / s }'
}
# Whether the grabbed window $1 shows a picture: more than a few colours on a grid of points.
shows() {
    python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
if len(data) < 100: sys.exit(1)
h = struct.unpack(">25I", data[:100])
start, width, height, line, size = h[0] + h[19] * 12, h[4], h[5], h[12], h[11] // 8
colours = {data[start + y * line + x * size:start + y * line + x * size + 3]
           for y in range(0, height, max(height // 20, 1)) for x in range(0, width, max(width // 12, 1))}
sys.exit(0 if len(colours) > 8 else 1)
PY
}

start=$(nowMs)
"$binary" >"$work/log" 2>&1 &
pid=$!
window=""
until [ -n "$window" ]; do
    window=$(xdotool search --name "Pindo maths" 2>/dev/null | head -1 || true)
    [ "$(($(nowMs) - start))" -lt 10000 ] || { echo "the game's window did not appear" >&2; exit 1; }
done
firstFrame=""
until [ -n "$firstFrame" ]; do
    xwd -id "$window" -silent >"$work/frame.xwd" 2>/dev/null || true
    grabbed=$(nowMs)
    if shows "$work/frame.xwd"; then firstFrame=$((grabbed - start)); fi
    [ "$(($(nowMs) - start))" -lt 10000 ] || { echo "no home screen was drawn" >&2; exit 1; }
    sleep 0.02
done

xdotool windowfocus --sync "$window"
sleep 2
homeResident=$(residentMiB "$pid")
blinking=$(cpuPercent "$pid")
# The menu button, at the top right of the default 518x921 window.
read -r width height < <(xdotool getwindowgeometry "$window" | awk -F'[ x]+' '/Geometry/ {print $3, $4}')
xdotool mousemove --window "$window" $((width * 919 / 1000)) $((height * 84 / 1000)) click 1
sleep 3
menuResident=$(residentMiB "$pid")
still=$(cpuPercent "$pid")
sound="null"
server=$(pgrep -x -n pipewire || pgrep -x -n pulseaudio || true)
[ -z "$server" ] || sound=$(cpuPercent "$server")
echo "{\"firstHomeFrameMs\": $firstFrame, \"homeBlinkingCpuPercent\": $blinking," \
    "\"menuStillCpuPercent\": $still, \"soundServerCpuPercent\": $sound," \
    "\"homeResidentMiB\": $homeResident, \"menuResidentMiB\": $menuResident, \"seconds\": $seconds}"
