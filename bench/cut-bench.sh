#!/usr/bin/env bash
# Cutting by eye (kdocutbench): the cost of a frame step forward and back with the frame stepper, at
# 640x360 and 1920x1080, on H.264 sources with key frames 10 s apart (x264 -g 250 at 25 fps); the
# filmstrip and loudness of a 10-minute 1080p clip made in the background (time to the first
# thumbnail and to the whole strip); and playback of that clip with and without its overview being
# made meanwhile. Each measure runs ROUNDS times; the load is printed with each.
#
# usage: bench/cut-bench.sh [BUILD_DIR] [ROUNDS]     (BUILD_DIR defaults to build-test)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-test}
rounds=${2:-3}
bench="$top/$build/bin/kdocutbench"
[ -x "$bench" ] || { echo "build the target kdocutbench in $build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source_of() { # size seconds name
  ffmpeg -v error -nostdin -f lavfi -i "testsrc2=size=$1:rate=25:duration=$2" \
    -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=$2" -ac 2 \
    -c:v libx264 -preset ultrafast -g 250 -pix_fmt yuv420p -c:a aac -b:a 128k "$work/$3"
}
source_of 640x360 30 small.mp4
source_of 1920x1080 30 large.mp4
source_of 1920x1080 600 long.mp4

load() { cut -d' ' -f1 /proc/loadavg; }
for round in $(seq "$rounds"); do
  for clip in small large; do
    echo "== round $round, $clip (load $(load))"
    "$bench" steps "$work/$clip.mp4" 30 960x540 20
  done
  echo "== round $round, overview of 10 min 1080p (load $(load))"
  "$bench" overview "$work/long.mp4"
  echo "== round $round, playback 20 s without / with the overview (load $(load))"
  "$bench" playback "$work/long.mp4" 20
  "$bench" playback "$work/long.mp4" 20 with
done
