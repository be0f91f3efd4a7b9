#!/usr/bin/env bash
# bench/together-bench.sh BUILD_DIR [RUNS]: the window's batch (batchbench: the conversion driver with
# the real engines) with "Files converted at once" 2 against 1, on the same work, runs alternating:
# 40 sources of 8 s (320x240 MPEG-4 + MP3) to MP3, and 12 sources of 10 s 1280x720 (H.264 + AAC) to
# MP4 (preset 0). Also a file-server batch (MPEG-2) one at a time. Prints, per case, the min and
# median wall and CPU time, the throughput ratio of 2 against 1 (by the min and the median wall
# time), the longest event-loop gap of the GUI thread, and the load before and after.
set -euo pipefail
build=$1
runs=${2:-3}
bench="$build/bin/batchbench"
[ -x "$bench" ] || { echo "build the target batchbench in $build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/mp3src" "$work/mp4src"
for i in $(seq 1 40); do
  ffmpeg -v error -nostdin -f lavfi -i "testsrc=size=320x240:rate=25:duration=8" \
    -f lavfi -i "sine=frequency=$((200 + 10 * i)):sample_rate=44100:duration=8" -ac 2 \
    -c:v mpeg4 -c:a libmp3lame -b:a 128k "$work/mp3src/s$i.avi"
done
for i in $(seq 1 12); do
  ffmpeg -v error -nostdin -f lavfi -i "testsrc2=size=1280x720:rate=25:duration=10" \
    -f lavfi -i "sine=frequency=$((300 + 50 * i)):sample_rate=44100:duration=10" -ac 2 \
    -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac -b:a 128k "$work/mp4src/s$i.mp4"
done
cat "$work"/mp3src/* "$work"/mp4src/* >/dev/null
echo "load before: $(uptime | sed 's/.*load average: //')"

# run FORMAT FILES_AT_ONCE SOURCE_FOLDER: one batch; prints "wall_ms cpu_s longest_gap_ms"
run() {
  rm -rf "$work/out" && mkdir "$work/out"
  local result
  result=$(BENCH_FILES_AT_ONCE=$2 "$bench" "$1" "$work/out" "$3"/* 2>/dev/null) || { echo "batch failed" >&2; exit 1; }
  echo "$(echo "$result" | awk '/^wall_ms/ {print $2}') $(echo "$result" | awk '/^cpu_s/ {print $2}') $(echo "$result" | awk '/^longest_gap_ms/ {print $2}')"
}
stats() { # column of "wall cpu gap" lines -> "min median"
  sort -n | awk '{ v[NR] = $1 } END { printf "%s %s", v[1], (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

for case in "9 mp3src MP3" "3 mp4src MP4"; do
  set -- $case
  format=$1 folder=$2 name=$3
  one=() two=()
  for ((r = 0; r < runs; r++)); do
    one+=("$(run "$format" 1 "$work/$folder")")
    two+=("$(run "$format" 2 "$work/$folder")")
  done
  w1=$(printf '%s\n' "${one[@]}" | awk '{print $1}' | stats)
  w2=$(printf '%s\n' "${two[@]}" | awk '{print $1}' | stats)
  c1=$(printf '%s\n' "${one[@]}" | awk '{print $2}' | stats)
  c2=$(printf '%s\n' "${two[@]}" | awk '{print $2}' | stats)
  g2=$(printf '%s\n' "${two[@]}" | awk '{print $3}' | sort -n | tail -1)
  awk -v n="$name" -v w1="$w1" -v w2="$w2" -v c1="$c1" -v c2="$c2" -v g="$g2" 'BEGIN {
    split(w1, a, " "); split(w2, b, " "); split(c1, c, " "); split(c2, d, " ")
    printf "%s: 1 at once wall %.1f/%.1f s cpu %.1f/%.1f s; 2 at once wall %.1f/%.1f s cpu %.1f/%.1f s (min/median); throughput %.2fx (min) %.2fx (median); longest gap at 2: %d ms\n",
      n, a[1] / 1000, a[2] / 1000, c[1], c[2], b[1] / 1000, b[2] / 1000, d[1], d[2], a[1] / b[1], a[2] / b[2], g }'
done

# The file-server road (MPEG-2), one at a time: the copy runs on a slot's thread.
gaps=()
for ((r = 0; r < runs; r++)); do
  gaps+=("$(run 2 1 "$work/mp4src" | awk '{print $3}')")
done
echo "MPEG-2 (file server): longest gap $(printf '%s\n' "${gaps[@]}" | sort -n | tail -1) ms"
echo "load after: $(uptime | sed 's/.*load average: //')"
