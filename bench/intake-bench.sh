#!/usr/bin/env bash
# bench/intake-bench.sh BUILD_DIR [FILES] [RUNS]: makes FILES (default 500) media files of the
# acceptance size (10 s, 640x480 25 fps, stereo 44.1 kHz, in five containers), then times the
# program's folder intake with the real probe (intakebench) RUNS times (default 1) without a window
# and through the real main window, alternating, and prints the minimum and median of each; then
# ffprobe reading the same durations one file after another.
set -euo pipefail
build=$1
count=${2:-500}
runs=${3:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src=$work/src
media=$work/media
mkdir -p "$src" "$media"

make_source() { # name, codec args...
  local name=$1; shift
  ffmpeg -v error -y -f lavfi -i testsrc2=size=640x480:rate=25:duration=10 \
    -f lavfi -i sine=frequency=440:sample_rate=44100:duration=10 -ac 2 "$@" "$src/$name"
}
make_source s.avi -c:v mpeg4 -b:v 1000k -c:a libmp3lame -b:a 128k
make_source s.mp4 -c:v libx264 -preset veryfast -b:v 1000k -c:a aac -b:a 128k
make_source s.mpg -c:v mpeg1video -b:v 1500k -c:a mp2 -b:a 192k
make_source s.flv -c:v flv -b:v 800k -c:a libmp3lame -b:a 128k -ar 44100
make_source s.wmv -c:v wmv2 -b:v 1000k -c:a wmav2 -b:a 128k
ls -l "$src" | awk 'NR>1 {print "source", $9, $5, "bytes"}'

exts=(avi mp4 mpg flv wmv)
for ((i = 0; i < count; i++)); do
  ext=${exts[$((i % 5))]}
  cp "$src/s.$ext" "$media/clip$(printf %03d "$i").$ext"
done
du -sh "$media" | awk '{print "media", $1}'

# Warm the page cache so that both sides read from memory.
cat "$media"/* >/dev/null

echo "--- intake through the job list (real probe), windowless and through the window, alternating"
declare -A walls cpus
for ((r = 1; r <= runs; r++)); do
  for mode in windowless window; do
    args=("$media")
    [ "$mode" = window ] && args+=(--window)
    out=$("$build/bin/intakebench" "${args[@]}")
    wall=$(awk '$1 == "wall_ms" {print $2}' <<<"$out")
    cpu=$(awk '$1 == "cpu_ms" {print $2}' <<<"$out")
    gap=$(awk '$1 == "longest_gap_ms" {print $2}' <<<"$out")
    rows=$(awk '$1 == "rows" {print $2}' <<<"$out")
    echo "run $r $mode rows $rows wall_ms $wall cpu_ms $cpu longest_gap_ms $gap load $(cut -d' ' -f1 /proc/loadavg)"
    walls[$mode]+="$wall "
    cpus[$mode]+="$cpu "
  done
done
stats() { tr ' ' '\n' | grep . | sort -n | awk '{v[NR] = $1} END {m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print "min", v[1], "median", m}'; }
for mode in windowless window; do
  echo "$mode wall_ms $(stats <<<"${walls[$mode]}") cpu_ms $(stats <<<"${cpus[$mode]}")"
done

echo "--- ffprobe, one process per file"
start=$(date +%s.%N)
for f in "$media"/*; do
  ffprobe -v error -show_entries format=duration -of csv=p=0 "$f" >/dev/null
done
end=$(date +%s.%N)
echo "ffprobe_wall_ms $(echo "($end - $start) * 1000 / 1" | bc)"
