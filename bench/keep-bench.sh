#!/usr/bin/env bash
# bench/keep-bench.sh BUILD_DIR [RUNS]: streams kept as they are, against the ffmpeg command line
# doing the same on the same files:
#   1. the fixed cost of a job of each audio format: the batch command (--jobs 1) on 20 sources of
#      10 s (44.1 kHz stereo WAV) against a loop of ffmpeg commands with the settings the batch's
#      outputs show (ffprobe, printed);
#   2. a 60 s 1280x720 H.264 + AAC MP4 (key frames every 2 s) kept whole into Matroska, against
#      `ffmpeg -c copy`, and the same file encoded (Keep=0) as the scale of what keeping saves;
#   3. a 24 s cut (17.3 to 41.3 s) of that file, kept around the marks, against encoding the whole file;
#   4. a 24 s cut (300.3 to 324.3 s) of a 10-minute 1920x1080 H.264 file, against
#      `ffmpeg -ss -to -c copy`, which cuts at key frames.
# Ours and the reference alternate, RUNS (default 3) times each; min and median of wall and CPU time
# (user + system), with the load. Run it under `flock /work/bench.lock`.
set -euo pipefail
build=$1
runs=${2:-3}
batch="$build/bin/kivdezud-batch"
convert="$build/bin/kdoconvert"
for tool in "$batch" "$convert"; do
  [ -x "$tool" ] || { echo "build the targets kivdezud-batch and kdoconvert in $build first" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
unset DISPLAY
. "$(dirname "$0")/timing.sh"

column() { printf '%s\n' "$@" | min_median; }

# Runs ours and the reference RUNS times, alternating; prints the min and median of each.
# ours and reference are shell functions that take the run's number.
compare() {
  local name=$1 ours=$2 reference=$3
  local ow=() oc=() rw=() rc=() loads=()
  for ((r = 0; r < runs; r++)); do
    read -r w c _ l _ < <(measure bash -c "$ours $r")
    ow+=("$w") oc+=("$c") loads+=("$l")
    read -r w c _ l _ < <(measure bash -c "$reference $r")
    rw+=("$w") rc+=("$c") loads+=("$l")
  done
  read -r owmin owmed < <(column "${ow[@]}")
  read -r ocmin ocmed < <(column "${oc[@]}")
  read -r rwmin rwmed < <(column "${rw[@]}")
  read -r rcmin rcmed < <(column "${rc[@]}")
  printf '| %s | %s / %s | %s / %s | %s / %s | %s / %s | %.2f / %.2f | %.2f / %.2f | %s |\n' "$name" \
    "$owmin" "$owmed" "$rwmin" "$rwmed" "$ocmin" "$ocmed" "$rcmin" "$rcmed" \
    "$(awk -v a="$owmin" -v b="$rwmin" 'BEGIN { print a / b }')" "$(awk -v a="$owmed" -v b="$rwmed" 'BEGIN { print a / b }')" \
    "$(awk -v a="$ocmin" -v b="$rcmin" 'BEGIN { print a / b }')" "$(awk -v a="$ocmed" -v b="$rcmed" 'BEGIN { print a / b }')" \
    "${loads[*]}"
}
header() {
  echo "| $1 | ours wall s min / median | reference wall s | ours CPU s | reference CPU s | wall ratio min / median | CPU ratio min / median | load (1 min) of each run |"
  echo "|---|---|---|---|---|---|---|---|"
}

echo "load before: $(uptime)"

# 1. Audio formats: the fixed cost of each job.
mkdir -p "$work/songs"
for i in $(seq -w 1 20); do
  ffmpeg -v error -nostdin -f lavfi -i "sine=frequency=$((200 + 10#$i * 10)):sample_rate=44100:duration=10" \
    -ac 2 "$work/songs/song$i.wav"
done
cat "$work"/songs/* >/dev/null
cli_args() {
  case $1 in
    mp3) echo "-c:a libmp3lame -b:a 128k -ar 44100 -ac 2" ;;
    wma) echo "-c:a wmav2 -b:a 128k -ar 44100 -ac 2" ;;
    wav) echo "-c:a pcm_s16le -ar 44100 -ac 2" ;;
    opus) echo "-c:a libopus -b:a 128k -ar 48000 -ac 2" ;;
    flac) echo "-c:a flac -compression_level 5" ;;
    m4a) echo "-c:a aac -b:a 128k -ar 44100 -ac 2" ;;
  esac
}
ours_audio() { rm -rf "$work/ours" && mkdir "$work/ours" && "$batch" --quiet --jobs 1 --format "$format" --output "$work/ours" "$work"/songs/*; }
loop_audio() {
  rm -rf "$work/loop" && mkdir "$work/loop"
  for s in "$work"/songs/*; do
    # shellcheck disable=SC2046
    ffmpeg -v error -nostdin -y -i "$s" -vn $(cli_args "$format") "$work/loop/$(basename "${s%.*}").$format"
  done
}
export -f ours_audio loop_audio cli_args
export work batch
header "20 x 10 s WAV, one job at a time"
for format in mp3 wma wav opus flac m4a; do
  export format
  compare "$format" ours_audio loop_audio
  echo "|  | ours: $(ffprobe -v error -show_entries stream=codec_name,sample_rate,channels,bit_rate -of csv=p=0 "$work/ours/song01.$format") | ffmpeg: $(ffprobe -v error -show_entries stream=codec_name,sample_rate,channels,bit_rate -of csv=p=0 "$work/loop/song01.$format") | | | | | |"
done

# 2 and 3. A 60 s 720p clip: kept whole, encoded whole, cut around the marks.
ffmpeg -v error -nostdin -f lavfi -i "testsrc2=size=1280x720:rate=25:duration=60" \
  -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=60" -ac 2 \
  -c:v libx264 -preset veryfast -crf 23 -g 50 -keyint_min 50 -sc_threshold 0 -c:a aac -b:a 128k "$work/clip.mp4"
export convert
ours_keep() { rm -f "$work/kept.mkv" && "$convert" File "$work/clip.mp4" "$work/kept.mkv" OutputType=7 VideoCodec=0; }
copy_cli() { rm -f "$work/copy.mkv" && ffmpeg -v error -nostdin -y -i "$work/clip.mp4" -c copy "$work/copy.mkv"; }
ours_encode() { rm -f "$work/encoded.mkv" && "$convert" File "$work/clip.mp4" "$work/encoded.mkv" OutputType=7 VideoCodec=0 Keep=0; }
ours_cut() {
  rm -f "$work/cut.mkv" && "$convert" File "$work/clip.mp4" "$work/cut.mkv" OutputType=7 VideoCodec=0 begin=17.3 end=41.3
}
export -f ours_keep copy_cli ours_encode ours_cut
echo
header "60 s 1280x720 H.264 + AAC MP4 into Matroska"
compare "kept whole against ffmpeg -c copy" ours_keep copy_cli
compare "kept whole against our encoding of it (Keep=0)" ours_keep ours_encode
compare "24 s cut around the marks against our encoding of the whole file" ours_cut ours_encode
echo "cut: $("$convert" File "$work/clip.mp4" "$work/cut2.mkv" OutputType=7 VideoCodec=0 begin=17.3 end=41.3 | grep '^video')"
echo "cut decodes: $(ffmpeg -v error -i "$work/cut2.mkv" -f null - 2>&1 | wc -l) error lines, $(ffprobe -v error -count_frames -select_streams v -show_entries stream=nb_read_frames -of csv=p=0 "$work/cut2.mkv") frames (600 asked)"

# 4. A 10-minute 1080p clip: a 24 s cut against the command line's cut at key frames.
ffmpeg -v error -nostdin -f lavfi -i "testsrc2=size=1920x1080:rate=25:duration=600" \
  -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=600" -ac 2 \
  -c:v libx264 -preset ultrafast -crf 26 -g 50 -keyint_min 50 -sc_threshold 0 -c:a aac -b:a 128k "$work/film.mp4"
cat "$work/film.mp4" >/dev/null
ours_long_cut() {
  rm -f "$work/long.mkv" && "$convert" File "$work/film.mp4" "$work/long.mkv" OutputType=7 VideoCodec=0 begin=300.3 end=324.3
}
key_cut_cli() {
  rm -f "$work/keycut.mkv"
  ffmpeg -v error -nostdin -y -ss 300.3 -to 324.3 -i "$work/film.mp4" -c copy "$work/keycut.mkv"
}
export -f ours_long_cut key_cut_cli
echo
header "10-minute 1920x1080 H.264 + AAC MP4, 24 s into Matroska"
compare "cut around the marks against ffmpeg -ss -to -c copy" ours_long_cut key_cut_cli
echo "load after: $(uptime)"
