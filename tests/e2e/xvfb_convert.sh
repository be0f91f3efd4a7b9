#!/usr/bin/env bash
# The whole program under a private X server, driven like a user with xdotool: "Add folder" with
# three sources, "Convert" on the skin with MPEG-4 chosen, then every output in the output folder
# must be complete and decode for its source's length, the status column must have changed from
# "Ready", and "File" > "Exit" must still end the program.
# Usage: xvfb_convert.sh PROGRAM [SCREENSHOT]; prints "1 passed" or the failure, exit 0 on success.
set -euo pipefail
program=$(realpath "$1")
shot=${2:-}
source "$(dirname "$0")/xvfb-session.sh"
out=$work/out
mkdir -p "$out"
clip 160x120 "first clip.avi" 3 -c:v mpeg4 -c:a libmp3lame
clip 160x120 "second.mp4" 4 -c:v mpeg4 -c:a aac
clip 160x120 "third.flv" 5 -c:v flv -c:a libmp3lame

# MPEG-4 into the test's output folder, without opening it at the end.
printf '[Video]\nOutFormat=3\noutput=%s\nOpen=0\n' "$out" >"$work/config/roradurezadadez.ini"

start_program

add_media_folder
wait_for_rows 3

status_column() { # the status column of the job list as a 1-pixel-wide grey strip
  import -window "$main" "$work/$1.png"
  convert "$work/$1.png" -crop 60x232+305+150 +repage -colorspace Gray -scale '1x232!' -depth 8 txt:- | md5sum
}
before=$(status_column before)

xdotool mousemove --window "$main" 457 120 click 1 # "convert"
expected=("first clip.mp4" "second.mp4" "third.mp4")
for _ in $(seq 1 300); do
  [ "$(ls "$out" | wc -l)" -ge 3 ] && break
  sleep 0.2
done
# The batch has ended once the saved job list says "Finish" for every row.
finished() {
  python3 -c 'import json,sys; j=json.load(open(sys.argv[1]))["jobs"]; sys.exit(not j or any(r["status"] != "Finish" for r in j))' \
    "$(find "$work/data" -name joblist.json | head -1)" 2>/dev/null
}
for _ in $(seq 1 50); do
  finished && break
  sleep 0.2
done
finished || fail "the rows do not all say Finish"
after=$(status_column after)
[ -n "$shot" ] && cp "$work/after.png" "$shot"

[ "$(ls "$out")" = "$(printf '%s\n' "${expected[@]}")" ] || fail "outputs: $(ls "$out" | tr '\n' '|')"
seconds=(3 4 5)
for i in 0 1 2; do
  file="$out/${expected[$i]}"
  d=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$file")
  awk -v d="$d" -v s="${seconds[$i]}" 'BEGIN { exit !(d > s - 0.5 && d < s + 0.5) }' || fail "$file lasts $d s"
  errors=$(ffmpeg -v error -nostdin -i "$file" -f null - 2>&1 | head -3)
  [ -z "$errors" ] || fail "$file does not decode: $errors"
done
[ "$before" != "$after" ] || fail "the status column did not change"

exit_program
echo "1 passed, 0 failed"
