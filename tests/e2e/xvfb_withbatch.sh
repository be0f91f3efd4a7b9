#!/usr/bin/env bash
# The window and the batch command converting into one output folder at once: the window (two
# files at once) takes four sources named "clip", kivdezud-batch (two at once) four more of that
# name from another folder, both started together. Every job of either must succeed under a name
# of its own: eight distinct outputs clip.mp4, clip_1.mp4 .. clip_7.mp4, each whole, and no claim
# left behind.
# Usage: xvfb_withbatch.sh PROGRAM BATCH_PROGRAM; prints "1 passed" or the failure, exit 0 on success.
set -euo pipefail
program=$(realpath "$1")
batch=$(realpath "$2")
source "$(dirname "$0")/xvfb-session.sh"
out=$work/out
others=$work/others
mkdir -p "$out" "$others"
clip 320x240 "clip.avi" 4 -c:v mpeg4 -c:a libmp3lame
clip 320x240 "clip.mp4" 4 -c:v mpeg4 -c:a aac
clip 320x240 "clip.flv" 4 -c:v flv -c:a libmp3lame
clip 320x240 "clip.mkv" 4 -c:v mpeg4 -c:a libmp3lame
for name in clip.avi clip.mp4 clip.flv clip.mkv; do
  cp "$media/$name" "$others/$name"
done

# MPEG-4 into the test's output folder, two files at once, without opening the folder at the end.
printf '[Video]\nOutFormat=3\noutput=%s\nOpen=0\nFilesAtOnce=2\n' "$out" >"$work/config/roradurezadadez.ini"

start_program
add_media_folder
wait_for_rows 4

xdotool mousemove --window "$main" 457 120 click 1 # "convert"
(cd "$work" && XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/batch-cache XDG_STATE_HOME=$work/batch-state \
  "$batch" --quiet --json --format mp4 --jobs 2 --output "$out" "$others" >"$work/batch.json" 2>"$work/batch.err") &
batch_pid=$!

finished() {
  python3 -c 'import json,sys; j=json.load(open(sys.argv[1]))["jobs"]; sys.exit(not j or any(r["status"] != "Finish" for r in j))' \
    "$(find "$work/data" -name joblist.json | head -1)" 2>/dev/null
}
for _ in $(seq 1 450); do
  finished && break
  sleep 0.2
done
batch_status=0
wait "$batch_pid" || batch_status=$?
finished || fail "the window's rows do not all say Finish: $(cat "$(find "$work/data" -name joblist.json | head -1)")"
[ "$batch_status" -eq 0 ] || fail "the batch command exited with $batch_status: $(cat "$work/batch.err" "$work/batch.json")"
converted=$(grep -c '"status":"converted"' "$work/batch.json" || true)
[ "$converted" -eq 4 ] || fail "the batch command converted $converted of 4: $(cat "$work/batch.json")"

expected=$(printf '%s\n' clip.mp4 clip_1.mp4 clip_2.mp4 clip_3.mp4 clip_4.mp4 clip_5.mp4 clip_6.mp4 clip_7.mp4 | sort)
[ "$(ls "$out" | sort)" = "$expected" ] || fail "outputs: $(ls -A "$out" | tr '\n' '|')"
claims=$(ls -A "$out" | grep '^\.kdo-claim-' || true)
[ -z "$claims" ] || fail "claims left: $claims"
for file in "$out"/clip*.mp4; do
  d=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$file")
  awk -v d="$d" 'BEGIN { exit !(d > 3.5 && d < 4.5) }' || fail "$file lasts $d s"
done

exit_program
echo "1 passed, 0 failed"
