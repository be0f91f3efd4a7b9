#!/usr/bin/env bash
# The file server's copy loop (videofile_bench) against the ffmpeg command line on the same work:
# a 1280x720 25 fps source (60 s of H.264 + AAC by default) to MPEG-1, MPEG-2 and RealMedia at
# source size with the settings of a first start. The two sides alternate run by run; prints every
# run (wall and CPU seconds, peak RSS, load average, minor page faults) and per format the minimum
# and median of each side and their ratios.
#
# usage: bench/videofile-bench.sh [BUILD_DIR] [RUNS] [FORMATS] [SOURCE]
#        BUILD_DIR defaults to build-test, RUNS to 5, FORMATS to "mpeg1 mpeg2 rm", SOURCE to plain:
#          plain       60 s progressive H.264 + AAC, square pixels, SDR, upright
#          interlaced  20 s MPEG-2 of woven fields (top first) + AAC: both sides deinterlace (bwdif)
#          pq          20 s 10-bit HEVC, BT.2020 PQ + AAC: both sides tone-map to SDR BT.709
#        With REFERENCE=OTHER_BUILD_DIR in the environment the other side is that build's
#        videofile_bench instead of ffmpeg (our road before and after a change, on the same work).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-test}
runs=${2:-5}
formats=${3:-mpeg1 mpeg2 rm}
kind=${4:-plain}
bench_in() { case $1 in /*) echo "$1/bin/videofile_bench" ;; *) echo "$top/$1/bin/videofile_bench" ;; esac; }
bench=$(bench_in "$build")
[ -x "$bench" ] || { echo "build the target videofile_bench in $build first" >&2; exit 2; }
reference=${REFERENCE:+$(bench_in "$REFERENCE")}
other=${REFERENCE:+reference}
other=${other:-ffmpeg}
[ -z "$reference" ] || [ -x "$reference" ] || { echo "no videofile_bench in $REFERENCE" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src="$work/source.mkv"
# What the command line adds to do the same picture work as our reader.
picture_args=""
case $kind in
  plain)
    ffmpeg -v error -nostdin -f lavfi -i testsrc2=size=1280x720:rate=25:duration=60 \
      -f lavfi -i sine=frequency=440:sample_rate=44100:duration=60 -ac 2 \
      -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac -b:a 128k "$src" ;;
  interlaced)
    ffmpeg -v error -nostdin -f lavfi -i testsrc2=size=1280x720:rate=50:duration=20,tinterlace=mode=interleave_top,setfield=tff \
      -f lavfi -i sine=frequency=440:sample_rate=44100:duration=20 -ac 2 \
      -c:v mpeg2video -flags +ilme+ildct -top 1 -b:v 8M -c:a aac -b:a 128k "$src"
    picture_args="-vf bwdif=mode=send_frame:parity=auto:deint=interlaced" ;;
  pq)
    ffmpeg -v error -nostdin -f lavfi -i testsrc2=size=1280x720:rate=25:duration=20,format=yuv420p10le \
      -f lavfi -i sine=frequency=440:sample_rate=44100:duration=20 -ac 2 \
      -c:v libx265 -preset ultrafast -x265-params log-level=error:colorprim=bt2020:colormatrix=bt2020nc:transfer=smpte2084 \
      -color_primaries bt2020 -color_trc smpte2084 -colorspace bt2020nc -c:a aac -b:a 128k "$src"
    picture_args="-vf zscale=tin=smpte2084:min=bt2020nc:pin=bt2020:rin=tv,zscale=t=linear:npl=100,format=gbrpf32le,zscale=p=bt709,tonemap=tonemap=hable:desat=0,zscale=t=bt709:m=bt709:r=tv,format=yuv420p" ;;
  *) echo "unknown source kind $kind" >&2; exit 2 ;;
esac
cat "$src" >/dev/null

# What the writer does with the settings of a first start (see videofileplan.cpp): MPEG-1 1150k and
# MPEG-2 2376k at 24 fps with their VBV, MP2 128k 44.1 kHz stereo; RealMedia's default profile,
# RealVideo 2.0 2048k (VBV 480000 bits, a key frame every 12) + AC-3 192k 48 kHz stereo.
cli_args() {
  case $1 in
    mpeg1) echo "-r 24 -c:v mpeg1video -b:v 1150k -maxrate 1150k -bufsize 327680 -c:a mp2 -b:a 128k -ar 44100 -ac 2 -f mpeg" ;;
    mpeg2) echo "-r 24 -c:v mpeg2video -b:v 2376k -maxrate 2376k -bufsize 1835008 -c:a mp2 -b:a 128k -ar 44100 -ac 2 -f vob" ;;
    rm) echo "-c:v rv20 -b:v 2048k -maxrate 4096k -bufsize 480000 -g 12 -c:a ac3 -b:a 192k -ar 48000 -ac 2 -f rm" ;;
    *) echo "unknown format $1" >&2; exit 2 ;;
  esac
}

source "$(dirname "$0")/timing.sh"

: >"$work/runs"
for ((i = 1; i <= runs; i++)); do
  for format in $formats; do
    rm -f "$work/ours.out" "$work/cli.out"
    echo "$format ours $(measure "$bench" "$format" "$src" "$work/ours.out")" | tee -a "$work/runs"
    if [ -n "$reference" ]; then
      echo "$format reference $(measure "$reference" "$format" "$src" "$work/cli.out")" | tee -a "$work/runs"
    else
      # shellcheck disable=SC2046,SC2086
      echo "$format ffmpeg $(measure ffmpeg -nostdin -v error -i "$src" $picture_args $(cli_args "$format") "$work/cli.out")" |
        tee -a "$work/runs"
    fi
  done
done

echo
echo "format side: wall min / median s, CPU min / median s, peak RSS MB, load average range, minor faults min / median"
for format in $formats; do
  for side in ours "$other"; do
    rows=$(awk -v f="$format" -v s="$side" '$1 == f && $2 == s' "$work/runs")
    wall=$(echo "$rows" | awk '{ print $3 }' | min_median)
    cpu=$(echo "$rows" | awk '{ print $4 }' | min_median)
    rss=$(echo "$rows" | awk '$5 > m { m = $5 } END { print m }')
    load=$(echo "$rows" | awk 'NR == 1 || $6 < lo { lo = $6 } $6 > hi { hi = $6 } END { print lo "-" hi }')
    faults=$(echo "$rows" | awk '{ print $7 }' | min_median | awk '{ printf "%d %d", $1, $2 }')
    echo "$format $side: wall $wall, CPU $cpu, RSS $rss, load $load, faults $faults" | tee -a "$work/summary"
  done
  awk -v f="$format" -v other="$other:" '$1 == f { side[$2] = $0 } END {
      split(side["ours:"], o, /[ ,]+/); split(side[other], t, /[ ,]+/);
      printf "%s ratio: wall %.2f / %.2f, CPU %.2f / %.2f (min / median)\n", f, o[4] / t[4], o[5] / t[5], o[7] / t[7], o[8] / t[8] }' \
    "$work/summary"
done
