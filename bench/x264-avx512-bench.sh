#!/usr/bin/env bash
# bench/x264-avx512-bench.sh [ROUNDS]: what running libx264 without its AVX-512 code costs. The
# engine hands x264 the processor's instruction sets less AVX-512, because x264 0.164's AVX-512
# routines read memory they never wrote and a second encode in one process then differs from run
# to run. The ffmpeg command line encodes a 10 s 1280x720 clip with x264's own detection and with
# the engine's list, alternately, ROUNDS (default 5) times each; prints min and median of wall and
# CPU (user + system) seconds of each, and the load before and after.
set -euo pipefail
rounds=${1:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ffmpeg -v error -nostdin -f lavfi -i "testsrc2=size=1280x720:rate=30:duration=10" -c:v ffv1 "$work/src.mkv"

# The sets x264 finds here, as its log names them, less AVX-512.
found=$(ffmpeg -nostdin -i "$work/src.mkv" -frames:v 1 -c:v libx264 -f null - 2>&1 |
  sed -n 's/.*using cpu capabilities: //p' | head -1)
without=$(tr ' ' '\n' <<<"$found" | grep -v -i avx512 | paste -sd, -)
echo "x264 finds: $found"
echo "engine's list: $without"

measure() { # label, extra options...
  local label=$1
  shift
  /usr/bin/time -f "$label %e %U %S" -a -o "$work/times" \
    ffmpeg -v error -nostdin -threads 2 -i "$work/src.mkv" -c:v libx264 -preset medium -crf 23 "$@" -f null -
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for _ in $(seq "$rounds"); do
  measure auto
  measure without -x264-params "asm=$without"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

median() { sort -n | awk '{ v[NR] = $1 } END { printf "min %.2f median %.2f", v[1], v[int((NR + 1) / 2)] }'; }
summary() { # label
  local rows
  rows=$(awk -v l="$1" '$1 == l { print $2, $3 + $4 }' "$work/times")
  printf '%-8s wall %s s   cpu %s s   (%d runs)\n' "$1" "$(cut -d' ' -f1 <<<"$rows" | median)" \
    "$(cut -d' ' -f2 <<<"$rows" | median)" "$(wc -l <<<"$rows")"
}
summary auto
summary without
