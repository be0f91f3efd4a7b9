#!/usr/bin/env bash
# The file server's copy loop (videofile_bench) against the ffmpeg command line on the same work:
# a 60 s 1280x720 25 fps H.264 + AAC source to an MPEG-2 program stream at source size
# (mpeg2video 2376 kbit/s with the same VBV, mp2 128 kbit/s 44.1 kHz stereo), back to back,
# best of N runs each. Prints wall and CPU seconds, peak RSS and the ratios.
#
# usage: bench/videofile-bench.sh [BUILD_DIR] [RUNS]     (BUILD_DIR defaults to build-fs)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-fs}
runs=${2:-3}
bench="$top/$build/bin/videofile_bench"
[ -x "$bench" ] || { echo "build the target videofile_bench in $build first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src="$work/source.mp4"
ffmpeg -v error -nostdin -f lavfi -i testsrc2=size=1280x720:rate=25:duration=60 \
  -f lavfi -i sine=frequency=440:sample_rate=44100:duration=60 -ac 2 \
  -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac -b:a 128k "$src"

# Prints "wall cpu peak-RSS-MB" of one command, from GNU time.
measure() {
  /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$@" >/dev/null 2>"$work/log" || { cat "$work/log" >&2; exit 1; }
  awk '{ printf "%.2f %.2f %d\n", $1, $2 + $3, $4 / 1024 }' "$work/time"
}

# The smallest wall time and the smallest CPU time over the runs, each on its own, and the largest RSS.
best() {
  awk 'NR == 1 || $1 < w { w = $1 } NR == 1 || $2 < c { c = $2 } $3 > m { m = $3 }
       END { printf "%.2f %.2f %d\n", w, c, m }'
}

ours=() theirs=()
for ((i = 0; i < runs; i++)); do
  rm -f "$work/ours.mpg" "$work/cli.mpg"
  ours+=("$(measure "$bench" "$src" "$work/ours.mpg" 2376)")
  theirs+=("$(measure ffmpeg -nostdin -v error -i "$src" -c:v mpeg2video -b:v 2376k -maxrate 2376k \
    -bufsize 1835008 -c:a mp2 -b:a 128k -ar 44100 -ac 2 -f vob "$work/cli.mpg")")
done
o=$(printf '%s\n' "${ours[@]}" | best)
t=$(printf '%s\n' "${theirs[@]}" | best)
ffprobe -v error -show_entries format=duration -of csv=p=0 "$work/ours.mpg" | sed 's/^/file server output duration s: /'
echo "file server wall s, cpu s, RSS MB: $o"
echo "ffmpeg CLI  wall s, cpu s, RSS MB: $t"
awk -v o="$o" -v t="$t" 'BEGIN { split(o, a, " "); split(t, b, " ");
  printf "ratio wall %.2f, cpu %.2f\n", a[1] / b[1], a[2] / b[2] }'
