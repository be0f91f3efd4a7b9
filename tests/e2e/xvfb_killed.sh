#!/usr/bin/env bash
# The whole program under a private X server, killed with SIGKILL in the middle of a batch and
# started again: the saved job list must hold the row as converting, no output may exist under the
# row's output name, the restart must offer the row back ("Confirm", answered Yes with the
# keyboard) as "Interrupted", and "convert" must then make a complete output from it.
# Usage: xvfb_killed.sh PROGRAM; prints "1 passed" or the failure, exit 0 on success.
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/xvfb-session.sh"
out=$work/out
mkdir -p "$out"
list_file() { find "$work/data" -name joblist.json | head -1; }
clip 640x480 "long clip.avi" 60 -c:v mpeg4 -q:v 6 -c:a libmp3lame

# MP4 with H.264 at 640x480 (preset 30) into the test's output folder, without opening it at the end.
printf '[Video]\nOutFormat=3\noutput=%s\nOpen=0\n[MP4]\nMP4=0\nFormat=8\n' "$out" >"$work/config/roradurezadadez.ini"

status_of() { # the saved status of the only row
  python3 -c 'import json,sys; j=json.load(open(sys.argv[1]))["jobs"]; print(len(j), j[0]["status"] if j else "")' "$(list_file)"
}
wait_for_status() { # expected [tenths of a second to wait, 100 by default]
  for _ in $(seq 1 $(((${2:-100} + 1) / 2))); do
    [ -n "$(list_file)" ] && [ "$(status_of)" = "1 $1" ] && return 0
    sleep 0.2
  done
  fail "the saved list says '$([ -n "$(list_file)" ] && status_of)', not '1 $1'"
}

start_program
add_media_folder
wait_for_status Ready

xdotool mousemove --window "$main" 457 120 click 1 # "convert"
wait_for_status Converting
# Killed once the job writes its partial file (hidden, under a temporary name).
for _ in $(seq 1 50); do
  [ -n "$(ls -A "$out")" ] && break
  sleep 0.2
done
[ -n "$(ls -A "$out")" ] || fail "the job wrote nothing"
[ -z "$(ls "$out")" ] || fail "an output exists before the job ended: $(ls "$out")"
kill -KILL "$app"
wait "$app" 2>/dev/null || true
app=
kill "$xvfb"
xvfb=
[ "$(status_of)" = "1 Converting" ] || fail "the list lost the converting row: $(status_of)"
[ -z "$(ls "$out")" ] || fail "the killed job left an output under a visible name: $(ls "$out")"

launch_program
box=$(timeout 30 xdotool search --sync --onlyvisible --name "^Confirm$" | head -1 || true)
[ -n "$box" ] || fail "the restart did not ask to restore the list"
xdotool windowfocus --sync "$box" key Return
main=$(timeout 15 xdotool search --sync --onlyvisible --name "^Kiv Dezud Oriduzaze$" | head -1 || true)
[ -n "$main" ] || fail "no main window"
to_skin_size
wait_for_status Interrupted

xdotool mousemove --window "$main" 457 120 click 1 # "convert"
# A minute of 640x480 H.264 takes a while on a busy machine.
wait_for_status Finish 1200
file="$out/long clip.mp4"
[ -f "$file" ] || fail "no output after the new conversion: $(ls -A "$out")"
d=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$file")
awk -v d="$d" 'BEGIN { exit !(d > 59.9 && d < 60.1) }' || fail "$file lasts $d s"
errors=$(ffmpeg -v error -nostdin -i "$file" -f null - 2>&1 | head -3)
[ -z "$errors" ] || fail "$file does not decode: $errors"

exit_program
echo "1 passed, 0 failed"
