#!/usr/bin/env bash
# bench/parallel-bench.sh BUILD_DIR [RUNS]: the batch command with several jobs at once against a
# sequential loop of ffmpeg commands doing the same work, on this machine:
#   - 12 sources of 10 s (1280x720 25 fps MPEG-4 + MP3 in AVI) to MP4 with the first-start settings
#     (MPEG-4 preset 0: 320x240 25 fps, 256 kbit/s + AAC 48 kbit/s);
#   - 40 sources of 8 s (44.1 kHz stereo WAV) to MP3 128 kbit/s 44.1 kHz stereo.
# Ours runs --jobs 2; the runs alternate ours and the loop, RUNS (default 3) times each; wall and
# CPU time (user + system of the process and its children) of each, min and median, and the
# throughput ratio loop / ours. Then the outputs of --jobs 2 are compared with those of --jobs 1
# (codec, frame size, duration of every stream), and the peak RSS of the batch process is
# measured for --jobs 1, 2 and 4. Run it under `flock /work/bench.lock`.
set -euo pipefail
build=$1
runs=${2:-3}
batch="$build/bin/kivdezud-batch"
[ -x "$batch" ] || { echo "build the target kivdezud-batch in $build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
unset DISPLAY

mkdir -p "$work/mp4src" "$work/mp3src"
for i in $(seq -w 1 12); do
  ffmpeg -v error -nostdin -f lavfi -i "testsrc2=size=1280x720:rate=25:duration=10" \
    -f lavfi -i "sine=frequency=$((300 + 10#$i * 20)):sample_rate=44100:duration=10" -ac 2 \
    -c:v mpeg4 -q:v 4 -c:a libmp3lame -b:a 192k "$work/mp4src/film$i.avi"
done
for i in $(seq -w 1 40); do
  ffmpeg -v error -nostdin -f lavfi -i "sine=frequency=$((200 + 10#$i * 10)):sample_rate=44100:duration=8" \
    -ac 2 "$work/mp3src/song$i.wav"
done
cat "$work"/mp4src/* "$work"/mp3src/* >/dev/null

cli_args() {
  case $1 in
    mp4) echo "-s 320x240 -r 25 -c:v mpeg4 -b:v 256k -c:a aac -b:a 48k -f mp4" ;;
    mp3) echo "-vn -c:a libmp3lame -b:a 128k -ar 44100 -ac 2 -f mp3" ;;
  esac
}

# Prints "wall_s cpu_s maxrss_kb" of the command.
measure() {
  /usr/bin/time -f '%e %U %S %M' -o "$work/time.txt" "$@" >/dev/null 2>&1
  awk '{ printf "%.2f %.2f %d\n", $1, $2 + $3, $4 }' "$work/time.txt"
}

loop() {
  local format=$1 out=$2
  shift 2
  for s in "$@"; do
    # shellcheck disable=SC2046
    ffmpeg -v error -nostdin -y -i "$s" $(cli_args "$format") "$out/$(basename "${s%.*}").$format"
  done
}
export -f loop cli_args

stats() { sort -n | awk '{ v[NR] = $1 } END { printf "min %.2f median %.2f", v[1], v[int((NR + 1) / 2)] }'; }

echo "load before: $(uptime)"
for format in mp4 mp3; do
  sources=("$work/${format}src"/*)
  ours_wall=() ours_cpu=() loop_wall=() loop_cpu=()
  for ((r = 0; r < runs; r++)); do
    rm -rf "$work/ours" "$work/loop" && mkdir "$work/ours" "$work/loop"
    read -r w c _ < <(measure "$batch" --quiet --jobs 2 --format "$format" --output "$work/ours" "${sources[@]}")
    ours_wall+=("$w") ours_cpu+=("$c")
    read -r w c _ < <(measure bash -c 'loop "$@"' loop "$format" "$work/loop" "${sources[@]}")
    loop_wall+=("$w") loop_cpu+=("$c")
  done
  [ "$(ls "$work/ours" | wc -l)" -eq "${#sources[@]}" ] || { echo "ours made $(ls "$work/ours" | wc -l) files" >&2; exit 1; }
  ow=$(printf '%s\n' "${ours_wall[@]}" | stats) lw=$(printf '%s\n' "${loop_wall[@]}" | stats)
  oc=$(printf '%s\n' "${ours_cpu[@]}" | stats) lc=$(printf '%s\n' "${loop_cpu[@]}" | stats)
  omed=$(printf '%s\n' "${ours_wall[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  lmed=$(printf '%s\n' "${loop_wall[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  echo "$format x${#sources[@]}: ours --jobs 2 wall $ow, CPU $oc | ffmpeg loop wall $lw, CPU $lc | throughput ours/loop (median wall) $(awk -v o="$omed" -v l="$lmed" 'BEGIN { printf "%.2f", l / o }')"
  echo "  ours walls: ${ours_wall[*]}; loop walls: ${loop_wall[*]}"
  echo "  ours CPUs: ${ours_cpu[*]}; loop CPUs: ${loop_cpu[*]}"

  # The outputs of two jobs at once against one at a time: codec, size, duration of every stream.
  rm -rf "$work/one" && mkdir "$work/one"
  "$batch" --quiet --jobs 1 --format "$format" --output "$work/one" "${sources[@]}"
  differ=0
  for f in "$work/one"/*; do
    a=$(ffprobe -v error -show_entries stream=codec_name,width,height,duration -of csv=p=0 "$f")
    b=$(ffprobe -v error -show_entries stream=codec_name,width,height,duration -of csv=p=0 "$work/ours/$(basename "$f")")
    [ "$a" = "$b" ] || { echo "  differs: $(basename "$f"): [$a] vs [$b]"; differ=$((differ + 1)); }
  done
  echo "  --jobs 2 against --jobs 1: $differ of $(ls "$work/one" | wc -l) outputs differ in codec, size or duration"

  for n in 1 2 4; do
    rm -rf "$work/mem" && mkdir "$work/mem"
    read -r w c rss < <(measure "$batch" --quiet --jobs "$n" --format "$format" --output "$work/mem" "${sources[@]}")
    echo "  --jobs $n: wall $w s, CPU $c s, peak RSS $((rss / 1024)) MB"
  done
done
echo "load after: $(uptime)"
