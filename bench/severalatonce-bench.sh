#!/usr/bin/env bash
# bench/severalatonce-bench.sh BUILD_DIR [ROUNDS] [SOURCES]: the longer form of the suite's
# SeveralAtOnce test, meant for the thread-sanitizer build (KDO_SANITIZE=thread ./test makes
# build-tsan) but run as well on any build. SOURCES (default 12) sources of 2 to 6 s, 320x240, are
# converted into every format once one job at a time, then ROUNDS (default 5) times with 4 jobs at
# once; every output's packets (ffmpeg's framemd5 of a stream copy) must equal its one-at-a-time
# twin's, and a sanitizer build must report nothing (its reports go to standard error and make the
# batch exit 66). Prints a line per format: rounds, outputs compared, differences, reports.
set -euo pipefail
build=$1
rounds=${2:-5}
sources=${3:-12}
batch="$build/bin/kivdezud-batch"
[ -x "$batch" ] || { echo "build the target kivdezud-batch in $build first" >&2; exit 2; }
top=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
export TSAN_OPTIONS="suppressions=$top/tests/support/tsan-suppressions.txt exitcode=66 ${TSAN_OPTIONS:-}"
unset DISPLAY

mkdir -p "$work/src"
for i in $(seq -w 1 "$sources"); do
  ffmpeg -v error -nostdin -f lavfi -i "testsrc2=size=320x240:rate=25:duration=$((2 + 10#$i % 5))" \
    -f lavfi -i "sine=frequency=$((300 + 10#$i * 20)):sample_rate=$((10#$i % 2 ? 48000 : 44100)):duration=$((2 + 10#$i % 5))" \
    -ac 2 -c:v mpeg4 -q:v 4 -c:a libmp3lame "$work/src/clip$i.avi"
done

packets() { ffmpeg -v error -nostdin -i "$1" -map 0 -c copy -f framemd5 - | grep -v '^#'; }

status=0
for format in avi mpeg1 mpeg2 mp4 3gp wmv rm flv m4a mp3 wma wav hevc mkv webm flac opus; do
  reports=0
  "$batch" --format "$format" --jobs 1 --output "$work/$format/alone" --quiet "$work"/src/*.avi \
    2> "$work/err" || { reports=$((reports + 1)); cat "$work/err" >&2; }
  compared=0 differ=0
  for round in $(seq 1 "$rounds"); do
    out="$work/$format/round$round"
    "$batch" --format "$format" --jobs 4 --output "$out" --quiet "$work"/src/*.avi 2> "$work/err" \
      || { reports=$((reports + 1)); cat "$work/err" >&2; }
    for file in "$work/$format/alone"/*; do
      compared=$((compared + 1))
      cmp -s <(packets "$file") <(packets "$out/$(basename "$file")") || differ=$((differ + 1))
    done
    rm -rf "$out"
  done
  printf '%-6s rounds %d, outputs compared %d, differing %d, failed runs or reports %d\n' \
    "$format" "$rounds" "$compared" "$differ" "$reports"
  [ "$differ" -eq 0 ] && [ "$reports" -eq 0 ] || status=1
  rm -rf "$work/$format"
done
exit $status
