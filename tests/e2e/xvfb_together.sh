#!/usr/bin/env bash
# The whole program under a private X server with "Files converted at once" set to 2: "Add folder"
# with four sources, "Convert" on the skin with MPEG-4 chosen. The activity log must show a second
# job planned before the first one ended (two at once), every output must be complete and decode
# for its source's length, every row must say "Finish", and "File" > "Exit" must still end the
# program.
# Usage: xvfb_together.sh PROGRAM; prints "1 passed" or the failure, exit 0 on success.
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/xvfb-session.sh"
out=$work/out
mkdir -p "$out"
clip 320x240 "one.avi" 3 -c:v mpeg4 -c:a libmp3lame
clip 320x240 "two.mp4" 4 -c:v mpeg4 -c:a aac
clip 320x240 "three.flv" 3 -c:v flv -c:a libmp3lame
clip 320x240 "four.avi" 2 -c:v mpeg4 -c:a libmp3lame

# MPEG-4 into the test's output folder, two files at once, without opening the folder at the end.
printf '[Video]\nOutFormat=3\noutput=%s\nOpen=0\nFilesAtOnce=2\n' "$out" >"$work/config/roradurezadadez.ini"

start_program
add_media_folder
wait_for_rows 4

xdotool mousemove --window "$main" 457 120 click 1 # "convert"
# The batch has ended once the saved job list says "Finish" for every row.
finished() {
  python3 -c 'import json,sys; j=json.load(open(sys.argv[1]))["jobs"]; sys.exit(not j or any(r["status"] != "Finish" for r in j))' \
    "$(find "$work/data" -name joblist.json | head -1)" 2>/dev/null
}
for _ in $(seq 1 300); do
  finished && break
  sleep 0.2
done
finished || fail "the rows do not all say Finish"

# Two at once: the log plans a second job before it tells the first one's outcome.
log=$(find "$work/state" -name '*.log' | head -1)
[ -n "$log" ] || fail "no activity log"
plans_before_outcome=$(awk '/outcome:/ { exit } /plan: / { n++ } END { print n + 0 }' "$log")
[ "$plans_before_outcome" -ge 2 ] || fail "one job at a time: $(grep -E 'plan: |outcome:' "$log" | head -4 | tr '\n' '|')"

expected=("four.mp4" "one.mp4" "three.mp4" "two.mp4")
[ "$(ls "$out")" = "$(printf '%s\n' "${expected[@]}")" ] || fail "outputs: $(ls "$out" | tr '\n' '|')"
seconds=(2 3 3 4)
for i in 0 1 2 3; do
  file="$out/${expected[$i]}"
  d=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$file")
  awk -v d="$d" -v s="${seconds[$i]}" 'BEGIN { exit !(d > s - 0.5 && d < s + 0.5) }' || fail "$file lasts $d s"
  errors=$(ffmpeg -v error -nostdin -i "$file" -f null - 2>&1 | head -3)
  [ -z "$errors" ] || fail "$file does not decode: $errors"
done

exit_program
echo "1 passed, 0 failed"
