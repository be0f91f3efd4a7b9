#!/usr/bin/env bash
# The picture chain on the engine road (kdoconvert), two questions:
#  plain:   a plain source (progressive, square pixels, SDR, upright) costs what it cost before the
#           chain existed: this build's kdoconvert against a reference build's (REF_BUILD, e.g. the
#           main checkout's), at the source's own size (no filter at all) and at a chosen size
#           (the scale that was a direct swscale call).
#  fields, tonemap: deinterlacing and tone mapping against the ffmpeg command line doing the same
#           work (same filters, encoder and settings).
# The sides alternate run by run; prints every run (wall and CPU seconds, peak RSS, load average)
# and per case the minimum and median of each side and their ratios.
#
# usage: bench/picture-bench.sh [BUILD_DIR] [RUNS] [REF_BUILD] [CASES]
#        BUILD_DIR defaults to build-test, RUNS to 5, REF_BUILD to /work/main/build-test,
#        CASES to "plain-own plain-sized fields tonemap"
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-test}
runs=${2:-5}
ref=${3:-/work/main/build-test}
cases=${4:-plain-own plain-sized fields tonemap}
ours="$top/$build/bin/kdoconvert"
theirs="$ref/bin/kdoconvert"
[ -x "$ours" ] || { echo "build the target kdoconvert in $build first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# 20 s sources: plain 720p H.264; 720x480 woven fields (MPEG-2, top field first); 720p PQ HEVC.
ffmpeg -v error -nostdin -f lavfi -i testsrc2=size=1280x720:rate=25:duration=20 \
  -f lavfi -i sine=frequency=440:sample_rate=44100:duration=20 -ac 2 \
  -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac -b:a 128k "$work/plain.mp4"
ffmpeg -v error -nostdin -f lavfi -i testsrc2=size=720x480:rate=50:duration=20,tinterlace=mode=interleave_top,setfield=tff \
  -c:v mpeg2video -flags +ilme+ildct -top 1 -b:v 6M "$work/fields.mpg"
ffmpeg -v error -nostdin -f lavfi -i testsrc2=size=1280x720:rate=25:duration=20,format=yuv420p10le \
  -c:v libx265 -preset ultrafast -pix_fmt yuv420p10le -color_primaries bt2020 -color_trc smpte2084 \
  -colorspace bt2020nc -x265-params log-level=error:colorprim=bt2020:transfer=smpte2084:colormatrix=bt2020nc \
  "$work/pq.mp4"
cat "$work"/*.mp4 "$work"/*.mpg >/dev/null

source_of() {
  case $1 in
    plain-*) echo "$work/plain.mp4" ;;
    fields) echo "$work/fields.mpg" ;;
    tonemap) echo "$work/pq.mp4" ;;
  esac
}

# Our side: the kdoconvert properties of each case.
ours_args() {
  case $1 in
    plain-own) echo "OutputType=4 OutputFileWidth=1280 OutputFileHeight=720 FLVVideoBitrate=1024000 FLVAudioBitrate=128000 FLVAudioSampleRate=44100 FLVAudioChannels=1" ;;
    plain-sized) echo "OutputType=4 OutputFileWidth=320 OutputFileHeight=240 FLVVideoBitrate=512000 FLVAudioBitrate=128000 FLVAudioSampleRate=44100 FLVAudioChannels=1" ;;
    fields) echo "OutputType=4 OutputFileWidth=720 OutputFileHeight=480 FLVVideoBitrate=1024000 FLVAudioBitrate=128000 FLVAudioSampleRate=44100 FLVAudioChannels=1" ;;
    tonemap) echo "OutputType=7 VideoCodec=0 Speed=0 Crf=22 AudioCodec=0" ;;
  esac
}

# The command line doing the same (plain cases: the reference build instead).
cli_args() {
  case $1 in
    fields) echo "-vf bwdif=mode=send_frame:parity=auto:deint=interlaced -c:v flv -b:v 1024k -an -f flv" ;;
    tonemap) echo "-vf zscale=t=linear:npl=100,format=gbrpf32le,zscale=p=bt709,tonemap=hable:desat=0,zscale=t=bt709:m=bt709:r=tv,format=yuv420p -c:v libx264 -preset veryfast -crf 22 -an -f matroska" ;;
  esac
}

source "$(dirname "$0")/timing.sh"

: >"$work/runs"
for ((i = 1; i <= runs; i++)); do
  for c in $cases; do
    src=$(source_of "$c")
    rm -f "$work"/out.*
    # shellcheck disable=SC2046
    echo "$c ours $(measure "$ours" File "$src" "$work/out.ours" $(ours_args "$c"))" | tee -a "$work/runs"
    if [[ $c == plain-* ]]; then
      # shellcheck disable=SC2046
      echo "$c reference $(measure "$theirs" File "$src" "$work/out.ref" $(ours_args "$c"))" | tee -a "$work/runs"
    else
      # The command line gets no audio: our side's sources have none either.
      # shellcheck disable=SC2046
      echo "$c reference $(measure ffmpeg -nostdin -v error -i "$src" $(cli_args "$c") "$work/out.cli")" |
        tee -a "$work/runs"
    fi
  done
done

echo
echo "case side: wall min / median s, CPU min / median s, peak RSS MB, load average range"
for c in $cases; do
  for side in ours reference; do
    rows=$(awk -v f="$c" -v s="$side" '$1 == f && $2 == s' "$work/runs")
    wall=$(echo "$rows" | awk '{ print $3 }' | min_median)
    cpu=$(echo "$rows" | awk '{ print $4 }' | min_median)
    rss=$(echo "$rows" | awk '$5 > m { m = $5 } END { print m }')
    load=$(echo "$rows" | awk 'NR == 1 || $6 < lo { lo = $6 } $6 > hi { hi = $6 } END { print lo "-" hi }')
    echo "$c $side: wall $wall, CPU $cpu, RSS $rss, load $load" | tee -a "$work/summary"
  done
  awk -v f="$c" '$1 == f { side[$2] = $0 } END {
      split(side["ours:"], o, /[ ,]+/); split(side["reference:"], t, /[ ,]+/);
      printf "%s ratio: wall %.2f / %.2f, CPU %.2f / %.2f (min / median)\n", f, o[4] / t[4], o[5] / t[5], o[7] / t[7], o[8] / t[8] }' \
    "$work/summary"
done
