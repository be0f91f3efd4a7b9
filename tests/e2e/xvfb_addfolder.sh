#!/usr/bin/env bash
# The whole program under a private X server, driven like a user with xdotool: "Add folder" on the
# skin, "Ok" in the folder chooser (which opens at the home folder, here the media folder), then a
# screenshot whose job list must show one row per playable file, and "File" > "Exit", which must
# save the settings file.
# Usage: xvfb_addfolder.sh PROGRAM [SCREENSHOT]; prints "1 passed" or the failure, exit 0 on success.
set -euo pipefail
program=$(realpath "$1")
shot=${2:-}
source "$(dirname "$0")/xvfb-session.sh"
clip 320x240 "first clip.avi" 3 -c:v mpeg4 -c:a libmp3lame
clip 320x240 "second.mp4" 4 -c:v mpeg4 -c:a aac
clip 320x240 "third.flv" 5 -c:v flv -c:a libmp3lame
clip 320x240 "too short.avi" 1 -c:v mpeg4 -c:a libmp3lame
echo "not a video" >"$media/notes.txt"

start_program

add_media_folder

# The refusal of "too short.avi" asks a question; "No" is the answer by Escape.
refuse_next_file
wait_for_rows 3
[ -n "$shot" ] && cp "$work/main.png" "$shot"

exit_program
grep -q '^OutFormat=0' "$work/config/roradurezadadez.ini" || fail "the settings were not saved on exit"
echo "1 passed, 0 failed"
