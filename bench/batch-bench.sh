#!/usr/bin/env bash
# bench/batch-bench.sh BUILD_DIR [RUNS] [FORMATS]: a batch of five 60 s 1280x720 25 fps sources (H.264 + AAC)
# converted by the program's conversion driver (batchbench) to AVI, MP4 and MPEG-2 with the
# settings of a first start, against the ffmpeg command line converting the same five files with
# the same settings one after another. Best wall time of RUNS (default 2) each; prints the ratios
# and the longest time the window's event loop did not run during the batch.
set -euo pipefail
build=$1
runs=${2:-2}
formats=${3:-0 3 2}
bench="$build/bin/batchbench"
[ -x "$bench" ] || { echo "build the target batchbench in $build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sources=()
for i in 1 2 3 4 5; do
  ffmpeg -v error -nostdin -f lavfi -i "testsrc2=size=1280x720:rate=25:duration=60" \
    -f lavfi -i "sine=frequency=$((300 + 100 * i)):sample_rate=44100:duration=60" -ac 2 \
    -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac -b:a 128k "$work/source$i.mp4"
  sources+=("$work/source$i.mp4")
done
cat "${sources[@]}" >/dev/null

# The settings of a first start: AVI Xvid (1000 kbit/s) + MP3 128k at source size; MP4 preset 0
# (320x240, 25 fps, MPEG-4 256k + AAC 48k); MPEG-2 2376 kbit/s 24 fps at source size + MP2 128k
# 44.1 kHz stereo.
cli_args() {
  case $1 in
    0) echo "-c:v libxvid -b:v 1000k -vtag XVID -c:a libmp3lame -b:a 128k -f avi" ;;
    3) echo "-s 320x240 -r 25 -c:v mpeg4 -b:v 256k -c:a aac -b:a 48k -f mp4" ;;
    2) echo "-r 24 -c:v mpeg2video -b:v 2376k -maxrate 2376k -bufsize 1835008 -c:a mp2 -b:a 128k -ar 44100 -ac 2 -f vob" ;;
  esac
}

best_ms() { sort -n | head -1; }

for format in $formats; do
  ours=() theirs=() gaps=()
  for ((r = 0; r < runs; r++)); do
    rm -rf "$work/out" && mkdir "$work/out"
    result=$("$bench" "$format" "$work/out" "${sources[@]}" 2>/dev/null)
    ours+=("$(echo "$result" | awk '/^wall_ms/ {print $2}')")
    gaps+=("$(echo "$result" | awk '/^longest_gap_ms/ {print $2}')")
    echo "$result" | grep -E '^(statuses|avi_compressors|longest_gaps_ms|pauses|meter_start)' | sed "s/^/format $format: /"
    rm -rf "$work/cli" && mkdir "$work/cli"
    start=$(date +%s%N)
    for s in "${sources[@]}"; do
      # shellcheck disable=SC2046
      ffmpeg -v error -nostdin -i "$s" $(cli_args "$format") "$work/cli/$(basename "$s").out"
    done
    theirs+=("$(( ($(date +%s%N) - start) / 1000000 ))")
  done
  o=$(printf '%s\n' "${ours[@]}" | best_ms)
  t=$(printf '%s\n' "${theirs[@]}" | best_ms)
  g=$(printf '%s\n' "${gaps[@]}" | sort -n | tail -1)
  awk -v f="$format" -v o="$o" -v t="$t" -v g="$g" \
    'BEGIN { printf "format %s: batch %.1f s, ffmpeg CLI %.1f s, ratio %.2f, longest event-loop gap %d ms\n", f, o / 1000, t / 1000, o / t, g }'
done
