#!/usr/bin/env bash
# The desktop sound's cue latency on a PulseAudio null sink of its own: CUES cues of a 0.1 s
# square wave over the menu music at volume 0, then as many from silence (the stream corked
# between them); prints the median and range of each, measured on the sink's monitor.
# Usage: scripts/measure-cue-latency.sh [BUILD-DIR] [CUES]   (defaults: build 25)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
cues=${2:-25}
for p in pulseaudio pulseaudio-utils sox vorbis-tools; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ -n "${missing[*]:-}" ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
        "${missing[@]}" >/dev/null
fi
cmake --build "$build" --target bench_sound_cue_latency assets >/dev/null

work=$(mktemp -d)
pulse=""
cleanup() {
    [ -z "$pulse" ] || kill "$pulse" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/pulse"
export PULSE_RUNTIME_PATH="$work/pulse" PULSE_SERVER="unix:$work/pulse/native"
HOME="$work/pulse" pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
    -L "module-null-sink sink_name=null" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$work/pulse/native" \
    >"$work/pulse.log" 2>&1 &
pulse=$!
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null || { echo "PulseAudio did not start: $(cat "$work/pulse.log")" >&2; exit 1; }

sox -n -r 44100 -c 1 -b 16 -e signed-integer "$work/cue.wav" synth 0.1 square 880 vol 0.5
oggenc -Q -o "$work/cue.ogg" "$work/cue.wav"
music="$build/assets/sounds/retro_game_music.ogg"
for mode in ${MODES:-music silence}; do
    "$build/bench_sound_cue_latency" "$work/cue.ogg" "$music" "$cues" "$mode" null.monitor
done
