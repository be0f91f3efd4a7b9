#!/usr/bin/env bash
# window-bench.sh [build-dir] [runs]: makes twenty 2 s clips and runs windowbench on them RUNS
# times (default 3): the main window's time per frame shown at its fixed size, while it is
# dragged to 1280 x 800 and back, and at 1280 x 800, with the event loop's longest gaps during the
# drag. Offscreen, so the figures are the window's own painting, not the X server's.
set -euo pipefail
build=${1:-build-test}
runs=${2:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ffmpeg -v error -y -f lavfi -i testsrc=size=160x120:rate=25:duration=2 -f lavfi -i sine=duration=2 \
  -c:v mpeg4 -c:a libmp3lame "$work/clip.avi"
clips=()
for i in $(seq -w 1 20); do
  cp "$work/clip.avi" "$work/clip number $i with a longer name than the column.avi"
  clips+=("$work/clip number $i with a longer name than the column.avi")
done
for run in $(seq 1 "$runs"); do
  echo "run $run, load: $(cut -d' ' -f1-3 /proc/loadavg)"
  QT_QPA_PLATFORM=offscreen "$build/bin/windowbench" "${clips[@]}" 2>/dev/null
done
