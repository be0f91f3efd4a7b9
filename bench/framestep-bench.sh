#!/usr/bin/env bash
# A frame step of the preview (kdostepbench: the playback loaded paused at a frame, until that frame
# is on screen in the preview window's 960x540) against the command line's own exact seek to one
# frame (`ffmpeg -ss T -i SOURCE -frames:v 1 -f null -`), on a 30 s 1280x720 25 fps H.264 + AAC
# source with x264's default key frame distance (10 s, the worst a step meets), ten steps spread
# over the source. Rounds alternate ours and the reference; per round: wall and CPU seconds of the
# ten steps and the load.
#
# usage: bench/framestep-bench.sh [BUILD_DIR] [ROUNDS]     (BUILD_DIR defaults to build-play)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-play}
rounds=${2:-3}
bench="$top/$build/bin/kdostepbench"
[ -x "$bench" ] || { echo "build the target kdostepbench in $build first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$top/bench/timing.sh"
src="$work/source.mp4"
ffmpeg -v error -nostdin -f lavfi -i "testsrc2=size=1280x720:rate=25:duration=30" \
  -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=30" -ac 2 \
  -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac -b:a 128k "$src"

# The same ten frames kdostepbench steps to.
reference() {
  for i in $(seq 0 9); do
    ffmpeg -v error -nostdin -ss "$(awk -v i="$i" 'BEGIN { printf "%.2f", int(29 * (i + 0.5) / 10 * 25 + 7) / 25 }')" \
      -i "$src" -an -frames:v 1 -f null -
  done
}
export -f reference
export src

for _ in $(seq "$rounds"); do
  measure "$bench" "$src" 30 960x540 10 | sed 's/^/ours /' >>"$work/runs"
  measure bash -c reference | sed 's/^/ffmpeg /' >>"$work/runs"
done
for side in ours ffmpeg; do
  wall=$(awk -v s="$side" '$1 == s { print $2 }' "$work/runs" | min_median)
  cpu=$(awk -v s="$side" '$1 == s { print $3 }' "$work/runs" | min_median)
  loads=$(awk -v s="$side" '$1 == s { printf "%s ", $5 }' "$work/runs")
  echo "$side: wall min/median $wall s, cpu min/median $cpu s (10 steps; load $loads)"
done
