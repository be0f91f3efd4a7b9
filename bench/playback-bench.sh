#!/usr/bin/env bash
# The preview player (kdoplaybench) on a 60 s 1280x720 25 fps H.264 + AAC source: frames shown and
# dropped, audio/video drift and position-report cadence, in the main window's 247x149 preview and
# at full size, once silent (no audio device: the steady clock leads) and once with sound into a
# private PulseAudio null sink (the device's position leads), when pulseaudio is installed.
#
# usage: bench/playback-bench.sh [BUILD_DIR] [SECONDS]     (BUILD_DIR defaults to build-play)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-play}
seconds=${2:-60}
bench="$top/$build/bin/kdoplaybench"
[ -x "$bench" ] || { echo "build the target kdoplaybench in $build first" >&2; exit 2; }

work=$(mktemp -d)
pulse=""
cleanup() {
  [ -n "$pulse" ] && kill "$pulse" 2>/dev/null && wait "$pulse" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
src="$work/source.mp4"
ffmpeg -v error -nostdin -f lavfi -i "testsrc2=size=1280x720:rate=25:duration=$seconds" \
  -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=$seconds" -ac 2 \
  -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac -b:a 128k "$src"

export XDG_RUNTIME_DIR="$work/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"
run() { "$bench" "$src" "$2" 2>/dev/null | grep -E '^(surface|longest_gaps_ms)' | sed "s/^/$1: /"; }

# No server: Qt lists no audio device.
run "silent " 247x149
run "silent " 1280x720

if command -v pulseaudio >/dev/null; then
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=file:"$work/pulse.log" \
    --load="module-null-sink sink_name=nullsink" --load=module-native-protocol-unix &
  pulse=$!
  for _ in $(seq 50); do pulseaudio --check 2>/dev/null && break; sleep 0.1; done
  run "sound  " 247x149
  run "sound  " 1280x720
else
  echo "pulseaudio is not installed: no runs with sound"
fi
